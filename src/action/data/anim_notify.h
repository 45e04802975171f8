#pragma once

#include "action/data/action_ids.h"
#include "framework/core/ref_count.h"
#include "framework/math/float2.h"
#include "framework/math/float4.h"
#include "framework/util/string.h"

class tFrameInfo;
namespace Game {
class GameObject;
}

/// Something that happens at one moment of an animation. Sprite files name each by its class, so the classes below are
/// all that an animation can do. A notify is shared by every actor that plays it, and keeps no state.
class tAnimNotify : public Core::RefCount {
  PUMO_CLASS(tAnimNotify, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// `object` plays the animation and shows `frame`.
  virtual void Notify(Game::GameObject* /*object*/, const tFrameInfo* /*frame*/) const {}
  /// `other` is of the same class.
  virtual void CopyFrom(const tAnimNotify* other) { Time = other->Time; }

  float GetSeconds() const { return static_cast<float>(Time) / 100; }

  int Time = 0;  ///< Hundredths of a second of animation time from the start.
};

/// Gives a kind of notify its copying.
template <class Kind>
class AnimNotifyOf : public tAnimNotify {
 public:
  void CopyFrom(const tAnimNotify* other) override {
    if (const auto* same = dynamic_cast<const Kind*>(other)) static_cast<Kind&>(*this) = *same;
  }
};

/// Opens or closes the window in which the player's next input may cut the action short.
class tAnimNotify_SetActionCancel : public AnimNotifyOf<tAnimNotify_SetActionCancel> {
  PUMO_CLASS(tAnimNotify_SetActionCancel, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  bool IsEnabled = false;
};

/// Lets the attack hit again those it has already hit.
class tAnimNotify_ResetAttackedActor : public AnimNotifyOf<tAnimNotify_ResetAttackedActor> {
  PUMO_CLASS(tAnimNotify_ResetAttackedActor, tAnimNotify);

 public:
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;
};

/// Chooses the attack definition of the hits that follow.
class tAnimNotify_ChangeAttackInfoIndex : public AnimNotifyOf<tAnimNotify_ChangeAttackInfoIndex> {
  PUMO_CLASS(tAnimNotify_ChangeAttackInfoIndex, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  int ChangeAttackInfoIndex = kNoAttack;
};

/// Launches a projectile from a point of the picture.
class tAnimNotify_SpawnProjectile : public AnimNotifyOf<tAnimNotify_SpawnProjectile> {
  PUMO_CLASS(tAnimNotify_SpawnProjectile, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  Math::float2 Position;  ///< Pixels from the picture's top left corner.
  Util::String ProjType;
};

/// Part of the file format, but without effect: attack boxes belong to frames.
class tAnimNotify_SetAttackBox : public AnimNotifyOf<tAnimNotify_SetAttackBox> {
  PUMO_CLASS(tAnimNotify_SetAttackBox, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Math::float4 AttackBox;
  float LastTime = 0.1f;
};

/// No character moves backwards faster than this, in pixels a second.
inline constexpr float kFastestRetreat = -500;

/// Pushes the actor along its facing.
class tAnimNotify_Move : public AnimNotifyOf<tAnimNotify_Move> {
  PUMO_CLASS(tAnimNotify_Move, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  float MoveForce = 0;  ///< The speed at the start, in pixels per second, and the most that it reaches.
  float Reduction = 0;  ///< The change of speed per second: negative to slow down.
};

/// Hits do not interrupt the actor until the animation ends.
class tAnimNotify_SetSuperArmor : public AnimNotifyOf<tAnimNotify_SetSuperArmor> {
  PUMO_CLASS(tAnimNotify_SetSuperArmor, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  bool Enable = false;  ///< Not consulted.
};

/// Hits on the actor are cancelled until the animation ends.
class tAnimNotify_SetIndestructible : public AnimNotifyOf<tAnimNotify_SetIndestructible> {
  PUMO_CLASS(tAnimNotify_SetIndestructible, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  bool Enable = false;  ///< Not consulted.
};

/// Plays a sound effect at the actor.
class tAnimNotify_PlaySound : public AnimNotifyOf<tAnimNotify_PlaySound> {
  PUMO_CLASS(tAnimNotify_PlaySound, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  Util::String SoundName;
};

/// Tells the stage's director of a named event.
class tAnimNotify_SetGameEvent : public AnimNotifyOf<tAnimNotify_SetGameEvent> {
  PUMO_CLASS(tAnimNotify_SetGameEvent, tAnimNotify);

 public:
  static void DefineProperties(Property::PropertyData& table);
  void Notify(Game::GameObject* object, const tFrameInfo* frame) const override;

  Util::String EventName;
};
