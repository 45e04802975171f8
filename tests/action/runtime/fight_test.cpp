/*
 * Plays out fights between actors in a test arena and checks damage, states, knock-back, collision
 * and cleanup. A blow can be struck in two ways: Punch runs the attack state, so reach and timing
 * count, while Hit delivers it directly to a target. State changes are only requested by a call
 * and take effect in the actor's next update, which is why many tests step before they look.
 * Attack, spell and animation data are shared by the fighters and are changed in place.
 */
#include "action/data/action_util.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_box2d_collision.h"
#include "action/runtime/components/cmp_controller.h"
#include "action/runtime/states/cmp_state_damage.h"
#include "action/support/arena.h"
#include "framework/game/game_object_manager.h"
#include "framework/game/game_server.h"

namespace {

using namespace ActionGame;
using Testing::Actor;
using testing::ElementsAre;
using testing::IsEmpty;

struct Fight : Testing::ArenaTest {
  // Records the listed message kinds in the shared journal under the given name, so the order
  // between several actors can be compared.
  template <class... Kinds>
  SmartPtr<Game::GameComponent> SpyOn(const char* name) {
    return new Testing::Spy<Kinds...>(name, journal);
  }
  // Reads the loss from the status itself; with 100 health and the default attack, each plain hit
  // adds 10.
  static int HealthLost(const Actor& actor) { return Status(actor).GetMaxHealth() - Status(actor).GetHealth(); }
  static int ActionOf(const Actor& actor) { return States(actor).GetCurrentAction(); }
  static CmpController& Controller(const Actor& actor) { return *actor->FindGameComponent<CmpController>(); }

