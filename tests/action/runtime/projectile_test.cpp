/*
 * Fires projectiles built from a blueprint and times how long they stay in the game, checking
 * their hits, endings and turning. Reload makes the next shot and its rules, a test changes them,
 * and Fire puts them on a new object, so a further shot needs another Reload first. Effects and a
 * dropped item, which the util manager makes, come at the end.
 */
#include "action/data/action_util.h"
#include "action/runtime/components/cmp_projectile.h"
#include "action/runtime/managers/util_manager.h"
#include "action/support/arena.h"
#include "framework/game/factory_manager.h"
#include "framework/game/game_object_manager.h"

namespace {

using Testing::Actor;

struct Projectiles : Testing::ArenaTest {
  Projectiles() { Reload(); }

  void Reload() {
    shot = CmpProjectile::Create();
    shot->LifeTime = 5;
    shot->MaxDamageCount = 1;
    shot->GroundEffect = "spark";
    rules = {.maxRange = 5000};
  }
  // Velocity x is forward speed: a shot to the left keeps it positive and is flipped by message.
  // Rules and component go on before the object enters the game, the animation after.
  Actor Fire(float x, Math::float3 velocity, bool left = false, Game::GameObject* owner = nullptr) {
    const Actor ball = BaseGameFeature::FactoryManager::Instance()->CreateGameObjectByType("projectile");
    ball->SetKind(ObjectKind::Projectile);
    ball->SetTeam(Team::Player);
    ball->SetOwner(owner);
    ball->GetState().position = {x, kFloor, 60};
    ball->GetState().velocity = ball->GetState().maxVelocity = velocity;
    shot->SetRules(rules);
    ball->AttachGameComponent(shot);
    Status(ball).CopyFromOwnerStatus(owner);
    BaseGameFeature::GameObjectManager::Instance()->AttachGameObject(ball);
    ActionUtil::SendMsgSetAnimData(ball, SpriteDataType::Object, "projectile");
    ActionUtil::SendMsgPlayAnim(ball, "ball");
    ActionUtil::SendMsgNotifyFlipX(ball, left);
    return ball;
  }
  float SecondsUntilGone(const Actor& object) {
    return StepUntil([&] { return !object->IsActive(); });
  }

