#pragma once

#include <array>

#include "action/messages/menu_messages.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/tab_button_group.h"
#include "qv_code/qv_layer/shop/qv_product.h"

inline const LayoutFile kShopLayout{"ccb_data/shop.ccbi"};

/// The shop: tabs over a row of product cards. Every menu screen has it, hidden until `Screen::OpenShop`.
///
/// Shown or not, it carries out the purchase of the player record's pending product when the player confirms that, and
/// hands the goods to the reward popup.
class qvCCBLayerShopPopup : public qvCCBLayerPopupBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kTabSelector = "onTab";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(true); }
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  /// A tab's number is the category of its products.
  void UpdateTab(int tab);

 private:
  static constexpr int kTabCount = 4;

  void onTab(Engine::Ref* button);
  /// True when an advertisement was started.
  bool OnConfirmation(PopupAnswer answer);
  void OnAdvertWatched();
  void HandOver(const qvDataProduct& product);

  qvProductTableView m_products;
  TabButtonGroup m_tabs;
  Engine::Node* m_listArea = nullptr;
  std::array<Engine::MenuItemImage*, kTabCount> m_tabButtons{};
};