  void Punch(const Actor& actor) {
    States(actor).ChangeState(kAttack);
    // The requested attack begins in this step. Without it the state would still be the old one
    // and the wait below would end at once.
    Step();
    StepUntil([&] { return StateOf(actor) != kAttack; });
  }
};

TEST_F(Fight, OneWalksUpAndPunchesTheOtherToDeath) {
  tAttackInfo& punch = AttackData();
  punch.BaseDamage = 80;
  punch.Force = {-100, 0, 400};
  punch.AttackerFreezeTime = 0.1f;
  punch.TargetFreezeTime = 0.2f;
  punch.HitEffectNormal = "spark";
  const size_t emptyScene = scene->getChildren().size();
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(600, Team::Enemy);
  const GameObjectState& victim = foe->GetState();
  Status(hero).GetCurStatus().AttackPower = 60;
  Status(foe).GetCurStatus().DefencePower = 60;
  // Reads the health before the approach, so that it works for the second round too. It returns in
  // the step in which the blow lands.
  const auto walkUpAndStrike = [&] {
    const int health = Status(foe).GetHealth();
    hero->GetState().velocity.x = 200;
    Step(2);
    EXPECT_EQ(Animation(hero).GetAnimName(), "walk");
    StepUntil([&] { return Controller(hero).IsAttackable(foe->GetUniqueId()); });
    States(hero).ChangeState(kAttack);
    StepUntil([&] { return Status(foe).GetHealth() < health; });
  };

  walkUpAndStrike();
  // 80 * (1 + 60 / 120) = 120 by the attack power, halved to 60 by a defence of 60, which leaves
  // 40 of 100.
  EXPECT_EQ(Status(foe).GetHealth(), 40);
  EXPECT_TRUE(victim.flipX);
  EXPECT_EQ(CountObjects(ObjectKind::Effect), 1);

  Step();
  const Math::float3 held = victim.position;
  EXPECT_NEAR(StepUntil([&] { return hero->GetFrameTime() > 0; }), 0.1f, 2 * FrameTime());
  // Both freezes began together, so after the attacker's 0.1 s the target has only 0.1 s of its
  // 0.2 s left.
  EXPECT_NEAR(StepUntil([&] { return victim.position != held; }), 0.1f, 2 * FrameTime());
  EXPECT_EQ(Animation(foe).GetAnimName(), "pain_air");

  StepUntil([&] { return ActionOf(foe) == CmpStateDamage::kFalling; });
  // The fall begins at the top of the arc, v * v / (2 * g) above the start: 160000 / 2800, about
  // 57.
  EXPECT_NEAR(victim.position.z, held.z + 400 * 400 / (2 * 1400.0f), 5);
  // The force of -100 acts along the victim's facing. It was turned towards the hero, so backwards
  // for it means to the right.
  EXPECT_GT(victim.position.x, held.x + 20);
  StepUntil([&] { return ActionOf(foe) == CmpStateDamage::kLying; });
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound:fx_battle_hit_wall"), 2);
  EXPECT_NEAR(StepUntil([&] { return StateOf(foe) == "StateRise"; }), 0.8f, 3 * FrameTime());
  StepUntil([&] { return StateOf(foe) == "StateMove"; });
  EXPECT_NEAR(victim.position.y, kFloor, 1);

  walkUpAndStrike();
  // The second blow of 60 meets 40 health, and the rest is cut off at 0.
  EXPECT_EQ(Status(foe).GetHealth(), 0);
  StepUntil([&] { return StateOf(foe) == "StateDead"; });
  EXPECT_THAT(std::vector(journal.end() - 2, journal.end()), ElementsAre("level:NotifyDead", "scene:NotifyDead"));

  // Holds the sprite beyond the life of its actor, so that its opacity and its reference count can
  // still be read.
  const Engine::RefPtr<Engine::Sprite> sprite = Animation(foe).GetSprite();
  std::vector<int> blinks{sprite->getOpacity()};
  const float blinking = StepUntil([&] {
    if (sprite->getOpacity() != blinks.back()) blinks.push_back(sprite->getOpacity());
    return !foe->IsActive();
  });
  EXPECT_NEAR(blinking, 1, 2 * FrameTime());
  // The starting value and 20 changes within a second, so one change every 0.05 s.
  EXPECT_EQ(blinks.size(), 21u);
  EXPECT_EQ(blinks.back(), 128);

  BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(hero);
  Step(2);
  // Only the handles of this test may be left. A higher count would mean that a component, the
  // level or the scene still holds the dead fighter.
  EXPECT_EQ(foe->GetRefCount(), 1);
  EXPECT_EQ(sprite->getReferenceCount(), 1);
  EXPECT_EQ(scene->getChildren().size(), emptyScene);
  EXPECT_EQ(log.text(), "");
}

TEST_F(Fight, AHitRunsItsWholeRoadInsideOneCall) {
  AttackData().HitSound = "thud";
  AttackData().AttackerFreezeTime = AttackData().TargetFreezeTime = 0.1f;
  const Actor hero = AddFighter(300, Team::Player, {SpyOn<NotifyAttack, SetAnimDelay>("hero")});
  const Actor foe = AddFighter(400, Team::Enemy, {SpyOn<NotifyDamage, SetAnimDelay, NotifyFlipX, ChangeState>("foe")});
  UINotifyDamage shown;
  // Copies the message, since the reference is only good during the call.
  onSceneMessage = [&](const Messaging::Message& message) { shown = *message.As<UINotifyDamage>(); };

  Hit(hero, foe);
  // No step has run, so all of this happens within Hit. Attacker and target are told first, then
  // the damage is shown, and only after that come sound, freeze, turn and the request for a new
  // state.
  EXPECT_THAT(journal,
              ElementsAre("hero:NotifyAttack", "foe:NotifyDamage", "scene:UINotifyDamage", "level:UINotifyDamage",
                          "sound:thud", "hero:SetAnimDelay", "foe:SetAnimDelay", "foe:NotifyFlipX", "foe:ChangeState"));
  EXPECT_EQ(std::tuple(shown.uniqueId, shown.damage, shown.hp, shown.maxHp, shown.hpRatio),
            std::tuple(foe->GetUniqueId(), 10, 90, 100, 0.9f));
  EXPECT_EQ(StateOf(foe), "StateMove") << "the change waits for the target's own update";
}

TEST_F(Fight, DamageFollowsTheFormula) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy);
  Level().SetPlayerId(hero->GetUniqueId());
  Status(hero).SetLevel(7);
  struct Case {
    int base = 100;
    float attack = 0, defence = 0, rating = 0;
    int draw = 1000, foeLevel = CmpStatus::kNoLevel, damage;
  };
  // The results fit base * (1 + attack / 120) * 60 / (60 + defence), cut to a whole number: 10 *
  // 1.25 = 12.5 gives 12. The divisor does not go below 1, so a defence of -60 or -500 gives 100 *
  // 60 = 6000. A critical hit adds half. Each level above the foe adds a tenth, up to a half: 7
  // against 4 gives 130, 7 against 1 gives 150, and a lower level costs nothing.
  const Case cases[] = {
      {.damage = 100},
      {.defence = 60, .damage = 50},
      {.base = 10, .attack = 30, .damage = 12},
      {.defence = -60, .damage = 6000},
      {.defence = -500, .damage = 6000},
      {.draw = 0, .damage = 150},
      {.rating = 250, .draw = 250, .damage = 150},
      {.rating = 250, .draw = 251, .damage = 100},
      {.foeLevel = 4, .damage = 130},
      {.foeLevel = 1, .damage = 150},
      {.foeLevel = 9, .damage = 100},
  };
  tDamageCalcResult result;
  for (const Case& c : cases) {
    AttackData().BaseDamage = c.base;
    Status(hero).GetCurStatus().AttackPower = c.attack;
    Status(hero).GetCurStatus().CriticalStrikeRating = c.rating;
    Status(foe).GetCurStatus().DefencePower = c.defence;
    Status(foe).SetLevel(c.foeLevel);
    // Fixes the next random draw. A hit is critical when the draw is not above the rating, so a
    // draw of 0 succeeds even with a rating of 0.
    draws.Add({c.draw});
    ASSERT_TRUE(Status(hero).CalculateDamage(foe->GetUniqueId(), AttackData(), result));
    EXPECT_EQ(result.damage, c.damage) << "case " << &c - cases;
    EXPECT_EQ(result.critical, c.draw <= c.rating);
  }

  // A recovery time of 0 is raised to 0.05 s, as checked below.
  AttackData().HitRecoveryTime = 0;
  ASSERT_TRUE(Status(foe).CalculateDamage(hero->GetUniqueId(), AttackData(), result));
  EXPECT_EQ(result.damage, 100) << "only the player gains by his level";
  EXPECT_EQ(result.recoveryTime, 0.05f);
}

