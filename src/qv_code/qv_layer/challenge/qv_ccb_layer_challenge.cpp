/*
 * Shows the challenges as a scrolling list and starts the one in its centre. Loading builds the
 * list and scrolls it to the furthest open challenge; each movement then passes the centred index
 * to SetStageInfo, which refreshes the details and remembers the stage's key. Starting spends a
 * daily entry on that key, plays the potion's animation and changes the scene when it ends. Input
 * is off during the animation, so each way out has to turn it on again.
 */
#include "qv_code/qv_layer/challenge/qv_ccb_layer_challenge.h"

#include <algorithm>
#include "framework/io/fixed_file.h"

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/data/defence_tables.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/rewards.h"
#include "qv_code/qv_game/rules/stage_rewards.h"
#include "qv_code/qv_layer/challenge/qv_challenge_item.h"
#include "qv_code/qv_layer/common/daily_entry.h"
#include "qv_code/qv_layer/common/qv_level_up_reward_icon.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

// Runs while the program's globals are set up, so that the loader is known by this name before a
// layout asks for it.
const bool kRegistered = Engine::registerLoader<qvCCBLayerChallenge>("CCBLayerChallengeLoader");

constexpr float kEntryHeight = 100;
constexpr float kEntryMargin = 2;
const IO::FixedFile kUnknownEnemy{IO::FixedFile::Picture, "icon_monster/icon_question.png"};

const Util::Array<ChallengeState>& Challenges() { return PlayerRecord().Worlds->ChallengeList; }

// An index outside the player's list counts as locked, so callers need no range check of their
// own.
bool IsLocked(int index) { return !Challenges().IsValidIndex(index) || Challenges()[index] == ChallengeState::Locked; }

/// It has no kind when the tables name no currency.
Reward PrizeOf(int index) {
  // The prize is reached in two steps: the stage names an item key, and the item's row holds the
  // currency and the amount. A gap in either table gives an empty reward.
  const qvDataStage* stage = Levels().GetWorld().Find(ChallengeStageKey(index));
  const qvDataItem* item = stage ? DesignTable<qvDataItemList>().Find(ChallengeRewardItem(*stage)) : nullptr;
  return item ? Reward{item->GetCurrency(), item->ItemCount} : Reward{};
}

// The dispatcher belongs to the director and not to this layer, so the switch outlives the screen.
void SetInputEnabled(bool enabled) { Engine::Director::instance().getEventDispatcher().setEnabled(enabled); }

}  // namespace

void qvCCBLayerChallenge::DeclareBindings(Engine::Bindings& bind) {
  LayerWithUserBar::DeclareBindings(bind);
  bind.Member("nodeList", m_listArea);
  bind.Member("labelStage", m_number);
  // The pattern binds a numbered series of sprites to the array of portraits.
  bind.Members("sprEnemy%d", m_enemies);
  bind.Member("ccbReward", m_prize);
  bind.Member("sprRewardQuestion", m_unknownPrize);
  bind.Member("btnStart", m_startButton);
  bind.Member(kPotion, m_potion);

  bind.Selector("onGameStart", &qvCCBLayerChallenge::onGameStart);
  bind.Selector("onBack", &qvCCBLayerChallenge::onBack);
}

void qvCCBLayerChallenge::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  m_userBar->HideHealthAndLevel();
  m_userBar->SetChallengeMode(true);
  m_userBar->ShowRedPotions(PlayerRecord().InfStamina);
  // The list takes its size from a bound node, so it can be built only once the layout has been
  // loaded.
  BuildList();
}

// The screen may be left by other means than its start, and the next one must not be deaf.
void qvCCBLayerChallenge::OnSceneExit() { SetInputEnabled(true); }

void qvCCBLayerChallenge::BuildList() {
  Engine::ListView* list = Engine::ListView::create(m_listArea->getContentSize());
  list->setItemsMargin(kEntryMargin);
  list->setInertiaEnabled(false);
  list->setSnapsToCenter(true);
  m_listArea->addChild(list);

  // With the states cleared, cleared, open, locked this ends at 2. When no challenge is open it
  // stays at 0, and the list starts at the top.
  int furthestOpen = 0;
  for (int index = 0; index < Challenges().Size(); ++index) {
    list->pushBackItem(MakeListEntry(index, list->getViewSize().width));
    if (Challenges()[index] == ChallengeState::Open) furthestOpen = index;
  }
  // Set before the scroll below, so that the movement it causes can already choose a stage.
  list->setEventHandler([this](Engine::Ref* sender, auto event) { OnChallengeListScrolled(sender, event); });
  list->scrollToItem(furthestOpen);
}

