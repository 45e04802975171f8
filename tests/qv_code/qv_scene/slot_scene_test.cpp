/*
 * Checks that the slot machine stays visible when layer 0 is told to hide, and that it still takes
 * a pull, spins and pays. The setup grants 1000 bones and looks up the machine, which the tests
 * then work by touch.
 */
#include "action/messages/menu_messages.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

using State = qvCCBLayerSlot::State;

class SlotScene : public Testing::WholeGameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LaunchToMainMenu());
    PlayerRecord().Bone = 1000;
    Screen::ChangeTo(SceneName::kSlot);
    ASSERT_TRUE(Reaches(SceneName::kSlot));
    // Looks for the machine by its type among the children, so no layer id is needed; the setup
    // fails if there is none.
    for (const auto& child : qvSceneBase::Current()->GetLayerBase()->getChildren()) {
      if (auto* found = dynamic_cast<qvCCBLayerSlot*>(child.get())) machine = found;
    }
    ASSERT_NE(machine, nullptr);
  }
  Engine::Vec2 CentreOf(const char* name) const {
    return machine->findDescendant(name)->getWorldBoundingBox().center();
  }
  void Pull() {
    host->touchDown(CentreOf("NodeSlotBarStart"));
    host->touchMove(CentreOf("NodeSlotBarEnd"));
    host->touchUp(CentreOf("NodeSlotBarEnd"));
    host->step();
  }

  qvCCBLayerSlot* machine = nullptr;
};

TEST_F(SlotScene, KeepsItsMachineOnShowWhenLayer0IsHiddenAndRunsItEveryFrame) {
  ActionGame::ShowLayer hide;
  hide.show = false;
  hide.layerId = 0;
  qvSceneBase::Current()->SendMessage(hide);
  host->step();
  EXPECT_TRUE(machine->isVisible());

  Pull();
  EXPECT_EQ(machine->GetState(), State::Spinning);
  // The pull costs 10 of the 1000 bones at once; the win is added to the remaining 990 once the
  // reels stop.
  EXPECT_EQ(PlayerRecord().Bone, 990);
  host->stepSeconds(6);
  EXPECT_NE(machine->GetState(), State::Spinning) << "the reels have stopped";
  EXPECT_EQ(PlayerRecord().Bone, 990 + machine->GetTotalWin());
}

}  // namespace
