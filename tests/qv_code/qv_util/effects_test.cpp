/*
 * Checks when an effect in the stage ends: after its loops, at once without a name, or together
 * with the spell or the bearer it belongs to. Effects are either created directly through `Play`,
 * or come from a cast and are then looked up among the game's objects.
 */
#include "framework/game/game_object_manager.h"
#include "qv_code/qv_util/qv_cmp_ss_effect.h"
#include "qv_code/support/dojo.h"

namespace {

using Testing::Fighter;

struct StageEffects : Testing::DojoTest {
  // One loop plays the animation once and then removes the object; 0 repeats it without end.
  static SmartPtr<Game::GameObject> Play(const char* name, int loops, Game::GameObject* owner) {
    DataCreateEffect request;
    request.EffectName = name;
    request.LoopCount = loops;
    request.Owner = owner;
    request.Position = {kCentre, kFloor, 50};
    return Spawner().CreateSSEffect(request);
  }

  // The counted pointer keeps the player readable after its effect has left the stage.
  static Engine::RefPtr<Engine::EffectPlayer> PlayerOf(const Game::GameObject& effect) {
    return effect.FindGameComponent<qvCmpSSEffect>()->GetPlayer();
  }

  static Game::GameObject* FindEffect() {
    Game::GameObject* found = nullptr;
    BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject([&](Game::GameObject& object) {
      if (object.FindGameComponent<qvCmpSSEffect>()) found = &object;
    });
    return found;
  }
};

TEST_F(StageEffects, OneLeavesAfterItsLoopsAndOneWithoutANameAtOnce) {
  const auto once = Play("effect_get_bone/anim", 1, nullptr);
  const auto endless = Play("effect_get_bone/anim", 0, nullptr);
  const auto nameless = Play("", 0, nullptr);
  const auto player = PlayerOf(*once);
  // The third coordinate is a height above the ground: 128 + 50 puts the picture at 178.
  EXPECT_EQ(player->getPosition().y, kFloor + 50);
  Step(2);
  EXPECT_TRUE(once->IsActive());
  EXPECT_FALSE(nameless->IsActive());

  StepSeconds(3);
  EXPECT_FALSE(once->IsActive());
  EXPECT_EQ(player->getParent(), nullptr);
  EXPECT_TRUE(endless->IsActive());
}

TEST_F(StageEffects, OneFollowsItsOwnerUntilHeIsGone) {
  const Fighter mole = AddMonster(kMole, 400);
  const auto player = PlayerOf(*Play("effect_spell/speed", 0, mole.object));
  StepSeconds(1);
  // The mole has walked from 400 past 450, so an effect that merely stayed where it was created
  // would fail the next check.
  EXPECT_GT(mole.X(), 450);
  EXPECT_NEAR(player->getPosition().x, mole.X(), 4);

  BaseGameFeature::GameObjectManager::Instance()->RemoveGameObjectImmediate(mole.object);
  const float lastX = player->getPosition().x;
  // Moves the removed mole by hand; an effect that still followed him would jump to 0.
  mole.Body().position.x = 0;
  Step();
  EXPECT_EQ(player->getPosition().x, lastX);
}

TEST_F(StageEffects, ASpellShowsForAsLongAsItAndItsBearerLast) {
  const Fighter hero = AddHero();
  hero.Cast(kHealSpell);
  // The dojo's heal row names no effect, so none may appear.
  EXPECT_EQ(FindEffect(), nullptr);

  hero.Cast(kHasteSpell);
  // Haste lasts two seconds, so the effect is looked for at 1.9 and again at 2.1.
  StepSeconds(1.9);
  ASSERT_NE(FindEffect(), nullptr);
  EXPECT_EQ(FindEffect()->GetOwner(), hero.object.Get());
  StepSeconds(0.2);
  EXPECT_EQ(FindEffect(), nullptr);

  hero.Cast(kHasteSpell);
  BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(hero.object);
  // One frame is far short of the two seconds, so the effect ends here because of its bearer.
  Step();
  EXPECT_EQ(FindEffect(), nullptr);
}

}  // namespace
