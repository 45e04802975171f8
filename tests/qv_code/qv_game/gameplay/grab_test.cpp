/*
 * Walks a hero into a dummy fighter, or starts a grab on him directly, and checks how long the
 * hold lasts, how the victim is swung and thrown, who cannot be grabbed, and that the pair is
 * released when the hold is broken off. A test gets a fresh pair from SetUp and calls Begin again
 * for a further round. WalkIn then brings about the hold through real input, while StartGrab is
 * used where the positions matter or where the hold must not come about.
 */
#include "action/runtime/components/cmp_status.h"
#include "framework/game/game_object_manager.h"
#include "qv_code/qv_game/gameplay/skills/grab_states.h"
#include "qv_code/support/dojo.h"

namespace {

using Testing::Fighter;

struct Grab : Testing::DojoTest {
  void SetUp() override {
    DojoTest::SetUp();
    Begin();
  }

  // Can be called repeatedly within one test. Both handles are replaced, so lambdas that capture
  // the fixture see the new pair, while copies made earlier still refer to the old round.
  void Begin(int victim = kMole) {
    Reset();
    hero = AddHero();
    mole = AddDummy(kCentre + 150, victim);
  }

  /// Walks right until he has somebody, or is past them.
  bool WalkIn() {
    Inputs().ProcessInput(InputId::Right, ENUM_INPUT_TOUCH_TYPE::Began);
    const bool holds = StepUntil([&] { return hero.State() == StateName::kGrabAttack; }, 1);
    // The key is released even if nobody was caught, so that the walk does not run on into the
    // test. The result is taken beforehand because the extra step may already change the hero's
    // state.
    Inputs().ProcessInput(InputId::Right, ENUM_INPUT_TOUCH_TYPE::Ended);
    Step();
    return holds;
  }