TEST_F(Fight, SkillRatesStrengthenOnlyTheirOwnSkill) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy);
  Punch(hero);
  EXPECT_EQ(HealthLost(foe), 0) << "out of reach";

  // Rates count in thousandths on top of the normal value: 500 turns 10 damage into 15. The wider
  // box brings the foe, 100 pixels away, within reach.
  SpellData(1).SkillStatus->AttackPowerRate = 500;
  SpellData(1).SkillStatus->AttackRectRate = 1000;
  Cast(hero, 1, 0, kAllSkillStates);
  Punch(hero);
  EXPECT_EQ(HealthLost(foe), 15);
  // Delivered after the attack state has ended, this blow gets no bonus and costs the plain 10.
  Hit(hero, foe);
  EXPECT_EQ(HealthLost(foe), 25);
}

TEST_F(Fight, AnAttackHitsEachOpponentOnceUntilANotifyResetsIt) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor near = AddFighter(330, Team::Enemy);
  // The limit lies between 69 and 71 pixels, which this fighter and the next one enclose.
  const Actor far = AddFighter(369, Team::Enemy);
  const Actor beyond = AddFighter(371, Team::Enemy);
  const Actor ally = AddFighter(340, Team::Player);
  const auto losses = [&] {
    return std::vector{HealthLost(near), HealthLost(far), HealthLost(beyond), HealthLost(ally)};
  };
  Punch(hero);
  EXPECT_THAT(losses(), ElementsAre(10, 10, 0, 0));

  const auto again = tAnimNotify_ResetAttackedActor::Create();
  // The reset falls into the middle of the swing, so the next punch lands twice and the loss goes
  // from 10 to 30.
  again->Time = 16;
  AnimData("attack").NotifyInfo.Append(again);
  BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(near);
  Step();
  Punch(hero);
  EXPECT_EQ(HealthLost(far), 30);

  // While the level is not running, a full swing does no damage.
  Level().SetRunning(false);
  Punch(hero);
  EXPECT_EQ(HealthLost(far), 30);
}

