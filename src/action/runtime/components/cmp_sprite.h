#pragma once

#include <optional>

#include "action/messages/sprite_messages.h"
#include "action/runtime/components/cmp_base.h"
#include "framework/util/string.h"
#include "platform/engine/sprite.h"

/// An object's visible body: one sprite in the scene, which follows the object at the end of every frame.
class CmpSprite : public CmpBase {
  PUMO_CLASS(CmpSprite, CmpBase);

 public:
  static void DefineProperties(Property::PropertyData& table);

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnEndFrame() override;

  /// Turns both the object and its picture.
  void SetFlipX(bool flipX);
  /// Null while the component is not active, and when its picture could not be loaded.
  Engine::Sprite* GetSprite() const { return m_sprite; }

  Util::String SpriteName;    ///< The picture, which may start with an assign; empty for none.
  bool UseWorldCoord = true;  ///< The sprite is placed through the stage camera.

 protected:
  virtual void OnFlipX(const ActionGame::NotifyFlipX& message);
  virtual void OnSetAlpha(const ActionGame::SetAlpha& message);

  /// Without it the sprite stays on the ground line while the object is in the air.
  bool m_drawsAtHeight = true;
  /// Takes the place of the object's own draw order.
  std::optional<int> m_fixedDrawOrder;

 private:
  void OnSpriteAction(const ActionGame::NotifySpriteAction& message);
  void OnSetRotate(const ActionGame::SetRotate& message);
  void OnSetNode(const ActionGame::SetNode& message);
  void OnSetColor(const ActionGame::SetColor& message);

  Math::float2 GetScreenPosition() const;

  Engine::RefPtr<Engine::Sprite> m_sprite;
  // It starts at 0 although the sprite starts in front, so an object that never sets a draw order stays in front.
  int m_appliedDrawOrder = 0;
};
