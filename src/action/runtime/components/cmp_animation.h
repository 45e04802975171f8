#pragma once

#include <array>
#include <vector>

#include "action/data/sprite_info.h"
#include "action/messages/animation_messages.h"
#include "action/runtime/components/cmp_sprite.h"

/// Plays an actor's animations, one at a time. Each frame brings its own picture and boxes, which go to the collision
/// component; notifies fire as their times pass; and the end of an animation tells the states that an action is over.
class CmpAnimation : public CmpSprite {
  PUMO_CLASS(CmpAnimation, CmpSprite);

 public:
  static void DefineProperties(Property::PropertyData& table);

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  /// Plays an animation from its start. One that is missing or has no frames is reported, and changes nothing.
  void StartFrame(const Util::String& name);
  /// Moves on by one frame at the most, however long `dt` is.
  void UpdateAnimation(float dt);
  /// Shows the current frame and hands its boxes to the object.
  void UpdateFrame();

  const Util::String& GetAnimName() const { return m_animName; }

  Util::String ObjectName;  ///< Of the sprite definition.
  int CurrentFrame = 0;

 protected:
  void OnFlipX(const ActionGame::NotifyFlipX& message) override;
  void OnSetAlpha(const ActionGame::SetAlpha& message) override;

 private:
  void OnSetAnimData(const ActionGame::SetAnimData& message);
  void OnAnimStart(const ActionGame::AnimStart& message);
  void OnSetAnimDelay(const ActionGame::SetAnimDelay& message);
  void OnSpawnProjectile(const ActionGame::SpawnProjectile& message);
  void OnPlayFX(const ActionGame::NotifyPlayFX& message);

  // Playing.
  float ApplyAttackSpeed(float dt) const;
  const tFrameInfo* FindFrame() const;
  bool HasNotifyDueBy(float time) const;
  void FireNextNotify();
  void PassLastFrame();

  // Showing a frame.
  bool ShowPicture(const tFrameInfo& frame, float scale);
  const Util::String& GetPictureName(const tFrameInfo& frame);
  void SendBoxes(const tFrameInfo& frame, float scale);
  void UpdateAvatar(const tFrameInfo& frame, const Engine::Rect& bodyRect);
  void PlaceEffectPart(const tFrameInfo& frame, const Engine::Rect& bodyRect);

  void PreloadTextures();
  void OnLoadedTex(Engine::Texture* texture);

  const tObjectInfo* m_definition = nullptr;
  Util::String m_typeName;
  /// The names of the variant's pictures, each put together when it is first shown.
  Util::Map<const tFrameInfo*, Util::String> m_typePictures;
  std::vector<Engine::RefPtr<Engine::Texture>> m_preloaded;
  std::array<Engine::RefPtr<Engine::Sprite>, kAvatarPartCount> m_parts;

  const tAnimInfo* m_anim = nullptr;
  Util::String m_animName;
  float m_animTime = 0;
  float m_timeInFrame = 0;
  int m_nextNotify = 0;
  bool m_hasEnded = false;
};