TEST_F(Fight, TheFirstAttackIdSticksEvenFromARejectedHit) {
  AttackData(2).BaseDamage = 25;
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy);
  // A blow against oneself is rejected, but it still fixes attack 2 for the attacker. The punch
  // that follows therefore costs 25 and not 10.
  Hit(hero, hero, 2);
  Hit(hero, foe, kPunch);
  EXPECT_EQ(HealthLost(foe), 25);

  // Sent with its default values, the message clears the remembered attack, and the next hit sets
  // its own.
  ChangeAttackInfo forget;
  hero->SendMsg(forget);
  Hit(hero, foe, kPunch);
  EXPECT_EQ(HealthLost(foe), 35);
}

TEST_F(Fight, SomeHitsDoNotCount) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy, {SpyOn<NotifyAttackCancel>("foe")});
  // Keeps the foe in its state when a blow lands, so that one attempt does not spoil the next.
  AttackData().HitActionType = HitAction::None;
  const auto lands = [&] {
    const int before = HealthLost(foe);
    Hit(hero, foe);
    return HealthLost(foe) > before;
  };

  Status(foe).SetDefenceType(DefenceType::Indestructible);
  EXPECT_FALSE(lands());
  EXPECT_THAT(journal, ElementsAre("foe:NotifyAttackCancel"));
  Status(foe).RemoveDefenceType(DefenceType::Indestructible);

  AttackData().ForceSetTeam = Team::Enemy;
  EXPECT_FALSE(lands());
  AttackData().ForceSetTeam = Team::None;

  foe->GetState().wallHit = true;
  EXPECT_FALSE(lands());
  // Stays on for the rest of the test. The refusals in the loop below thus come from the states
  // and not from wallHit.
  AttackData().CanHitGround = true;
  EXPECT_TRUE(lands());

  for (const auto& [actor, state] : {std::pair(foe, "StateDown"), {foe, "StateFall"}, {hero, "StateDamage"}}) {
    States(actor).ChangeState(state);
    Step();
    EXPECT_FALSE(lands()) << state;
    States(actor).ChangeState("StateMove");
    Step();
  }
  // Shows that nothing else was in the way: back in StateMove, both can fight again.
  EXPECT_TRUE(lands());
}

TEST_F(Fight, SuperArmourKeepsAFighterStandingUntilItDies) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy);
  Status(foe).SetDefenceType(DefenceType::SuperArmor);
  // The first hit takes 60 and the armour suppresses both the change of state and the turn. The
  // second would take 60 of the remaining 40 and kills, and then the armour no longer helps.
  AttackData().BaseDamage = 60;
  Hit(hero, foe);
  Step();
  EXPECT_EQ(std::tuple(HealthLost(foe), StateOf(foe), foe->GetState().flipX), std::tuple(60, "StateMove", false));

  Hit(hero, foe);
  Step();
  EXPECT_EQ(std::tuple(HealthLost(foe), StateOf(foe), foe->GetState().flipX), std::tuple(100, "StateDamage", true));
}

