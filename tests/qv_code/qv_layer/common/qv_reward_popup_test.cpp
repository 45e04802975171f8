/*
 * Checks that a reward popup grants what it holds when another reward replaces it or its scene is
 * left, and that both grants are still there after the account is loaded again.
 */
#include "qv_code/qv_layer/common/qv_reward_popup.h"

#include "qv_code/support/game_fixture.h"

namespace {

class RewardPopup : public Testing::GameTest {};

TEST_F(RewardPopup, ARewardThatIsReplacedIsGrantedAndSavedOnce) {
  UsePackedAssets();
  LaunchAsNewPlayer();
  const Engine::RefPtr popup = qvUtilManager::MakeLayer<qvRewardPopup>("ccb_data/common_popup_item.ccbi");
  ASSERT_TRUE(popup);

  popup->SetReward(AssetType::Ruby, 30);
  EXPECT_EQ(PlayerRecord().Ruby, 0);
  popup->SetReward(AssetType::Puzzle, 4);
  EXPECT_EQ(PlayerRecord().Ruby, 30);
  popup->OnSceneExit();

  ASSERT_TRUE(Account().LoadAllData());
  EXPECT_EQ(PlayerRecord().Ruby, 30);
  EXPECT_TRUE(PlayerRecord().Puzzles.Contains(4));
}

}  // namespace
