/*
 * Checks what an animation's notifies do to the actor that plays it. Most of them send a message,
 * so the fixture puts a listener for one kind of message on the actor, fires the notify and hands
 * back what was heard. The push is checked on the actor's state instead, and the game event on a
 * listener that stands in for the level manager.
 */
#include "action/data/anim_notify.h"

#include <gtest/gtest.h>

#include "action/data/sprite_info.h"
#include "action/messages/animation_messages.h"
#include "action/messages/collision_messages.h"
#include "action/messages/combat_messages.h"
#include "action/messages/stage_messages.h"
#include "action/messages/state_messages.h"
#include "action/messages/status_messages.h"
#include "action/runtime/managers/level_manager.h"
#include "action/support/listener.h"

namespace {

using Math::float3;

class AnimNotify : public testing::Test {
 protected:
  /// The one message that the notify sends to the actor.
  template <class Kind>
  Kind Sent(const tAnimNotify& notify) {
    // The listener is held here as well, so it can still be read after the actor has dropped its
    // components. Dropping them lets a test call this again without an earlier listener on the
    // actor.
    const SmartPtr<Testing::Listener<Kind>> listener = new Testing::Listener<Kind>;
    actor->AttachGameComponent(listener);
    actor->ActivateGameComponents();
    notify.Notify(actor, &frame);
    actor->CleanupGameComponents();
    EXPECT_EQ(listener->heard.size(), 1u) << notify.GetClassName();
    // Without a message the test has already failed; a default one lets it run on without reading
    // an empty list.
    return listener->heard.empty() ? Kind() : listener->heard[0];
  }

  SmartPtr<Game::GameObject> actor = Game::GameObject::Create();
  // Refers into the actor, so it must be declared after it.
  GameObjectState& state = actor->GetState();
  tFrameInfo frame;
};

TEST_F(AnimNotify, AProjectileStartsAtItsPointOfTheDrawnPicture) {
  frame.Offset = {50, 100};
  state.position = {400, 128, 5};
  state.scale = 2;
  tAnimNotify_SpawnProjectile notify;
  notify.Position = {80, 60};
  notify.ProjType = "bone";
  // The point is measured from the frame's offset and scaled: x is 400 + (80 - 50) * 2 = 460.
  // Picture y runs downwards, so the height is 5 + (100 - 60) * 2 = 85. Facing the other way, the
  // 60 is subtracted from 400 instead.
  EXPECT_EQ(Sent<ActionGame::SpawnProjectile>(notify).pos, float3(460, 128, 85));

  state.flipX = true;
  const auto message = Sent<ActionGame::SpawnProjectile>(notify);
  EXPECT_EQ(message.pos, float3(340, 128, 85));
  EXPECT_TRUE(message.flipX);
  EXPECT_EQ(message.owner, actor.Get());
  EXPECT_EQ(message.projName, "bone");
}

TEST_F(AnimNotify, DefencesLastForTheAnimationWhateverEnableSays) {
  const auto armour = Sent<ActionGame::AddSpell>(tAnimNotify_SetSuperArmor());
  // Each defence is a spell with a fixed index, 1001 or 1002, which ends with the animation.
  EXPECT_EQ(armour.spellIndex, 1001);
  EXPECT_TRUE(armour.endsWithAnim);
  EXPECT_EQ(armour.target, actor);
  EXPECT_EQ(Sent<ActionGame::AddSpell>(tAnimNotify_SetIndestructible()).spellIndex, 1002);
}

TEST_F(AnimNotify, TheSimpleKindsHandTheirValueToTheActor) {
  tAnimNotify_SetActionCancel cancel;
  cancel.IsEnabled = true;
  EXPECT_TRUE(Sent<ActionGame::NotifySetActionCancel>(cancel).enable);
  tAnimNotify_ChangeAttackInfoIndex attack;
  attack.ChangeAttackInfoIndex = 12;
  EXPECT_EQ(Sent<ActionGame::ChangeAttackInfo>(attack).attackIndex, 12);
  tAnimNotify_PlaySound sound;
  sound.SoundName = "bark";
  EXPECT_EQ(Sent<ActionGame::NotifyPlayFX>(sound).soundName, "bark");
  // There is no value to compare; the count inside Sent is the check.
  Sent<ActionGame::NotifyResetHitList>(tAnimNotify_ResetAttackedActor());
}

TEST_F(AnimNotify, APushLeavesTheFallAlone) {
  state.velocity = {10, 0, -80};
  tAnimNotify_Move push;
  push.MoveForce = 600;
  push.Reduction = -900;
  push.Notify(actor, &frame);
  // The push replaces the x speed of 10 instead of adding to it, and keeps the falling speed in z.
  EXPECT_EQ(state.velocity, float3(600, 0, -80));
  EXPECT_EQ(state.maxVelocity.x, 600);
  EXPECT_EQ(state.acceleration.x, -900);
}

TEST_F(AnimNotify, AGameEventGoesToTheLevelManagerIfThereIsOne) {
  tAnimNotify_SetGameEvent event;
  event.EventName = "time_delay_start";
  // With no level manager the event must simply be dropped. The count of one below also shows that
  // it was not kept for later.
  event.Notify(actor, &frame);

  Testing::Listener<ActionGame::NotifyGameEvent, LevelManager> level;
  event.Notify(actor, &frame);
  ASSERT_EQ(level.heard.size(), 1u);
  EXPECT_EQ(level.heard[0].eventType, ActionGame::GameEventType::Named);
  EXPECT_EQ(level.heard[0].eventName, "time_delay_start");
}

}  // namespace
