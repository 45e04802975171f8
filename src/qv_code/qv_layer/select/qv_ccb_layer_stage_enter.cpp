/*
 * Takes the player from the popup into a stage and charges for it in two steps. UpdateInfo shows
 * the stage and its offers. OnStart checks the potions, pays for the items and plays the potion's
 * animation, whose end calls GameStart to take the potion and change the scene. From the payment
 * on, m_isStarting blocks both a second start and closing.
 */
#include "qv_code/qv_layer/select/qv_ccb_layer_stage_enter.h"

#include "platform/engine/label.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/currency.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/select/qv_play_item.h"

namespace {

constexpr int kPotionsPerStage = 1;

const bool kRegistered = Engine::registerLoader<qvCCBLayerStageEnter>("CCBLayerStageEnterLoader");

}  // namespace

void qvCCBLayerStageEnter::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelGameStart", m_startCaption);
  bind.Member("labelStage", m_stageNumber);
  bind.Member("labelClearTime", m_bestTime);
  bind.Members("sprStar%d", m_stars);
  bind.Members("CCBPlayItem%d", m_items);
  bind.Member(kPotion, m_potion);
  bind.Selector("OnStart", &qvCCBLayerStageEnter::OnStart);
  bind.Selector("onClose", &qvCCBLayerStageEnter::onClose);
}

void qvCCBLayerStageEnter::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  m_startCaption->setString(GameText(TextId::StartStage));
}

void qvCCBLayerStageEnter::onClose(Engine::Ref*) {
  if (!m_isStarting) setVisible(false);
}

void qvCCBLayerStageEnter::UpdateInfo() {
  for (int position = 0; qvPlayItem * offer : m_items) {
    // Offers take the table's rows in order, and `position` advances for each offer. If the table
    // has fewer rows, the remaining offers are left untouched.
    if (const qvDataPlaySpell* item = DesignTable<qvDataPlaySpellList>().RowAt(position++)) offer->SetInfo(item);
  }

  const qvInfoUser& player = PlayerRecord();
  const qvInfoWorldUnit* world = player.Worlds->Find(player.SelectWorldIndex);
  const int stage = player.SelectStageIndex;
  // The index goes straight into the arrays of times and stars, so it must lie within the world.
  // Otherwise the labels keep their text.
  if (!world || stage < 0 || stage >= kStagesPerWorld) return;
  // Indexes start at 0 and the shown numbers at 1, so index 4 reads "5".
  m_stageNumber->setString(Util::String::FromInt(stage + 1));
  m_bestTime->setString(qvUtilManager::TimeToString(world->ClearTime[stage]));
  ShowStars(m_stars, world->StarCount[stage]);
}

void qvCCBLayerStageEnter::OnStart() {
  if (m_isStarting) return;
  // Checked before any bones are spent, though the potion itself is only taken in GameStart.
  if (PlayerRecord().TotalPotion < kPotionsPerStage) return qvUtilManager::ShowCommonPopup(Popup::NoPotion);
  if (!BuySelectedItems()) return qvUtilManager::ShowCommonPopup(Popup::NotEnoughBones);

  m_isStarting = true;
  Screen::RefreshAssets();
  m_potion->PlayDefaultAnim();
  // GameStart hangs on this callback alone, so the potion's default timeline has to come to an
  // end.
  m_potion->GetAnimMgr()->setCompletionCallback([this] { GameStart(); });
}

bool qvCCBLayerStageEnter::BuySelectedItems() {
  Util::Array<int> keys;
  int price = 0;
  for (const qvPlayItem* offer : m_items) {
    const qvDataPlaySpell* item = offer->GetSelectedItem();
    if (!item) continue;
    keys.Append(item->key);
    price += item->Price;
  }
  // The items are paid for as one sum, all or none: prices of 100 and 250 make a single payment of
  // 350.
  const bool isPaid = TryPay(AssetType::Bone, price, "play_item");
  // The list is replaced on failure too, so no items of an earlier choice remain in the record.
  PlayerRecord().PlayItemList = isPaid ? keys : Util::Array<int>();
  return isPaid;
}

void qvCCBLayerStageEnter::GameStart() {
  // Cleared first, so that a later animation of the potion cannot run this again and take another
  // one.
  m_potion->GetAnimMgr()->setCompletionCallback(nullptr);
  PlayerRecord().UsePotion(kPotionsPerStage);
  // Clears an id left by another way into a stage, such as the final stage set in
  // qvCCBLayerReward::onNext.
  PlayerRecord().SelectStageId = kNoKey;
  Screen::LoadAndChangeTo(SceneName::kInGame);
}
