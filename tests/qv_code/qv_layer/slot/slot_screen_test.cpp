/*
 * Drives the slot machine through touches and frame steps and checks payment, winning lines, reel
 * positions and the payout table. A pull of the lever moves the layer from Idle to Spinning, and
 * the tests step the game until it leaves that state. The scripted draws make the outcome of a
 * spin known in advance.
 */
#include "action/support/scripted_draws.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"
#include "qv_code/support/layer_fixture.h"

namespace {

using State = qvCCBLayerSlot::State;
using Testing::ScriptedDraws;

class SlotScreen : public Testing::LayerTest<qvCCBLayerSlot> {
 protected:
  void SetUp() override {
    LaunchAsNewPlayer();
    PlayerRecord().Bone = 1000;
    Load("ccb_data/slotmachine.ccbi");
  }
  // The drag must go from the start of the bar to its end before the finger lifts; the step
  // afterwards lets the layer act on it.
  void Pull() {
    host->touchDown(CentreOf("NodeSlotBarStart"));
    host->touchMove(CentreOf("NodeSlotBarEnd"));
    host->touchUp(CentreOf("NodeSlotBarEnd"));
    Step();
  }
  // A failed ASSERT here leaves only this helper, not the test that called it.
  void Spin() {
    Pull();
    ASSERT_EQ(layer->GetState(), State::Spinning);
    ASSERT_TRUE(StepUntil([&] { return layer->GetState() != State::Spinning; }));
  }
  /// The pictures that lie exactly in the rows of the windows.
  std::vector<Engine::Texture*> SymbolsInSight() const {
    std::vector<Engine::Texture*> pictures;
    for (int reel = 0; reel < SlotMachine::kReelCount; ++reel) {
      const Engine::Node& window = *layer->GetNodeSlotPos(reel)->getChildren().front();
      for (const auto& symbol : window.getChildren().front()->getChildren()) {
        // Turns the symbol's centre into a row number. Rows are 115 high, so a centre at y 57.5
        // gives 0, one at 172.5 gives 1 and one at 287.5 gives 2.
        const float row = window.convertToNodeSpace(symbol->getWorldBoundingBox().center()).y / 115 - 0.5f;
        // Skips symbols outside the three rows and those more than a thousandth of a row off a
        // whole number, so a reel that stopped between rows adds nothing to the result.
        if (row < -0.5f || row > 2.5f || std::abs(row - std::round(row)) > 0.001f) continue;
        pictures.push_back(dynamic_cast<Engine::Sprite&>(*symbol.get()).getTexture());
      }
    }
    return pictures;
  }
};

TEST_F(SlotScreen, EveryBigWinIsPaidAndShownAndGoesAgain) {
  const ScriptedDraws fiveDerus;
  // The bet is 10, so a run of five pays ten times its multiplier. Each spin then changes the
  // balance by win - 10.
  const int win = 10 * DesignTable<qvDataRewardSlotList>().Find(qvDataRewardSlotList::KeyOfRun(8, 5))->RewardMultiplier;
  for (int spins = 1; spins <= 2; ++spins) {
    Spin();
    EXPECT_EQ(PlayerRecord().Bone, 1000 + spins * (win - 10));
    EXPECT_EQ(TextOf("labelTotalWin"), std::to_string(win));
    EXPECT_EQ(layer->GetBetsCharged(), spins * 10);
    EXPECT_TRUE(Shows("bigWin"));
    // The big win has to leave the screen before the next pull, which must work just as the first
    // did.
    EXPECT_TRUE(StepUntil([&] { return !Shows("bigWin"); }));
  }
}

TEST_F(SlotScreen, WinningLinesShowTogetherAndThenTakeTurns) {
  const ScriptedDraws straightRows;
  // Three taps raise the number of lines from one to four. The fourth does not win, which shows
  // that only winning lines light up.
  for (int lines = 1; lines < 4; ++lines) Tap(CentreOf("labelLine"));
  Spin();
  const auto linesOnShow = [&] {
    return std::array{Shows("sprLine0"), Shows("sprLine1"), Shows("sprLine2"), Shows("sprLine3")};
  };
  EXPECT_EQ(linesOnShow(), (std::array{true, true, true, false}));
  // Moves the samples a little away from the moments when the turns change, so that the steps of
  // three seconds below each land inside a turn.
  StepSeconds(0.2);
  // After the third line the turn goes back to the first.
  for (const int line : {0, 1, 2, 0}) {
    StepSeconds(3);
    std::array<bool, 4> expected{};
    expected[line] = true;
    EXPECT_EQ(linesOnShow(), expected);
  }
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("sprLine0")) << "it blinks";

  Tap(CentreOf("labelBetPerLine"));
  EXPECT_EQ(layer->GetState(), State::Idle);
  // Changing the bet ends the show. Four lines at 10 would cost 40, so 80 means that the tap
  // raised the bet per line to 20.
  EXPECT_EQ(TextOf("labelTotalBet"), "80");
}

TEST_F(SlotScreen, ReelsStopInTheirRowsAfterALongFrameAndStartFromThere) {
  Pull();
  // A single frame of five seconds could carry the reels far past their stopping places.
  layer->UpdateLayer(5);
  ASSERT_TRUE(StepUntil([&] { return layer->GetState() != State::Spinning; }));
  StepSeconds(0.2);
  const auto stoppedAt = SymbolsInSight();
  // Three rows on each of five reels: a smaller count would mean that some symbol rests off its
  // row.
  EXPECT_EQ(stoppedAt.size(), 15u);

  layer->ChangeState(State::Spinning);
  // An update of no time must not move anything, so a jump at the start of a spin would show up as
  // different pictures.
  layer->UpdateLayer(0);
  EXPECT_EQ(SymbolsInSight(), stoppedAt);
}

TEST_F(SlotScreen, ACancelledPullSpinsNothing) {
  const Engine::Vec2 rest = CentreOf("ButtonSlot");
  host->touchDown(rest);
  host->touchMove(CentreOf("NodeSlotBarEnd"));
  // The knob follows the finger all the way to the end, so only the cancel keeps this from being a
  // full pull.
  EXPECT_EQ(CentreOf("ButtonSlot"), CentreOf("NodeSlotBarEnd"));
  host->touchCancel();
  EXPECT_EQ(CentreOf("ButtonSlot"), rest);
  Tap(rest);
  EXPECT_EQ(layer->GetState(), State::Idle);
}

TEST_F(SlotScreen, ThePayoutTableListsEachRunAndLeavesAMissingOneEmpty) {
  SupplyTable<qvDataRewardSlotList>(R"(
      <List key="4"><qvDataRewardSlot><RewardMultiplier value="7"/></qvDataRewardSlot></List>
      <List key="6"><qvDataRewardSlot><RewardMultiplier value="90"/></qvDataRewardSlot></List>)");
  // The fixture has already loaded the layer with the earlier table. Running the setup again
  // builds the help from the rows supplied above.
  SetUp();
  EXPECT_EQ(TextOf("CCBHelpUnit0", "LabelMul"), "WILD");
  EXPECT_EQ(TextOf("CCBHelpUnit1", "LabelCount"), "2\n3\n4\n5");
  EXPECT_EQ(TextOf("CCBHelpUnit2", "LabelCount"), "3\n4\n5");
  // The rows with keys 4 and 6 belong to runs of three and five. Key 5 is absent, so the line for
  // four stays blank and X90 still stands beside its 5.
  EXPECT_EQ(TextOf("CCBHelpUnit2", "LabelMul"), "X7\n\nX90");
}

}  // namespace
