/*
 * Runs the token draw screen, from the choice of a token to the reveal of the item. Loading fills
 * in the counts and selects silver; onSelect may then change the token that onStart spends. A
 * successful draw goes through Reveal, which saves, sets the card and plays the result. From then
 * on m_showsResult blocks further draws until onRetry returns to the start.
 */
#include "qv_code/qv_layer/draw/qv_ccb_layer_random.h"

#include "action/messages/menu_messages.h"
#include "action/messages/status_messages.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/token_draw.h"
#include "qv_code/qv_layer/common/qv_item_card.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

constexpr const char* kStartTimeline = "start";
constexpr const char* kResultTimeline = "result";
constexpr std::string_view kTimelines[] = {kStartTimeline, kResultTimeline};

const bool kRegistered = Engine::registerLoader<qvCCBLayerRandom>("CCBLayerRandomLoader", {.played = kTimelines});

}  // namespace

void qvCCBLayerRandom::DeclareBindings(Engine::Bindings& bind) {
  LayerWithUserBar::DeclareBindings(bind);
  bind.Member("ccbItemCard", m_card);
  bind.Member("labelSilverToken", m_silverCount);
  bind.Member("labelGoldToken", m_goldCount);
  bind.Member("btnSilver", m_silverMark);
  bind.Member("btnGold", m_goldMark);
  bind.Member("nodeSilverCapsule", m_silverCapsule);
  bind.Member("nodeGoldCapsule", m_goldCapsule);
  bind.Member("sprLight", m_goldLight);

  bind.Selector(kSelectSelector, &qvCCBLayerRandom::onSelect);
  bind.Selector("onStart", &qvCCBLayerRandom::onStart);
  bind.Selector("onRetry", &qvCCBLayerRandom::onRetry);
  bind.Selector("onBack", &qvCCBLayerRandom::onBack);
}

void qvCCBLayerRandom::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  UpdateToken();
  // The nodes are bound by now, and this gives m_token a real value before a draw can use it.
  SelectToken(AssetType::SilverToken);
}

bool qvCCBLayerRandom::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  // The message still goes on to the base, so handling it here takes nothing from the user bar.
  if (message->Is<ActionGame::UpdateAsset>()) UpdateToken();
  return LayerWithUserBar::HandleMessage(message);
}

void qvCCBLayerRandom::UpdateToken() {
  m_silverCount->setString(Util::String::StaticFormat("x%d", PlayerRecord().SilverToken));
  m_goldCount->setString(Util::String::StaticFormat("x%d", PlayerRecord().GoldToken));
}

void qvCCBLayerRandom::SelectToken(AssetType token) {
  m_token = token;
  // Any token other than silver is shown as gold.
  const bool isSilver = token == AssetType::SilverToken;
  m_silverMark->setVisible(isSilver);
  m_silverCapsule->setVisible(isSilver);
  m_goldMark->setVisible(!isSilver);
  m_goldCapsule->setVisible(!isSilver);
  m_goldLight->setVisible(!isSilver);
}

void qvCCBLayerRandom::onSelect(Engine::Ref* sender) {
  // The tag of each button in the layout has to hold the AssetType value that it selects.
  if (const auto* button = dynamic_cast<Engine::Node*>(sender)) SelectToken(static_cast<AssetType>(button->getTag()));
}

void qvCCBLayerRandom::onStart() {
  // Without this, a second press while the result is on show would spend another token.
  if (m_showsResult) return;
  const TokenDraw::Result result = TokenDraw::Draw(m_token);
  switch (result.outcome) {
    // Only this outcome reaches the save; the others leave the screen ready for another press.
    case TokenDraw::Outcome::Drawn: Reveal(result.itemKey); break;
    case TokenDraw::Outcome::BagFull: qvUtilManager::ShowCommonPopup(Popup::BagFull); break;
    case TokenDraw::Outcome::NoToken: qvUtilManager::ShowCommonPopup(Popup::NoToken); break;
    case TokenDraw::Outcome::NothingToDraw: break;
  }
}

void qvCCBLayerRandom::Reveal(int itemKey) {
  // One save holds both the spent token and the item, so that neither can be had without the other.
  Account().SyncItems();
  Screen::RefreshAssets();
  m_card->SetDataItemIndex(itemKey);
  PlayAnim(kResultTimeline);
  m_showsResult = true;
}

void qvCCBLayerRandom::onRetry() {
  // The token stays selected, so the next onStart draws with the same kind.
  PlayAnim(kStartTimeline);
  m_showsResult = false;
}

void qvCCBLayerRandom::onBack() { Screen::GoBack(); }
