/*
 * Declares the star reward list in three layers: a row widget, a table that fills such rows, and a
 * popup that owns the table. The popup's layout supplies the area in which the table is shown, and
 * the row's layout supplies the labels and sprites that SetData writes to. The widget pointers
 * start as null and are filled through DeclareBindings, so SetData needs a row whose layout has
 * been loaded.
 */
#pragma once

#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/row_list.h"

inline const LayoutFile kCollectStarPopupLayout{"ccb_data/common_starlist_popup.ccbi"};
inline const LayoutFile kCollectStarRowLayout{"ccb_data/common_starlist_list.ccbi"};

class qvCommonIconSmall;
class qvDataStar;
namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// One step of the chain of star rewards, as a row of their list.
class qvCollectStar : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  void SetData(const qvDataStar* step);

 private:
  Engine::Label* m_title = nullptr;
  Engine::Label* m_description = nullptr;
  Engine::Label* m_starCount = nullptr;
  Engine::Label* m_rewardCount = nullptr;
  qvCommonIconSmall* m_rewardIcon = nullptr;
  Engine::Sprite* m_claimedCover = nullptr;
};

using qvCollectStarTableViewCell = RowCell<qvCollectStar>;

class qvCollectStarTableView : public RowList<qvCollectStar> {
 public:
  qvCollectStarTableView();
  int numberOfCellsInTableView(Engine::TableView* table) override;

 private:
  void FillRow(qvCollectStar& row, int index) override;
};

/// The list of all star rewards, with those that have been claimed covered.
class qvCCBLayerCollectStarPopup : public qvCCBLayerPopupBase {
 public:
  // HandleMessage compares this with the layer id of an UpdateLayer message, so that updates meant
  // for other layers do not reload the list.
  static constexpr int kLayerId = 4;

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

 private:
  qvCollectStarTableView m_list;
  Engine::Node* m_listArea = nullptr;
  Engine::Label* m_title = nullptr;
  Engine::Label* m_starCount = nullptr;
};