Engine::Node* qvCCBLayerChallenge::MakeListEntry(int index, float width) {
  Engine::Node* entry = Engine::Node::create();
  entry->setContentSize({width, kEntryHeight});
  // The plain node is returned even when the row's layout cannot be made. The list then keeps one
  // entry for each challenge, and the centre index still matches the challenge's index.
  if (auto* item = qvUtilManager::MakeLayer<qvChallengeItem>(kChallengeRowLayout.Path(), this)) {
    item->SetChallenge(index, PrizeOf(index).kind);
    item->SetLock(IsLocked(index));
    entry->addChild(item);
  }
  return entry;
}

void qvCCBLayerChallenge::OnChallengeListScrolled(Engine::Ref* sender, Engine::ListView::EventType event) {
  const auto* list = dynamic_cast<Engine::ListView*>(sender);
  // Other list events are ignored; the details follow the centre while the list moves, and do not
  // wait for a tap.
  if (list && event == Engine::ListView::EventType::ContainerMoved) SetStageInfo(list->getCenterItemIndex());
}

void qvCCBLayerChallenge::SetStageInfo(int index) {
  // Without a row for the stage, the details and the selection stay as they were.
  if (!Levels().GetWorld().Find(ChallengeStageKey(index))) return;
  const bool locked = IsLocked(index);
  ShowEnemies(index, locked);
  ShowPrize(index, locked);
  m_startButton->setEnabled(!locked);
  // What is kept is the stage's key and not the list index, because the start spends its entry by
  // key. It is stored for a locked challenge too, where the button is disabled.
  m_selectedStage = ChallengeStageKey(index);
  m_number->setString(Util::String::FromInt(index + 1));
}

void qvCCBLayerChallenge::ShowEnemies(int index, bool locked) {
  // All portraits are hidden first, since this challenge may have fewer attackers than the one
  // shown before.
  for (Engine::Sprite* portrait : m_enemies) portrait->setVisible(false);
  const qvDataDefenceList::Attackers* attackers = DesignTable<qvDataDefenceList>().Find(index);
  if (!attackers) return;

  // The order is that of the attackers' keys in the map, cut off at the number of portraits.
  for (int place = 0; place < std::min(attackers->Size(), kMostEnemiesShown); ++place) {
    const qvDataCharacter* enemy = DesignTable<qvDataCharacterList>().Find(attackers->KeyAtIndex(place));
    Engine::Sprite* portrait = m_enemies[place];
    // A portrait appears only when the character has a row and its picture could be set. A locked
    // challenge shows how many enemies there are, but not which.
    portrait->setVisible(enemy && portrait->setPicture(locked ? Util::String(kUnknownEnemy.Name()) : enemy->IconName));
  }
}

void qvCCBLayerChallenge::ShowPrize(int index, bool locked) {
  // An empty reward has no kind, so a locked challenge hides the prize and shows the question mark
  // in its place.
  const Reward prize = locked ? Reward{} : PrizeOf(index);
  m_prize->setVisible(prize.kind != AssetType::None);
  m_prize->SetReward(prize.kind, prize.value);
  m_unknownPrize->setVisible(locked);
}

void qvCCBLayerChallenge::onGameStart() {
  // Nothing is chosen while the list is empty, and a start then would spend an entry on a stage that is not there.
  if (m_selectedStage == kNoKey || !TrySpendDailyEntry(m_selectedStage)) return;
  // The entry has just been spent, so the bar is brought up to date before the animation starts.
  m_userBar->ShowRedPotions(PlayerRecord().InfStamina);
  // From here until the scene changes no touch gets through; a second tap could otherwise spend
  // another entry while the potion is still moving.
  SetInputEnabled(false);
  // The callback is set before the animation plays, so that its end cannot be missed.
  m_potion->GetAnimMgr()->setCompletionCallback([this] { GameStart(); });
  m_potion->PlayDefaultAnim();
}

void qvCCBLayerChallenge::GameStart() {
  Screen::ChangeTo(SceneName::kInGame);
  // Undoes the lock of onGameStart, so that the stage can be played.
  SetInputEnabled(true);
}

void qvCCBLayerChallenge::onBack() { Screen::ChangeTo(SceneName::kMain); }
