/*
 * Checks what the shop takes and what rewards give, by calling the rules directly and reading the
 * player's balances afterwards. Some tests build a product or level row in memory and need no
 * table of their own. The achievement tests load the packed assets, and one replaces the
 * achievement table, which has to happen before the launch that reads it.
 */
#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/product_table.h"
#include "qv_code/qv_game/rules/rewards.h"
#include "qv_code/qv_game/rules/shop.h"
#include "qv_code/support/game_fixture.h"

namespace {

class MenuRules : public Testing::GameTest {
 protected:
  // Pays for a product made on the spot. The three fields are all that the tests vary; the rest
  // keep the values that Create gives them.
  static Purchase Buy(AssetType payType, float price, AssetType buyType) {
    const auto product = qvDataProduct::Create();
    product->PayType = payType;
    product->Price = price;
    product->BuyType = buyType;
    return PayForProduct(*product);
  }
};

TEST_F(MenuRules, APricesFractionMustBeCoveredButIsNotTaken) {
  LaunchAsNewPlayer();
  PlayerRecord().Ruby = 16;
  // 16 rubies do not cover 16.8, while 17 do. The charge is then cut to 16, which leaves 1.
  EXPECT_EQ(Buy(AssetType::Ruby, 16.8f, AssetType::Bone), Purchase::Refused);
  PlayerRecord().Ruby = 17;
  EXPECT_EQ(Buy(AssetType::Ruby, 16.8f, AssetType::Bone), Purchase::Paid);
  EXPECT_EQ(PlayerRecord().Ruby, 1);
}

TEST_F(MenuRules, NothingIsTakenForAProductThatTheShopCannotDealIn) {
  LaunchAsNewPlayer();
  // Both balances would cover the prices below, so a refusal cannot be for want of money.
  PlayerRecord().Bone = PlayerRecord().SilverToken = 100;
  // The refusals have different grounds: the first two name goods that are not sold this way,
  // while the third offers silver tokens as payment for bones, which are sold for rubies above.
  EXPECT_EQ(Buy(AssetType::Bone, 10, AssetType::Skill), Purchase::Refused);
  EXPECT_EQ(Buy(AssetType::Advertisement, 0, AssetType::Puzzle), Purchase::Refused);
  EXPECT_EQ(Buy(AssetType::SilverToken, 10, AssetType::Bone), Purchase::Refused);
  EXPECT_EQ(PlayerRecord().Bone, 100);
  EXPECT_EQ(PlayerRecord().SilverToken, 100);
}

TEST_F(MenuRules, ALevelRefillsPotionsWhereAnyOtherRewardAddsThem) {
  LaunchAsNewPlayer();
  PlayerRecord().SetPotion(1);
  const auto level = qvDataLevel::Create();
  // The two lists are read in pairs. The potion's -1 is not added to the stock, which is filled up
  // instead, and the 7 beside None gives nothing.
  level->RewardType = {AssetType::Bone, AssetType::Potion, AssetType::None};
  level->RewardValue = {500, -1, 7};
  GrantLevelRewards(*level);
  EXPECT_EQ(PlayerRecord().Bone, 500);
  EXPECT_EQ(PlayerRecord().TotalPotion, kFullPotions);

  GrantReward({AssetType::Potion, 3});
  // A reward without a value adds no potions, so the stock stays 3 above full.
  GrantReward({AssetType::Potion, Reward::kNoValue});
  EXPECT_EQ(PlayerRecord().TotalPotion, kFullPotions + 3);
}

TEST_F(MenuRules, LevelsGainedWhileARewardWaitedStillCount) {
  UsePackedAssets();
  LaunchAsNewPlayer();
  EXPECT_FALSE(ClaimAchievement(AchievementType::PlayerLevel));
  while (PlayerRecord().UserLevel < kMaxPlayerLevel) GameInfo().AddExp(PlayerRecord().CurDataLevel->LevelExp);

  // The experience was all gained before the first claim, so each step must find its target
  // already met once the one before is paid.
  for (int step = 0; step < qvDataAchievement::kMostLevels; ++step) {
    EXPECT_TRUE(ClaimAchievement(AchievementType::PlayerLevel)) << step;
  }
  EXPECT_FALSE(ClaimAchievement(AchievementType::PlayerLevel));
}

// The stars' achievement cut from three steps to two, while a save waits for the reward of the third.
TEST_F(MenuRules, ARewardWaitingAtAStepThatTheRowNoLongerHasIsKept) {
  UsePackedAssets();
  SupplyTable<qvDataAchievementList>(R"(
    <List key="0"><qvDataAchievement>
      <CompleteType value="0"/> <MaxLevel value="2"/> <CompleteArg value="10,50"/>
      <RewardType value="1"/> <RewardArg value="5,10"/>
    </qvDataAchievement></List>)");
  LaunchAsNewPlayer();
  qvInfoAchievement& stars = *PlayerRecord().Achievements->Find(AchievementType::Stars);
  // CurLevel counts from 0, so 2 is the third step, while the row now ends with the second. The
  // claim changes neither the level nor the waiting state, and the log names the step as 3.
  stars.CurLevel = 2;
  stars.ProgType = AchievementProgress::RewardWaiting;
  stars.ProgressData = 150;

  EXPECT_FALSE(ClaimAchievement(AchievementType::Stars));
  EXPECT_EQ(stars.CurLevel, 2);
  EXPECT_EQ(stars.ProgType, AchievementProgress::RewardWaiting);
  EXPECT_TRUE(log.contains("data/data_achievement.xml has no step 3 in the row 0")) << log.text();

  // The last step that it has pays, and finishes it.
  stars.CurLevel = 1;
  const std::optional<Reward> reward = ClaimAchievement(AchievementType::Stars);
  ASSERT_TRUE(reward);
  // Level 1 takes the second entry of "5,10".
  EXPECT_EQ(reward->value, 10);
  EXPECT_EQ(stars.ProgType, AchievementProgress::Finished);
}

}  // namespace