  Fighter hero;
  Fighter mole;
};

TEST_F(Grab, HoldsForASecondAndThenHasToCool) {
  ASSERT_TRUE(WalkIn());
  EXPECT_EQ(mole.State(), StateName::kGrabDamage);
  // He has walked on for two frames since the mole was put in front of him.
  EXPECT_NEAR(mole.X(), hero.X() + 25, 8);
  mole.Hit(hero, kJab);
  EXPECT_EQ(hero.HealthLost(), 0);

  // The two waits bracket the second: at 0.9 he is still holding, at 1.1 both are free.
  StepSeconds(0.9);
  EXPECT_FALSE(hero.IsFree());
  StepSeconds(0.2);
  EXPECT_TRUE(hero.IsFree());
  EXPECT_TRUE(mole.IsFree());
  EXPECT_EQ(hero.Status().GetDefenceType(), DefenceType::None);

  // No key is pressed from here on. He is free at 2.4 seconds after the catch and holds the mole
  // again by 2.7, so standing in reach is enough once the cooling is over.
  StepSeconds(1.3);
  EXPECT_TRUE(hero.IsFree());
  StepSeconds(0.3);
  EXPECT_EQ(hero.State(), StateName::kGrabAttack);
}

TEST_F(Grab, TheVictimIsSwungRoundAndThrownIntoHisFriends) {
  ASSERT_TRUE(WalkIn());
  const Fighter bystander = AddDummy(hero.X() - 260);
  Press(InputId::Left);
  EXPECT_NEAR(mole.X(), hero.X() - 30, 1);
  EXPECT_FALSE(mole.Body().flipX);

  Press(InputId::Attack);
  EXPECT_EQ(mole.Anim(), "pain_grab_up");
  EXPECT_EQ(Watch(hero), (Names{"throw_grab_up", "throw_fly"}));
  EXPECT_GT(mole.HealthLost(), 0);
  Watch(mole);
  EXPECT_LT(mole.X(), hero.X() - 200);
  EXPECT_GT(bystander.HealthLost(), 0);
}

TEST_F(Grab, NobodyIsPutThroughTheWallThatTheHeroLeansOn) {
  for (const auto& [wall, towards] : {std::pair(0.0f, InputId::Left), std::pair(kWidth, InputId::Right)}) {
    // Plus or minus one points away from the wall, so one set of checks serves both sides. At the
    // right wall the hero stands at kWidth - 17, and a mole at kWidth - 40 gives (-40) * (-1) =
    // 40, which is inside.
    const float inwards = towards == InputId::Left ? 1 : -1;
    Reset();
    hero = AddHero(wall + 17 * inwards);
    mole = AddDummy(wall + 300 * inwards);
    // The mole is 283 units away, so the grab is started by hand. Swung to the wall side at the
    // usual 30 units from the hero, he would be at 17 - 30 = -13, outside the stage.
    StartGrab(*hero.object, *mole.object);
    Step(2);
    Press(towards);
    Press(InputId::Attack);
    StepSeconds(4);
    EXPECT_GT(mole.HealthLost(), 0);
    EXPECT_GT((mole.X() - wall) * inwards, 0);
    EXPECT_TRUE(mole.Body().grounded);
  }
}

TEST_F(Grab, SparesFliersBossesAndThePupilWhoHasNotLearntIt) {
  const auto canGrab = [&](int key, const std::function<void()>& prepare) {
    Begin(key);
    // Runs after Begin, because the boss case needs the id of the mole that Begin has just made.
    prepare();
    return WalkIn();
  };
  EXPECT_FALSE(canGrab(1041, [] {}));
  EXPECT_FALSE(canGrab(kMole, [&] { Levels().SetBossId(mole.Id()); }));
  EXPECT_FALSE(canGrab(kMole, [] { PlayerRecord().EnableHitObject = false; }));
}

TEST_F(Grab, AVictimKilledInTheHoldStaysDead) {
  for (const bool throws : {false, true}) {
    Begin();
    ASSERT_TRUE(WalkIn());
    mole.Status().SetHealth(1);
    AddDummy(300, kMole, Team::Player).Hit(mole, kJab);
    if (throws) Press(InputId::Attack);
    EXPECT_TRUE(StepUntil([&] { return !mole.object->IsActive(); }));
  }
}

TEST_F(Grab, AVictimKnockedOutOfTheHoldIsNeitherLiftedNorThrown) {
  ASSERT_TRUE(WalkIn());
  AddDummy(300, kMole, Team::Player).Hit(mole, kJab);
  // Read after the jab, so that the final comparison shows damage from the lift or the throw
  // alone.
  const int lost = mole.HealthLost();
  Step(2);
  Press(InputId::Attack);
  Watch(hero);
  EXPECT_EQ(mole.HealthLost(), lost);
}

TEST_F(Grab, NobodyIsLeftFrozen) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"armour shrugs off the throw",
       [&] {
         mole.Cast(kSuperArmorSpell);
         Press(InputId::Attack);
       }},
      {"the stage is won during the lift",
       [&] {
         Press(InputId::Attack);
         hero.ChangeState(StateName::kWin);
       }},
      {"the grabber leaves the game",
       [&] { BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(hero.object); }},
  };
  for (const auto& [name, end] : endings) {
    Begin();
    ASSERT_TRUE(WalkIn());
    end();
    EXPECT_TRUE(StepUntil([&] { return mole.IsFree(); }, 1)) << name;
  }
}

TEST_F(Grab, AGrabberWhoNeverTakesHoldHoldsNobody) {
  StartGrab(*hero.object, *mole.object);
  // The hit lands before the first step, so the hero is knocked into his damage state before the
  // grab can take hold.
  mole.Hit(hero, kJab);
  Step(3);
  EXPECT_EQ(hero.State(), StateName::kDamage);
  EXPECT_TRUE(mole.IsFree());

  Begin();
  hero.ChangeState("Dodge");
  StartGrab(*hero.object, *mole.object);
  Step();
  EXPECT_TRUE(mole.IsFree());
}

}  // namespace
