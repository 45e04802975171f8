/*
 * Shows the level number and a centred line of reward icons. SetLevel looks up the level's row and
 * hands it to ShowRewards, which skips empty places and spaces the others evenly.
 */
#include "qv_code/qv_layer/select/qv_level_up.h"

#include <algorithm>

#include "platform/engine/label.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_layer/common/qv_level_up_reward_icon.h"

namespace {

constexpr float kRewardSpacing = 190;

const bool kRegistered = Engine::registerLoader<qvLevelUp>("CCBLayerLevelUpLoader");

}  // namespace

void qvLevelUp::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelLevel", m_level);
  bind.Members("ccbReward%d", m_rewards);
  bind.Selector("onClose", &qvLevelUp::onClose);
}

void qvLevelUp::SetLevel(int level) {
  m_level->setString(Util::String::FromInt(level));
  if (const qvDataLevel* row = DesignTable<qvDataLevelList>().Find(level)) ShowRewards(*row);
}

void qvLevelUp::ShowRewards(const qvDataLevel& level) {
  // However many there are, they stand centred on their parent's origin.
  const auto count =
      qvDataLevel::kRewardCount - std::count(level.RewardType.begin(), level.RewardType.end(), AssetType::None);
  // Starts half the line's width to the left. Three rewards stand at -190, 0 and 190, two at -95
  // and 95. With none, x is 95 but the loop places nothing.
  float x = -kRewardSpacing * static_cast<float>(count - 1) / 2;
  for (int place = 0; place < qvDataLevel::kRewardCount; ++place) {
    // Skipping before x moves on keeps an empty place from leaving a gap.
    if (level.RewardType[place] == AssetType::None) continue;
    m_rewards[place]->SetReward(level.RewardType[place], level.RewardValue[place]);
    m_rewards[place]->setVisible(true);
    m_rewards[place]->setPositionX(x);
    x += kRewardSpacing;
  }
}