TEST_F(Fight, KnockBackDependsOnWeightAndOnDeath) {
  struct Case {
    Math::float3 force;
    float weight;
    int damage;
    Math::float3 velocity;
    const char* anim;
  };
  const Actor hero = AddFighter(300, Team::Player);
  // A weight of 140 halves the push and takes a quarter off the lift, and a weight of 0 leaves the
  // force whole. The killing blow has no force of its own, yet it throws the foe back at 500 and
  // up at 400 undiminished by its weight. Any lift selects pain_air.
  for (const Case& c : {Case{{-100, 0, 0}, 140, 1, {-50, 0, 0}, "pain"},
                        {{-100, 0, 0}, 0, 1, {-100, 0, 0}, "pain"},
                        {{-100, 0, 400}, 140, 1, {-50, 0, 300}, "pain_air"},
                        {{0, 0, 0}, 35, 100, {-500, 0, 400}, "pain_air"}}) {
    const Actor foe = AddFighter(400, Team::Enemy);
    Status(foe).GetCurStatus().Weight = c.weight;
    AttackData().Force = c.force;
    AttackData().BaseDamage = c.damage;
    Hit(hero, foe);
    // Carries out the pending change of state without letting time pass, so the velocity is still
    // the one the blow gave.
    States(foe).UpdateState(0);
    EXPECT_EQ(foe->GetState().velocity, c.velocity);
    EXPECT_EQ(Animation(foe).GetAnimName(), c.anim);
  }
}

TEST_F(Fight, ASecondHitJugglesOnlyOneWhoIsInTheAir) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy);
  const auto hitWithLift = [&](float lift) {
    // A lift of 0 staggers a fighter on the ground. After the lift of 1 has put it in the air, the
    // same blow makes it rise again.
    AttackData().Force.z = lift;
    Hit(hero, foe);
    Step(3);
    return ActionOf(foe);
  };
  EXPECT_EQ(hitWithLift(0), CmpStateDamage::kStagger);
  EXPECT_EQ(hitWithLift(0), CmpStateDamage::kStagger);
  // Two frames of the 0.3 s are already used by the three steps in hitWithLift. Counted from the
  // second hit, this shows that each hit starts the recovery anew.
  EXPECT_NEAR(StepUntil([&] { return StateOf(foe) == "StateMove"; }), 0.3f - 2 * FrameTime(), 1.5f * FrameTime());
  EXPECT_EQ(hitWithLift(1), CmpStateDamage::kRising);
  EXPECT_EQ(hitWithLift(0), CmpStateDamage::kRising);
}

TEST_F(Fight, ALethalHitBeatsAGrabThatIsAlreadyPending) {
  // A bare state with the grab's name and Urgent priority, enough to occupy the pending slot
  // before the lethal hit arrives.
  struct Grabbed : CmpStateBase {
    Grabbed() {
      m_stateName = StateName::kGrabDamage;
      m_priority = StatePriority::Urgent;
    }
  };
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(400, Team::Enemy, {new Grabbed});
  AttackData().BaseDamage = 100;
  ASSERT_TRUE(States(foe).ChangeState(StateName::kGrabDamage));
  Hit(hero, foe);
  Step();
  EXPECT_EQ(StateOf(foe), "StateDamage");
  // A dying fighter refuses to go back to moving, otherwise it would never reach its end.
  EXPECT_FALSE(States(foe).ChangeState("StateMove")) << "as when the grabber lets go";
  StepUntil([&] { return !foe->IsActive(); });
}

TEST_F(Fight, ABossIsGuardedWhenItRisesOrIsDrivenIntoAnObstacle) {
  SpellData(kBossRecoverySpell).EnableSuperArmor = true;
  SpellData(kBossRecoverySpell).DefaultSpellTime = 1;
  const Actor hero = AddFighter(300, Team::Player);
  const Actor boss = AddFighter(400, Team::Enemy);
  Level().SetBossId(boss->GetUniqueId());
  const auto isGuarded = [&] { return Status(boss).GetDefenceType() == DefenceType::SuperArmor; };

  AttackData().Force = {0, 0, 300};
  Hit(hero, boss);
  StepUntil(isGuarded);
  // The guard is already up while the rise is still pending, so there is no unguarded moment in
  // between.
  EXPECT_EQ(States(boss).GetPendingStateName(), "StateRise");

  AddObstacle(430);
  // Outlasts the spell's 1 s, so that a guard seen later must be a new one.
  StepSeconds(1.1f);
  EXPECT_FALSE(isGuarded()) << "standing next to one is not enough";
  Hit(hero, boss);
  Step();
  EXPECT_TRUE(isGuarded());
}

