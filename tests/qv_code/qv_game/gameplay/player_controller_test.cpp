/*
 * Drives the hero through key events and checks how he walks, when input is put off or refused,
 * and how damage and healing reach the player record and the HUD. Hold and Release send the two
 * halves of a key press, and MeasureSpeed turns the distance then covered into a signed speed.
 */
#include "action/messages/hud_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "qv_code/support/dojo.h"

namespace {

using Testing::Fighter;

struct PlayerController : Testing::DojoTest {
  static void Hold(InputId input) { Inputs().ProcessInput(input, ENUM_INPUT_TOUCH_TYPE::Began); }
  static void Release(InputId input) { Inputs().ProcessInput(input, ENUM_INPUT_TOUCH_TYPE::Ended); }

  /// Pixels per second to the right.
  float MeasureSpeed(const Fighter& hero) {
    // Three frames let the last input take effect before the start is noted.
    Step(3);
    const float start = hero.X();
    StepSeconds(0.5);
    // Half a second is measured, so 150 pixels give 300. Rounding lets a standing hero compare
    // equal to 0.
    return std::round((hero.X() - start) * 2);
  }
};

TEST_F(PlayerController, WalksWhileADirectionIsHeldAndRightWins) {
  const Fighter hero = AddHero();
  const float speed = hero.Status().GetCurStatus().MoveSpeed;
  Hold(InputId::Right);
  Hold(InputId::Left);
  EXPECT_NEAR(MeasureSpeed(hero), speed, 12);
  EXPECT_EQ(hero.Anim(), "walk");

  Release(InputId::Right);
  hero.Cast(kHasteSpell);
  // The haste spell adds 100 to the speed, and leftward speed is negative.
  EXPECT_NEAR(MeasureSpeed(hero), -speed - 100, 15);
  Release(InputId::Left);
  EXPECT_EQ(MeasureSpeed(hero), 0);
}

TEST_F(PlayerController, ADirectionHeldDuringASkillWaitsForItsEnd) {
  const Fighter hero = AddHero();
  Press(InputId::Attack);
  Hold(InputId::Left);
  Press(InputId::Evade);
  // The held direction must not even turn him, and the evade pressed meanwhile is dropped, not
  // queued.
  EXPECT_EQ(Watch(hero, [&] { EXPECT_FALSE(hero.Body().flipX); }), Names{"attack1"});
  EXPECT_LT(MeasureSpeed(hero), 0);
}

TEST_F(PlayerController, TheTutorialCanForbidWalkingAloneAndAStoppedStageEverything) {
  const Fighter hero = AddHero();
  PlayerRecord().IsTutorial = true;
  PlayerRecord().EnableMove = false;
  Hold(InputId::Right);
  EXPECT_EQ(MeasureSpeed(hero), 0);
  Press(InputId::Attack);
  EXPECT_EQ(Watch(hero), Names{"attack1"});

  PlayerRecord().EnableMove = true;
  EXPECT_GT(MeasureSpeed(hero), 0);
  Levels().StageStop();
  Press(InputId::Attack);
  EXPECT_TRUE(hero.IsFree());
  EXPECT_EQ(MeasureSpeed(hero), 0);
}

TEST_F(PlayerController, KeepsTheRecordAndTheHudInStepWithHisHealth) {
  const Fighter hero = AddHero();
  const Fighter mole = AddDummy(kCentre - 200);
  const auto& notices = HearAtScene<ActionGame::UINotifyDamage>();
  hero.Status().SetHealth(100);
  PlayerRecord().MaxHP = 200;

  mole.Hit(hero, kJab);
  Step();
  const int health = hero.Status().GetHealth();
  EXPECT_LT(health, 100);
  EXPECT_EQ(PlayerRecord().HP, health);
  EXPECT_EQ(GameInfo().GetDamageCount(), 1);
  EXPECT_EQ(hero.State(), StateName::kDamage);
  // The mole stands to his left, so the blow turns him that way.
  EXPECT_TRUE(hero.Body().flipX);

  hero.Cast(kHealSpell);
  EXPECT_EQ(PlayerRecord().HP, health + 30);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_FLOAT_EQ(notices[0].hpRatio, health / 200.0f);
  EXPECT_FLOAT_EQ(notices[1].hpRatio, (health + 30) / 200.0f);
  // Healing sends the same message with no damage.
  EXPECT_EQ(notices[1].damage, 0);

  // A maximum of zero must give a ratio of 0, not a division by zero.
  PlayerRecord().MaxHP = 0;
  mole.Hit(hero, kJab);
  EXPECT_EQ(notices.back().hpRatio, 0);
}

}  // namespace
