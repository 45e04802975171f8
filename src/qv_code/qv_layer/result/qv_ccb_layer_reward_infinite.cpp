/*
 * Shows the result of a defence stage or an endless run, told apart by the level's role type, and
 * pays the item that the result names. The payment is part of SetupReward, so each call pays
 * again: it has to run once per result.
 */
#include "qv_code/qv_layer/result/qv_ccb_layer_reward_infinite.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/currency.h"
#include "qv_code/qv_layer/common/qv_level_up_reward_icon.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

constexpr std::string_view kClearedTimeline = Engine::kDefaultTimeline;
constexpr std::string_view kFailedTimeline = "play_fail";
constexpr std::string_view kEndlessTimeline = "play_endless";
constexpr std::string_view kTimelines[] = {kClearedTimeline, kFailedTimeline, kEndlessTimeline};

const bool kRegistered =
    Engine::registerLoader<qvCCBLayerRewardInfinite>("CCBLayerRewardInfiniteLoader", {.played = kTimelines});

}  // namespace

void qvCCBLayerRewardInfinite::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelDistance", m_outcome);
  bind.Member("labelItemCount", m_rewardCount);
  bind.OptionalMember("spritemIcon", m_itemPicture);
  bind.Member("ccbReward", m_rewardIcon);
  bind.Selector(kOkSelector, &qvCCBLayerRewardInfinite::onOk);
}

void qvCCBLayerRewardInfinite::SetupReward() {
  const qvInfoResult& result = StageResult();
  m_rewardCount->setString(Util::String::FromInt(result.RewardCount));
  // The count has its own label, so the icon's is hidden.
  m_rewardIcon->HideCount();
  // This runs for both kinds of stage. In an endless run, whatever icon it sets is replaced below
  // by the silver tokens.
  PayRewardItem();

  if (Levels().GetRollType() == RoleType::Defence) {
    m_outcome->setString(result.IsClear ? "SUCCEED" : "FAILED");
    PlayAnim(result.IsClear ? kClearedTimeline : kFailedTimeline);
  } else {
    // The division turns the distance into metres, shown with two decimals: a quotient of 12.5
    // reads "12.50m".
    m_outcome->setString(Util::String::StaticFormat("%.2fm", result.Distance / kDistanceUnitsPerMetre));
    // This only sets the icon; no tokens are granted in this branch.
    m_rewardIcon->SetReward(AssetType::SilverToken, result.RewardCount);
    PlayAnim(kEndlessTimeline);
  }
}

void qvCCBLayerRewardInfinite::PayRewardItem() {
  const qvInfoResult& result = StageResult();
  const qvDataItem* item = DesignTable<qvDataItemList>().Find(result.RewardItem);
  // A key without a row in the item table pays nothing and leaves the icon as it was.
  if (!item) return;
  m_rewardIcon->SetReward(item->GetCurrency(), result.RewardCount);
  // The currency and count are the same as those given to the icon, so what is shown is what is
  // paid.
  GrantCurrency(item->GetCurrency(), result.RewardCount);
}

void qvCCBLayerRewardInfinite::onOk() { Screen::ChangeTo(SceneName::kChallenge); }
