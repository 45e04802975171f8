#pragma once

#include "framework/util/array.h"
#include "qv_code/qv_layer/tutorial/pausing_popup.h"

class qvGuideArrow;
namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// A help popup with pages, each a picture, a text and an arrow. No screen has one at present; one that wants it must
/// also give the resource manager a `qvDataGuideList`.
class qvGuide : public PausingPopup {
 public:
  static qvGuide* create() { return Engine::create<qvGuide>(); }

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }

  // The first two have to be read to the end before they can be closed.
  void ShowPresetGuideFirst();
  void ShowPresetGuideSecond();
  void ShowPresetGuideOption();

  void AddGuide(int pageId) { m_pages.Append(pageId); }
  /// Turns to a place in the list. A page without a row keeps the picture and text of the last.
  void SetGuideInfo(int index);

 private:
  void Open(Util::Array<int> pages);

  Engine::MenuItemImage* m_nextButton = nullptr;
  Engine::MenuItemImage* m_previousButton = nullptr;
  Engine::MenuItemImage* m_closeButton = nullptr;
  Engine::Label* m_text = nullptr;
  Engine::Sprite* m_picture = nullptr;
  qvGuideArrow* m_arrow = nullptr;

  bool m_closesOnlyAtEnd = false;
  Util::Array<int> m_pages;
  int m_index = 0;
};
