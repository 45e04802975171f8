/*
 * Puts computer-controlled fighters on a flat test stage and watches how their state machine and
 * memory change as time is stepped. The tests place fighters at chosen distances, wait for a state
 * or record how far a fighter wanders, and compare with the expected ranges and delays. Chance is
 * handled by tolerances or, where the choice itself is tested, by scripted draws.
 */
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/world/action_world.h"
#include "action/support/scripted_draws.h"
#include "qv_code/qv_game/gameplay/ai/ai_states.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/support/dojo.h"

namespace {

using Testing::Fighter;

constexpr int kMonkey = 1051;  // Kicks from 150, and throws from 600.
constexpr int kAICombo = 100;
constexpr int kShoot = 101;

struct AI : Testing::DojoTest {
  template <class State>
  static bool IsIn(const Fighter& fighter) {
    return fighter.AI().GetStateMachine().IsInState<State>();
  }

  template <class State>
  bool Await(const Fighter& fighter, double seconds = 10) {
    // Steps the game until the state is entered and gives false if the time runs out first, so it
    // can also show that something does not happen yet.
    return StepUntil([&] { return IsIn<State>(fighter); }, seconds);
  }

  /// The leftmost and the rightmost that it gets in that time.
  std::pair<float, float> Roam(const Fighter& fighter, double seconds) {
    std::pair range{fighter.X(), fighter.X()};
    StepUntil(
        [&] {
          range = {std::min(range.first, fighter.X()), std::max(range.second, fighter.X())};
          // Reports "not yet" at each step so that the full time passes; the condition is used
          // just to record the position.
          return false;
        },
        seconds);
    return range;
  }
};

TEST_F(AI, FindsChasesAndAttacksTheHeroAndThenRests) {
  const Fighter hero = AddHero();
  const Fighter mole = AddMonster(kMole, kCentre - 400);
  ASSERT_TRUE(Await<AIStateChase>(mole));
  ActionGame::GetTarget target;
  mole.object->SendMsg(target);
  EXPECT_EQ(target.targetId, hero.Id());

  ASSERT_TRUE(Await<AIStateAttack>(mole));
  EXPECT_NEAR(hero.X() - mole.X(), 145, 5);
  ASSERT_TRUE(Await<AIStateIdle>(mole));
  EXPECT_GT(hero.HealthLost(), 0);
  const float restStart = ActionWorld::Time();
  ASSERT_TRUE(StepUntil([&] { return !IsIn<AIStateIdle>(mole); }));
  // The rest varies, so anything from 0.47 to 1.03 seconds is accepted.
  EXPECT_NEAR(ActionWorld::Time() - restStart, 0.75, 0.28);
}

TEST_F(AI, PacesWithoutATargetAndKeepsOffTheMapsEnds) {
  // The hero stands too far away to be noticed, which leaves the mole strolling.
  AddHero(2800);
  const auto [left, right] = Roam(AddMonster(kMole, kCentre), 10);
  EXPECT_NEAR(left, kCentre, 10);
  // A stroll covers 250 and then leads back to where it began.
  EXPECT_NEAR(right, kCentre + 250, 12);

  Reset();
  // A full stroll from here would end beyond the map; it is cut short 100 before the end.
  EXPECT_NEAR(Roam(AddMonster(kMole, kWidth - 150), 10).second, kWidth - 100, 10);
}

TEST_F(AI, ArrivesEvenWhenLongFramesCarryItOverThePoint) {
  const Fighter mole = AddMonster(kMole, kCentre);
  mole.AI().GetMemory().moveVelocity.x = 450;
  for (int frame = 0; frame < 50; ++frame) {
    host->stepOnce(100'000);
    // At this speed, fifty long frames in one direction would leave the bound, so staying within
    // it shows that the mole stops or turns at its points.
    ASSERT_NEAR(mole.X(), kCentre, 450);
  }
}

TEST_F(AI, TurnsBackAtAnObstacle) {
  // Stands inside the first stroll, which would lead to kCentre + 250.
  Spawner().CreateObstacle({kCentre + 150, kFloor + 16, 0}, "crates");
  const auto [left, right] = Roam(AddMonster(kMole, kCentre), 3);
  EXPECT_LT(right, kCentre + 150);
  // Having met the crates, the mole walks back past its starting point instead of pushing on.
  EXPECT_LT(left, kCentre - 50);
}

TEST_F(AI, GivesUpAChaseAfterThreeSeconds) {
  AddHero();
  const Fighter dummy = AddDummy(kCentre + 200);
  const float start = ActionWorld::Time();
  ASSERT_TRUE(Await<AIStateChase>(dummy));
  EXPECT_GT(ActionWorld::Time() - start, 1.5) << "without skills it hesitates";
  // The two waits bracket the limit: still chasing after 2.9 seconds, idle again by 3.1.
  EXPECT_FALSE(Await<AIStateIdle>(dummy, 2.9));
  EXPECT_TRUE(Await<AIStateIdle>(dummy, 0.2));
}

TEST_F(AI, BacksOffWhileItsSkillsCool) {
  AddHero();
  const Fighter monkey = AddMonster(kMonkey, kCentre + 300, kShoot);
  ASSERT_TRUE(Await<AIStateAttack>(monkey));
  ASSERT_TRUE(Await<AIStateMove>(monkey));
  // The monkey is to the right of the hero, so 250 further right leads away from him; the target
  // is read as soon as the move begins.
  EXPECT_EQ(monkey.AI().GetMemory().moveTargetX, monkey.X() + 250);
}

TEST_F(AI, TurnsOnWhoeverHitsItAndForgetsTheDead) {
  const Fighter mole = AddMonster(kMole, kCentre);
  // On the player's side but far off, so it is the hit and not sight that makes it a target.
  const Fighter sniper = AddDummy(2800, kMole, Team::Player);
  sniper.Hit(mole, kJab);
  EXPECT_EQ(mole.AI().GetMemory().targetId, sniper.Id());
  ASSERT_TRUE(Await<AIStateChase>(mole));
  EXPECT_TRUE(mole.IsFree());

  sniper.ChangeState(StateName::kDead);
  Step();
  // One step after the death the target is gone, so the mole does not chase a dead fighter.
  EXPECT_EQ(mole.AI().GetMemory().targetId, kNoObjectId);
}

TEST_F(AI, SeesInAStraightLineAndOnTheSideThatIsAskedFor) {
  const Fighter mole = AddDummy(kCentre);
  const Fighter ally = AddDummy(kCentre - 200);
  const Fighter hero = AddHero(kCentre + 100);
  // Raised so that height counts: the distance is the root of 100² + 250², about 269, which is
  // within 300 but not within 250, though along x it is just 100.
  hero.Body().position.z = 250;
  const qvCmpAIController& ai = mole.AI();
  EXPECT_EQ(ai.FindTarget(300, Allegiance::Opponents), hero.Id());
  EXPECT_EQ(ai.FindTarget(250, Allegiance::Opponents), kNoObjectId);
  // A side of -1 looks to the left, where the ally is and the hero is not.
  EXPECT_EQ(ai.FindTarget(300, Allegiance::Opponents, -1), kNoObjectId);
  EXPECT_EQ(ai.FindTarget(300, Allegiance::Allies, -1), ally.Id());
}

TEST_F(AI, DrawsAmongTheSkillsInRangeByTheirSlots) {
  const Fighter hero = AddHero();
  const Fighter monkey = AddMonster(kMonkey, 2800);
  const auto choose = [&](float distance, int draw) {
    // Fixes the random draw for as long as this call lasts.
    const Testing::ScriptedDraws dice({}, draw);
    hero.Body().position.x = monkey.X() - distance;
    const SkillChoice choice = monkey.AI().CheckSkill(*hero.object);
    return choice.skill ? choice.skill->get().GetStateName().Str() : "none";
  };
  // At 149 both skills reach, and the draw decides: up to 30 gives the throw, 31 the kick. At 151
  // the throw alone is left, and at 601 nothing is.
  EXPECT_EQ(choose(149, 30), "Shoot");
  EXPECT_EQ(choose(149, 31), "xjCmpSkillBaseAI");
  EXPECT_EQ(choose(151, 31), "Shoot");
  EXPECT_EQ(choose(601, 31), "none");

  // A skill meant for its own team cannot be used on the hero, so the kick drops out even at close
  // range.
  monkey.States().GetSkillInSlot(kAttackSkillSlot)->IsTargetToSameTeam = true;
  EXPECT_EQ(choose(149, 31), "Shoot");
  EXPECT_EQ(monkey.AI().GetMemory().sightRange, 1800);
}

TEST_F(AI, UsesAHelpingSkillOnAnAllyWithoutWakingFirst) {
  AddDummy(kCentre - 100);
  AddHero(kCentre + 140);
  const Fighter helper = AddMonster(kMole, kCentre, kAICombo);
  helper.States().GetSkillInSlot(kAttackSkillSlot)->IsTargetToSameTeam = true;
  // A tenth of a second leaves no time for the usual hesitation before the first action.
  ASSERT_TRUE(Await<AIStateAttack>(helper, 0.1));
  // The ally stands to the left and the hero to the right, so facing left shows whom the skill is
  // for.
  EXPECT_TRUE(helper.Body().flipX);
}

TEST_F(AI, AFlierBobsUnlessItIsHurt) {
  const Fighter bat = AddDummy(kCentre, 1041);
  StepSeconds(0.2);
  EXPECT_GT(bat.Body().hoverOffset.z, 10);
  AddHero(100).Hit(bat, kJab);
  StepSeconds(0.2);
  // The hit puts the bat back on its base height instead of leaving it at the last point of its
  // bobbing.
  EXPECT_EQ(bat.Body().hoverOffset.z, 0);
}

TEST_F(AI, AStateThatEndsBeforeTheFirstThoughtDoesNoHarm) {
  // With the stage stopped the mole is forced into another state before its controller has chosen
  // one; once play resumes it must still start to walk.
  Levels().StageStop();
  const Fighter mole{SpawnCharacter(kMole, Team::Enemy, {kCentre, kFloor + 16, 0})};
  Step();
  mole.ChangeState(StateName::kSpawn);
  Step();
  Levels().StagePlay();
  EXPECT_TRUE(Await<AIStateMove>(mole));
}

TEST_F(AI, TheCompanionKeepsToHerPostEvenAfterAHitHasTurnedHer) {
  const Fighter deru = AddMonster(kDeru, kCentre, kNoKey, Team::Player);
  EXPECT_EQ(deru.AI().GetMemory().sightRange, 300);
  EXPECT_FALSE(deru.AI().IsInvalidState(StateName::kSpawn));

  const Fighter sniper = AddDummy(2800);
  sniper.Hit(deru, kJab);
  // With the sniper dead she has no target left, and what remains is her strolling around the
  // post.
  sniper.ChangeState(StateName::kDead);
  const auto [left, right] = Roam(deru, 30);
  // She notices a bound only at the end of a stroll.
  EXPECT_NEAR(left, kCentre - 375, 125);
  EXPECT_NEAR(right, kCentre + 375, 125);
}

}  // namespace