  SmartPtr<CmpProjectile> shot;
  CmpProjectile::Rules rules;
};

// The shot starts on its shooter and belongs to the player's team, while shooter and target are
// both enemies. A plain blow of 10 becomes 20 with the shooter's 120 attack power, and the spell
// lasts one second in spite of its default of 9.
TEST_F(Projectiles, HitWithTheirShootersPowerAndCastTheirSpellForASecond) {
  const Actor shooter = AddFighter(300, Team::Enemy);
  const Actor target = AddFighter(500, Team::Enemy);
  Status(shooter).GetCurStatus().AttackPower = 120;
  rules.hitSpell = 1;
  SpellData(1).Status->MoveSpeed = -50;
  SpellData(1).DefaultSpellTime = 9;

  SecondsUntilGone(Fire(300, {400, 0, 0}, false, shooter));
  EXPECT_EQ(Status(shooter).GetHealth(), 100) << "never its shooter, whatever his team";
  EXPECT_EQ(Status(target).GetHealth(), 80);
  EXPECT_NEAR(StepUntil([&] { return Status(target).GetCurStatus().MoveSpeed == 0; }), 1, 0.04f);
}

TEST_F(Projectiles, HitAgainAfterTheirPauseUntilTheirHitsAreUsedUp) {
  const Actor target = AddFighter(500, Team::Enemy);
  shot->MaxDamageCount = 3;
  shot->ResetAttackTime = 0.5f;
  // Looped, so the 0.3 s pain animation does not run out in the 0.5 s between hits.
  AnimData("pain").Loop = true;
  // The hits come at 0, 0.5 and 1 s, and the third ends the shot: 100 - 3 * 10 = 70.
  EXPECT_NEAR(SecondsUntilGone(Fire(500, {})), 1, 0.06f);
  EXPECT_EQ(Status(target).GetHealth(), 70);
}

TEST_F(Projectiles, EndByTimeOrLandingWithAnEffectAndOtherwiseWithout) {
  struct Case {
    const char* end;
    float x;
    Math::float3 velocity;
    bool left = false;
    float lifeTime = 5, range = 5000;
    const char* effect = "spark";
    float seconds;
    int effects = 0;
  };
  // A range of 200 at 400 a second lasts 0.5 s. The two map ends take as long: from 250 back to
  // about 50, and from 1648 to about 1848, before the map stops at 2048.
  for (const Case& c : {Case{.end = "time", .x = 500, .velocity{100, 0, 0}, .lifeTime = 1, .seconds = 1, .effects = 1},
                        {.end = "no effect", .x = 500, .lifeTime = 1, .effect = "", .seconds = 1},
                        {.end = "landing", .x = 500, .velocity{100, 0, -1}, .seconds = 0.27f, .effects = 1},
                        {.end = "range", .x = 500, .velocity{400, 0, 0}, .range = 200, .seconds = 0.5f},
                        {.end = "left end", .x = 250, .velocity{400, 0, 0}, .left = true, .seconds = 0.5f},
                        {.end = "right end", .x = 2048 - 400, .velocity{400, 0, 0}, .seconds = 0.5f}}) {
    Reload();
    shot->LifeTime = c.lifeTime;
    shot->GroundEffect = c.effect;
    rules.maxRange = c.range;
    EXPECT_NEAR(SecondsUntilGone(Fire(c.x, c.velocity, c.left)), c.seconds, 0.05f) << c.end;
    EXPECT_EQ(CountObjects(ObjectKind::Effect), c.effects) << c.end;
    // Lets the spark, 0.3 s long, remove itself before the next case counts effects.
    StepSeconds(0.5f);
  }
  EXPECT_EQ(log.text(), "");
}

TEST_F(Projectiles, PointTheWayTheyFly) {
  for (const auto& [velocity, left, angle] :
       {std::tuple(Math::float3(100, 0, -100), false, 45), {{100, 0, -100}, true, -45}, {{0, 0, 100}, false, -90}}) {
    Reload();
    const Actor ball = Fire(500, velocity, left);
    // Runs the component alone rather than a whole frame, so the turn comes from the velocity as
    // given. Positive angles are clockwise: flying right and down gives 45.
    shot->OnFrame();
    EXPECT_NEAR(Animation(ball).GetSprite()->getRotation(), angle, 0.01f);
  }
}

TEST_F(Projectiles, EffectsEndWithTheirLifeTimeOrTheirAnimation) {
  UtilManager& util = *UtilManager::Instance();
  // Made first and asked last: with a looping animation and no lifetime it has to outlast the
  // other two.
  const Actor endless = util.CreateEffect({}, "glow", Team::Player);
  EXPECT_NEAR(SecondsUntilGone(util.CreateEffect({}, "glow", Team::Player, 0.5f)), 0.5f, 0.02f);
  EXPECT_NEAR(SecondsUntilGone(util.CreateEffect({}, "spark", Team::Player)), 0.3f, 0.06f);
  EXPECT_TRUE(endless->IsActive());
}

TEST_F(Projectiles, ADroppedItemFallsAndFindsWhoeverTouchesIt) {
  AddFighter(500, Team::Player, {new Testing::Spy<ActionGame::HitObject>("hero", journal)});
  const Actor bone = UtilManager::Instance()->CreateItem({510, kFloor, 300}, "bone", ItemType::Bone);
  EXPECT_EQ(std::tuple(bone->GetKind(), bone->GetTeam(), bone->GetState().drawOrder),
            std::tuple(ObjectKind::Item, Team::None, 200));
  // The item starts 300 up beside the hero, so a touch within 0.4 s would mean it was found in
  // mid-air.
  EXPECT_GT(StepUntil([&] { return !journal.empty(); }), 0.4f);
}

}  // namespace
