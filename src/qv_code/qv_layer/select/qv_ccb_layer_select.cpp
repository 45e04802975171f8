/*
 * Shows the selected world's stages and the progress towards the next star reward. Loading picks
 * the backdrop, fills the stage slots, refreshes the menu's marks and draws the gauge, mostly from
 * the player record. ShowCollectStar is the one place that draws the gauge: it runs on loading,
 * after a claim, and whenever the layout calls its selector, so it must work out everything
 * afresh.
 */
#include "qv_code/qv_layer/select/qv_ccb_layer_select.h"

#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/star_table.h"
#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_layer/common/qv_common_icon.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_stage_select.h"
#include "qv_code/qv_layer/select/qv_collect_star.h"
#include "qv_code/qv_layer/shop/qv_product.h"

namespace {

constexpr const char* kNormalTimeline = "play_normal";
constexpr std::string_view kTimelines[] = {qvCCBLayerSelect::kRewardDueTimeline, kNormalTimeline};

const bool kRegistered = Engine::registerLoader<qvCCBLayerSelect>("CCBLayerSelectLoader", {.played = kTimelines});

}  // namespace

void qvCCBLayerSelect::DeclareBindings(Engine::Bindings& bind) {
  // The base has bindings of its own, which this override would otherwise drop.
  LayerWithUserBar::DeclareBindings(bind);
  m_entries.DeclareBindings(bind, "sprNewIcon%d");
  bind.Members("ccbStageSelect%d", m_stages);
  bind.Members("sprWorldBg%d", m_backdrops);
  bind.Member(kStarGauge, m_starGauge);
  bind.Member("labelStarProgress", m_starProgress);
  bind.Member("labelRewardCount", m_rewardCount);
  bind.Member("ccbRewardIcon", m_rewardIcon);
  bind.Member("btnRewardStar", m_claimButton);
  bind.Selector("onAD", &qvCCBLayerSelect::OnAD);
  bind.Selector("onRevRewardStar", &qvCCBLayerSelect::onRevRewardStar);
  bind.Selector(kShowStarsSelector, &qvCCBLayerSelect::ShowCollectStar);
}

void qvCCBLayerSelect::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  const int selected = PlayerRecord().SelectWorldIndex;
  // One backdrop stays visible. An index outside 0 to kWorldCount - 1 would hide them all.
  for (int world = 0; world < kWorldCount; ++world) m_backdrops[world]->setVisible(world == selected);
  ShowStages(selected);
  m_entries.Refresh();
  ShowCollectStar();
}

void qvCCBLayerSelect::ShowStages(int world) {
  const qvInfoWorldUnit* progress = PlayerRecord().Worlds->Find(world);
  // Without a progress record for the world, the slots stay as the layout has them.
  if (!progress) return;
  for (int stage = 0; stage < kStagesPerWorld; ++stage) {
    qvCCBLayerStageSelect& slot = *m_stages[stage];
    slot.UpdateStageInfo(stage);
    slot.EnableStageInfo(IsStageOpen(world, stage), progress->StarCount[stage]);
    // A stage without a row still gets its number, open state and stars from the calls above, but
    // no stage data.
    if (const qvDataStage* row = Levels().GetStage(world, stage)) slot.SetStageData(*row);
  }
}

void qvCCBLayerSelect::ShowCollectStar() {
  // Null means that no step is left. Then the icon and count are hidden, and the gauge is full and
  // reads "MAX".
  const qvDataStar* step = GetNextStarStep();
  const bool isDue = CanClaimStarReward();
  m_rewardIcon->setVisible(step != nullptr);
  m_rewardCount->setVisible(step != nullptr);
  m_claimButton->setVisible(isDue);
  if (!step) {
    m_starGauge->setScaleX(1);
    m_starProgress->setString("MAX");
    return;
  }

  const int stars = PlayerRecord().Worlds->GetTotalStars();
  // With 15 stars of 20 the scale is 0.75; the casts keep the division from giving 0. A due reward
  // is held at 1, as 23 stars of 20 would stretch the gauge to 1.15.
  m_starGauge->setScaleX(isDue ? 1 : static_cast<float>(stars) / static_cast<float>(step->TotalStar));
  m_starProgress->setString(Util::String::StaticFormat("%d/%d", stars, step->TotalStar));
  m_rewardIcon->SetIconType(step->RewardType);
  m_rewardCount->setString(Util::String::FromInt(GetStarReward(*step).GetCount()));
  if (isDue) PlayAnim(kRewardDueTimeline);
}

void qvCCBLayerSelect::onRevRewardStar() {
  const std::optional<Reward> reward = ClaimStarReward();
  // No value means that nothing was claimed, so there is no reward to show and the screen stays as
  // it is.
  if (!reward) return;
  // This has to come before ShowCollectStar, which starts the reward timeline again if the next
  // step is due as well. In the other order the normal timeline would replace it.
  PlayAnim(kNormalTimeline);
  qvRewardPopup::Show(*reward);
  ShowCollectStar();
  Screen::RefreshLayer(qvCCBLayerCollectStarPopup::kLayerId);
}

void qvCCBLayerSelect::OnAD() { qvProduct::Offer(kAdOfferProduct, AssetType::Advertisement); }