TEST_F(Fight, BodiesOfOpponentsThatTouchBothHearOfIt) {
  const Actor hero = AddFighter(300, Team::Player, {SpyOn<HitObject>("hero")});
  AddFighter(310, Team::Player, {SpyOn<HitObject>("ally")});
  const Actor foe = AddFighter(265, Team::Enemy, {SpyOn<HitObject>("foe")});
  Step();
  // A single step gives two reports to each of the pair. The ally stands closer to the hero but is
  // on the same team, so it hears nothing.
  EXPECT_THAT(journal, ElementsAre("foe:HitObject", "hero:HitObject", "hero:HitObject", "foe:HitObject"));

  journal.clear();
  // With its default values this switches the foe's collision off, and that silences the hero's
  // reports as well.
  SetUseCollision off;
  foe->SendMsg(off);
  Step();
  EXPECT_THAT(journal, IsEmpty());
}

// The push moves 12 pixels a step: 36 is the first distance beyond 30, and one more step makes 48.
TEST_F(Fight, AnAttackerStepsBackOutOfItsOpponentAsFarAsAWallAllows) {
  const auto stepBackFrom = [&](float x) {
    const Actor hero = AddFighter(x, Team::Player);
    AddFighter(x + 10, Team::Enemy);
    const auto* body = dynamic_cast<CmpBox2DCollision*>(hero->FindGameComponent("CmpBox2DCollision"));
    Controller(hero).CalcAutoAttackRange();
    States(hero).ChangeState(kAttack);  // Its first frame runs the collision a second time before the world steps.
    EXPECT_TRUE(body->IsBeingPushed());
    EXPECT_LT(StepUntil([&] { return !body->IsBeingPushed(); }), 0.2f);
    return hero->GetState().position.x;
  };
  // It notices a step late that it has passed its mark, 30 pixels back.
  EXPECT_NEAR(stepBackFrom(500), 500 - 4 * 12, 1);
  // 48 pixels back would lead to -13, beyond the wall, so the fighter is stopped at 16 and the
  // push must still end.
  EXPECT_NEAR(stepBackFrom(35), 16, 1);
}

TEST_F(Fight, FightersOutliveTheirStage) {
  const Actor hero = AddFighter(300, Team::Player);
  const Actor foe = AddFighter(330, Team::Enemy);
  // The stage stops while the fighters live on. Hits must still count, and a fighter added
  // afterwards must still get a sprite at its place.
  Game::GameServer::Instance()->Stop();
  const Actor late = AddFighter(500, Team::Enemy);
  Punch(hero);
  EXPECT_EQ(HealthLost(foe), 10);
  EXPECT_EQ(Animation(late).GetSprite()->getPositionX(), 500);
}

TEST(HitBox, TurnsByTwoCornersAnEdgeAndOverlapsStrictly) {
  // Turning by -90 takes (x, y) to (y, -x): (-10, 0) becomes (0, 10), the new left and top, and
  // (10, 40) becomes (40, -10), the new right and bottom.
  const HitBox turned = HitBox(-10, 40, 10, 0).Rotated(-90);
  EXPECT_LT((turned.AsFloat4() - Math::float4(0, 10, 40, -10)).length(), 1e-4f);
  // The sides are not sorted after a turn: at 180 degrees left becomes 10, although the box still
  // reaches from -10 to 10.
  EXPECT_NEAR(HitBox(-10, 40, 10, 0).Rotated(180).left, 10, 1e-4f);

  const HitBox box(0, 10, 10, 0);
  // A shared edge at x = 10 is no overlap, while a point on the corner is contained.
  EXPECT_FALSE(box.Overlaps({10, 10, 20, 0}));
  EXPECT_TRUE(box.Contains({10, 10}));
  // The middle of the common area: x from 6 to 10 gives 8, y from 2 to 10 gives 6.
  EXPECT_EQ(CmpCollision::GetIntersectionPoint(box, {6, 20, 30, 2}), Math::float3(8, 6, 0));
}

}  // namespace
