/*
 * Checks drawing an item for a token: a roll picks a tier, the tier and the player's level pick an
 * item set, and the set gives the item. Scripted dice fix the roll, so each test knows which set
 * it reaches. The supplied sets have gaps on purpose.
 */
#include "qv_code/qv_game/rules/token_draw.h"

#include "action/support/scripted_draws.h"
#include "qv_code/support/game_fixture.h"

namespace {

using TokenDraw::Outcome;
constexpr AssetType kSilver = AssetType::SilverToken;
constexpr AssetType kGold = AssetType::GoldToken;

TEST(DrawTiers, FollowTheOddsOfTheToken) {
  const struct {
    // Rolls run from 1 to 1000. Silver reaches tier 0 up to 450, tier 1 up to 800, tier 2 up to
    // 950 and tier 3 above. Gold starts at tier 2, even on a roll of 1.
    AssetType token;
    int roll;
    int tier;
  } kCases[] = {{kSilver, 450, 0}, {kSilver, 451, 1}, {kSilver, 800, 1}, {kSilver, 801, 2}, {kSilver, 950, 2},
                {kSilver, 951, 3}, {kGold, 1, 2},     {kGold, 700, 2},   {kGold, 701, 3},   {kGold, 1000, 3}};
  for (const auto& [token, roll, tier] : kCases) {
    const Testing::ScriptedDraws dice({roll});
    EXPECT_EQ(TokenDraw::DrawTier(token), tier) << roll;
  }
}

class Drawing : public Testing::GameTest {
 protected:
  void SetUp() override {
    UsePackedAssets();
    // The last digit of a key is the tier. The keys from 10050 serve levels up to 5, and 10060
    // serves level 6.
    SupplyTable<qvDataItemSetList>(R"(
        <List key="10050"><qvDataItemSet><SetList value="1010,2010"/></qvDataItemSet></List>
        <List key="10051"><qvDataItemSet/></List>
        <List key="10052"><qvDataItemSet><SetList value="77777"/></qvDataItemSet></List>
        <List key="10060"><qvDataItemSet><SetList value="3020"/></qvDataItemSet></List>)");
    LaunchAsNewPlayer();
    PlayerRecord().SilverToken = 2;
  }
  static TokenDraw::Result DrawWithRoll(int roll) {
    const Testing::ScriptedDraws dice({roll});
    return TokenDraw::Draw(kSilver);
  }
};

TEST_F(Drawing, TheSetSuitsThePlayersLevel) {
  PlayerRecord().UserLevel = 5;
  EXPECT_EQ(DrawWithRoll(1).itemKey, 2010);
  PlayerRecord().UserLevel = 6;
  EXPECT_EQ(DrawWithRoll(1).itemKey, 3020);
  // Two tokens paid for the two draws above, so the third gets nothing and the inventory stays at
  // 2.
  EXPECT_EQ(DrawWithRoll(1).outcome, Outcome::NoToken);
  EXPECT_EQ(PlayerRecord().Items->ItemList.Size(), 2);
}

TEST_F(Drawing, AGapInTheTablesCostsNoToken) {
  // Set 10051 is empty, 10052 names an item without a row, and 10053 has no row itself. The log
  // must name the set, and both tokens are still there after three attempts.
  for (const auto& [roll, set] : {std::pair{451, "10051"}, {801, "10052"}, {951, "10053"}}) {
    EXPECT_EQ(DrawWithRoll(roll).outcome, Outcome::NothingToDraw) << set;
    EXPECT_TRUE(log.contains(set));
  }
  EXPECT_EQ(PlayerRecord().SilverToken, 2);
}

}  // namespace
