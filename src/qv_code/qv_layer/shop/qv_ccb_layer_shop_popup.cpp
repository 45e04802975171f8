/*
 * Runs the shop's tabs and the purchase of the product whose key the player record holds as
 * pending. A yes to either confirmation leads to payment, and from there to the handover, an
 * advertisement or a refusal popup. The advertisement route spans two messages: the key stays in
 * the record until NotifyADComplete arrives, and the goods are handed over then. The other
 * outcomes clear the key.
 */
#include "qv_code/qv_layer/shop/qv_ccb_layer_shop_popup.h"

#include "action/messages/system_messages.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/platform_bridge.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/shop.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"

namespace {

constexpr int kFirstShownTab = 1;

const bool kRegistered = Engine::registerLoader<qvCCBLayerShopPopup>("qvCCBLayerShopPopupLoader");

const qvDataProduct* GetPendingProduct() {
  return DesignTable<qvDataProductList>().Find(PlayerRecord().SelectProductIndex);
}

void ForgetPendingProduct() { PlayerRecord().SelectProductIndex = kNoKey; }

}  // namespace

void qvCCBLayerShopPopup::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("nodeShop", m_listArea);
  bind.Members("btnTab%d", m_tabButtons);
  bind.Selector(kTabSelector, &qvCCBLayerShopPopup::onTab);
  bind.Selector("onClose", &qvCCBLayerShopPopup::onClose);
}

void qvCCBLayerShopPopup::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  m_tabs.AddAll(m_tabButtons);
  // The products are sorted before the first UpdateTab, because ShowCategory reloads the table
  // from those lists.
  m_products.InitProducts();
  m_products.ShowIn(*m_listArea, qvProductTableView::Direction::Horizontal);
  UpdateTab(kFirstShownTab);
}

bool qvCCBLayerShopPopup::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* choice = message->As<ActionGame::NotifyShopType>()) {
    UpdateTab(choice->tab);
    PlayDefaultAnim();
  } else if (message->Is<ActionGame::NotifyADComplete>()) {
    OnAdvertWatched();
  } else if (const auto* reply = message->As<ActionGame::NotifyPopupReturn>()) {
    // Answers to other questions arrive as the same message, so the id is checked before the
    // pending product is touched.
    const bool isOurs = reply->popupId == Popup::ConfirmPurchase || reply->popupId == Popup::ConfirmWatchAd;
    return isOurs && OnConfirmation(reply->answer);
  }
  return false;
}

void qvCCBLayerShopPopup::UpdateTab(int tab) {
  m_tabs.Select(tab);
  m_products.ShowCategory(tab);
}

void qvCCBLayerShopPopup::onTab(Engine::Ref* button) { UpdateTab(TagOf(button)); }

bool qvCCBLayerShopPopup::OnConfirmation(PopupAnswer answer) {
  // Without a pending key the lookup below comes back empty, so any answer but yes ends before
  // payment.
  if (answer != PopupAnswer::Yes) ForgetPendingProduct();
  const qvDataProduct* product = GetPendingProduct();
  if (!product) return false;

  switch (PayForProduct(*product)) {
    case Purchase::Paid: HandOver(*product); break;
    case Purchase::NeedsAdvert: PlatformBridge::ShowRewardAd(); return true;
    case Purchase::Refused:
      ForgetPendingProduct();
      qvUtilManager::ShowCommonPopup(Popup::CannotPay);
      break;
  }
  return false;
}

void qvCCBLayerShopPopup::OnAdvertWatched() {
  const qvDataProduct* product = GetPendingProduct();
  // The pay type is checked again so that a finished advertisement does not hand over a pending
  // product that costs something else.
  if (product && product->PayType == AssetType::Advertisement) HandOver(*product);
}

void qvCCBLayerShopPopup::HandOver(const qvDataProduct& product) {
  // Cleared before the goods are worked out and shown, so that a second completion message finds
  // nothing to hand over. The product itself is a table row, which clearing the key does not
  // affect.
  ForgetPendingProduct();
  // The goods may end an offer, such as that of free potions.
  qvRewardPopup::Show(GetProductGoods(product), [this] { m_products.Reload(); });
}
