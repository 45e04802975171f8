#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/product_table.h"
#include "qv_code/qv_game/rules/shop.h"
#include "qv_code/support/game_fixture.h"

namespace {

class MenuRules : public Testing::GameTest {
 protected:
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
  EXPECT_EQ(Buy(AssetType::Ruby, 16.8f, AssetType::Bone), Purchase::Refused);
  PlayerRecord().Ruby = 17;
  EXPECT_EQ(Buy(AssetType::Ruby, 16.8f, AssetType::Bone), Purchase::Paid);
  EXPECT_EQ(PlayerRecord().Ruby, 1);
}

TEST_F(MenuRules, NothingIsTakenForAProductThatTheShopCannotDealIn) {
  LaunchAsNewPlayer();
  PlayerRecord().Bone = PlayerRecord().SilverToken = 100;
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
  level->RewardType = {AssetType::Bone, AssetType::Potion, AssetType::None};
  level->RewardValue = {500, -1, 7};
  GrantLevelRewards(*level);
  EXPECT_EQ(PlayerRecord().Bone, 500);
  EXPECT_EQ(PlayerRecord().TotalPotion, kFullPotions);

  GrantReward({AssetType::Potion, 3});
  GrantReward({AssetType::Potion, Reward::kNoValue});
  EXPECT_EQ(PlayerRecord().TotalPotion, kFullPotions + 3);
}

TEST_F(MenuRules, LevelsGainedWhileARewardWaitedStillCount) {
  UsePackedAssets();
  LaunchAsNewPlayer();
  EXPECT_FALSE(ClaimAchievement(AchievementType::PlayerLevel));
  while (PlayerRecord().UserLevel < kMaxPlayerLevel) GameInfo().AddExp(PlayerRecord().CurDataLevel->LevelExp);

  for (int step = 0; step < qvDataAchievement::kMostLevels; ++step) {
    EXPECT_TRUE(ClaimAchievement(AchievementType::PlayerLevel)) << step;
  }
  EXPECT_FALSE(ClaimAchievement(AchievementType::PlayerLevel));
}

}  // namespace
