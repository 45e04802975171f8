/*
 * Gives an object one sprite for as long as it is active. Activation creates the sprite and hangs
 * it in the level, the end of each frame places it from the object's state, and deactivation takes
 * it out again. Messages change its look in between, and have no effect on the picture while there
 * is no sprite.
 */
#include "action/runtime/components/cmp_sprite.h"

#include <algorithm>

#include "action/runtime/managers/level_manager.h"
#include "action/runtime/world/action_world.h"
#include "action/runtime/world/draw_order.h"
#include "framework/io/uri.h"
#include "framework/property/property_data.h"
#include "platform/engine/actions.h"

PUMO_REGISTER_PERSISTENT(CmpSprite);

void CmpSprite::DefineProperties(Property::PropertyData& table) {
  table.Add("SpriteName", &CmpSprite::SpriteName);
  table.Add("UseWorldCoord", &CmpSprite::UseWorldCoord);
}

void CmpSprite::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpSprite::OnFlipX>();
  Accept<&CmpSprite::OnSpriteAction>();
  Accept<&CmpSprite::OnSetAlpha>();
  Accept<&CmpSprite::OnSetRotate>();
  Accept<&CmpSprite::OnSetNode>();
  Accept<&CmpSprite::OnSetColor>();
}

void CmpSprite::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::EndFrame);
}

void CmpSprite::OnActivate() {
  Super::OnActivate();
  // An empty name still makes a sprite, one without a picture, so the messages have something to
  // act on.
  m_sprite = SpriteName.IsEmpty() ? Engine::Sprite::create()
                                  : Engine::Sprite::create(IO::URI(SpriteName).GetHostAndLocalPath());
  LevelManager* level = LevelManager::Instance();
  if (m_sprite && level) level->AddChild(m_sprite, DrawOrder::kEffect);
}

void CmpSprite::OnDeactivate() {
  // The sprite leaves the scene while it can still be reached through the pointer.
  if (m_sprite) m_sprite->removeFromParent();
  m_sprite = nullptr;
  Super::OnDeactivate();
}

void CmpSprite::OnEndFrame() {
  if (!m_sprite) return;
  const GameObjectState& state = SelfState();
  const Math::float2 position = GetScreenPosition();
  // The offset is added after the camera's conversion, so it counts in screen units.
  m_sprite->setPosition(position.x + state.drawOffset.x, position.y + state.drawOffset.y);

  const int drawOrder = m_fixedDrawOrder.value_or(state.drawOrder);
  // The scene is told only of a change; an object that keeps its draw order costs one comparison a
  // frame.
  if (drawOrder == m_appliedDrawOrder) return;
  m_sprite->setLocalZOrder(drawOrder);
  m_appliedDrawOrder = drawOrder;
}

Math::float2 CmpSprite::GetScreenPosition() const {
  const GameObjectState& state = SelfState();
  const Math::float2 onGround(state.position.x, state.position.y);
  // Height is added to y: an object at (100, 20, 30) stands at (100, 20) and is drawn at (100,
  // 50).
  const Math::float2 atHeight(state.position.x, state.position.y + state.position.z);
  if (!UseWorldCoord) return m_drawsAtHeight ? atHeight : onGround;

  const ActionGameCamera* camera = ActionWorld::Camera();
  if (!camera) return onGround;
  // A grounded object counts with its height even when the sprite keeps to the ground line, so a
  // shadow rises with an actor that stands on something raised.
  return camera->WorldToScreenFloat2(m_drawsAtHeight || state.grounded ? atHeight : onGround);
}

void CmpSprite::SetFlipX(bool flipX) {
  // The object's direction is kept even without a sprite.
  SelfState().flipX = flipX;
  if (m_sprite) m_sprite->setFlippedX(flipX);
}

void CmpSprite::OnFlipX(const ActionGame::NotifyFlipX& message) { SetFlipX(message.flipX); }

void CmpSprite::OnSetAlpha(const ActionGame::SetAlpha& message) {
  // The clamp must come before the cast, as a float outside the byte's range has no defined
  // result. An alpha of -5 becomes 0.
  if (m_sprite) m_sprite->setOpacity(static_cast<uint8_t>(std::clamp<float>(message.alpha, 0, Engine::kOpaque)));
}

void CmpSprite::OnSpriteAction(const ActionGame::NotifySpriteAction& message) {
  if (!m_sprite) return;
  if (message.action == ActionGame::SpriteAction::Blink) {
    m_sprite->runAction(Engine::Blink::create(message.duration, message.blinks));
  } else if (message.action == ActionGame::SpriteAction::FadeOut) {
    m_sprite->runAction(Engine::FadeOut::create(message.duration));
  }
}

void CmpSprite::OnSetRotate(const ActionGame::SetRotate& message) {
  if (m_sprite) m_sprite->setRotation(message.angle);
}

void CmpSprite::OnSetNode(const ActionGame::SetNode& message) {
  if (m_sprite && message.node) message.node->addChild(m_sprite);
}

void CmpSprite::OnSetColor(const ActionGame::SetColor& message) {
  if (m_sprite) m_sprite->setColor({message.r, message.g, message.b});
}
