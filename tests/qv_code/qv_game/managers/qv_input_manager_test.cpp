/*
 * Sends touches to the input manager and checks which inputs the hero, a registered listener,
 * hears and which directions count as held. Free touches become directions or actions by their
 * distance from a starting point, which moves along with each swipe that is recognised.
 */
#include <gmock/gmock.h>

#include "action/messages/state_messages.h"
#include "action/support/listener.h"
#include "qv_code/support/game_fixture.h"

namespace {

using Touch = ENUM_INPUT_TOUCH_TYPE;
using Heard = std::vector<std::pair<InputId, Touch>>;

class GameInput : public Testing::GameTest {
 protected:
  GameInput() {
    Launch();
    Inputs().AddListener(m_hero);
  }

  /// What the hero hears of an input.
  Heard Send(InputId input, Touch touch, float x = 0, float y = 0) {
    Inputs().ProcessInput(input, touch, {x, y, 0});
    Heard heard;
    // Taking the messages out leaves the hero's list empty, so each result holds only what this
    // one input caused.
    for (const auto& message : std::exchange(m_hero->heard, {})) heard.emplace_back(message.input, message.touchType);
    return heard;
  }
  Heard Drag(float x, float y) { return Send(InputId::FreeTouch, Touch::Moved, x, y); }
  static Heard Pressed(InputId input) { return {{input, Touch::Began}}; }
  static std::string Held() {
    return std::string(Inputs().IsTouchedEvnet(InputId::Left) ? "<" : "") +
           (Inputs().IsTouchedEvnet(InputId::Right) ? ">" : "");
  }

 private:
  using Hero = Testing::Listener<ActionGame::NotifyInput>;
  SmartPtr<Hero> m_hero = new Hero;
};

TEST_F(GameInput, ASidewaysSwipeHoldsADirectionUntilTheFingerLifts) {
  EXPECT_EQ(Send(InputId::FreeTouch, Touch::Began, 100, 0), Heard());
  EXPECT_EQ(Drag(139, 0), Heard());
  EXPECT_EQ(Drag(140, 0), Pressed(InputId::Right));
  EXPECT_EQ(Held(), ">");
  // A swipe needs 40 units from the last turning point: 100 to 140 gave Right, 140 to 101 is only
  // 39, and 140 to 100 gives Left.
  EXPECT_EQ(Drag(101, 0), Heard());
  EXPECT_EQ(Drag(100, 0), Pressed(InputId::Left));
  EXPECT_EQ(Held(), "<");

  EXPECT_EQ(Send(InputId::FreeTouch, Touch::Ended),
            (Heard{{InputId::Right, Touch::Ended}, {InputId::Left, Touch::Ended}}));
  EXPECT_EQ(Held(), "");
}

TEST_F(GameInput, AVerticalSwipeIsAnActionUnlessItIsSidewaysToo) {
  Send(InputId::FreeTouch, Touch::Began, 0, 200);
  EXPECT_EQ(Drag(0, 240), Pressed(InputId::Evade));
  EXPECT_EQ(Drag(0, 200), Heard());
  // Down takes more than 40: from 240, going to 200 does nothing and 199.9 is enough.
  EXPECT_EQ(Drag(0, 199.9f), Pressed(InputId::SwipeDown));
  // From (0, 199.9) the finger goes 50 sideways and 50.1 up, and sideways wins. The start moves to
  // (50, 250), so the next 10 up are no swipe.
  EXPECT_EQ(Drag(50, 250), Pressed(InputId::Right));
  EXPECT_EQ(Drag(50, 260), Heard());
}

TEST_F(GameInput, OnlyDirectionsPassInAPause) {
  EXPECT_EQ(Send(InputId::Attack, Touch::Began), Pressed(InputId::Attack));
  GameFeature().Pause(true);
  Step();
  EXPECT_EQ(Send(InputId::Attack, Touch::Began), Heard());
  EXPECT_EQ(Drag(300, 0), Heard());
  EXPECT_EQ(Send(InputId::Left, Touch::Began), Pressed(InputId::Left));
  EXPECT_EQ(Held(), "<");
  // The end of a direction passes too, or it would stay held after the pause.
  Send(InputId::Left, Touch::Ended);
  EXPECT_EQ(Held(), "");
}

TEST_F(GameInput, ADirectionIsNotHeldIntoTheNextStage) {
  Game::GameServer::Instance()->Start();
  Send(InputId::Right, Touch::Began);
  // No Ended was sent; leaving the stage has to clear the direction.
  LeaveStage();
  EXPECT_EQ(Held(), "");
}

}  // namespace
