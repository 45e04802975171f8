/*
 * Plays one effect animation for a game object. A start message supplies the name and loop count,
 * creates the player and adds it to the level; the frame callback then moves it with the owner and
 * removes the object after the last loop. Deactivation takes the player off the screen, so it does
 * not outlast its object.
 */
#include "qv_code/qv_util/qv_cmp_ss_effect.h"

#include "action/runtime/managers/level_manager.h"
#include "action/runtime/world/action_world.h"
#include "action/runtime/world/draw_order.h"
#include "qv_code/qv_game/data/effect_data.h"

PUMO_REGISTER(qvCmpSSEffect);

void qvCmpSSEffect::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpSSEffect::OnStartRequest>();
}

void qvCmpSSEffect::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void qvCmpSSEffect::OnDeactivate() {
  RemovePlayer();
  Super::OnDeactivate();
}

void qvCmpSSEffect::OnStartRequest(const ActionGame::NotifyStartCmp& message) {
  Util::String name;
  m_loopCount = Engine::EffectPlayer::kEndless;
  for (const Util::Variant& arg : message.args) {
    if (arg.GetName() == "name") name = arg.GetString();
    if (arg.GetName() == "loop") m_loopCount = arg.GetInt();
  }
  // A second start replaces the running player instead of adding another.
  RemovePlayer();
  if (name.IsEmpty()) return RemoveSelf();

  m_player = Engine::EffectPlayer::create();
  m_player->setData(Effects::kDataKey);
  m_player->play(name);
  m_player->setLoop(m_loopCount);
  PlaceOn(Self().GetOwner() ? *Self().GetOwner() : Self());
  LevelManager::Instance()->AddChild(m_player, DrawOrder::kEffect);
}

void qvCmpSSEffect::OnFrame() {
  if (!m_player) return;
  // Once the owner is gone or inactive, the effect stays where it was last placed.
  if (const Game::GameObject* owner = Self().GetOwner(); owner && owner->IsActive()) PlaceOn(*owner);
  if (m_loopCount != Engine::EffectPlayer::kEndless && m_player->getLoopCount() == m_loopCount) RemoveSelf();
}

void qvCmpSSEffect::PlaceOn(const Game::GameObject& object) {
  Math::float3 point = object.GetState().position;
  if (const ActionGameCamera* camera = ActionWorld::Camera()) point = camera->WorldToScreen(point);
  // Height is drawn as extra y, so a point at y 10 and z 5 lands at 15.
  m_player->setPosition(point.x, point.y + point.z);
}

void qvCmpSSEffect::RemovePlayer() {
  if (m_player) m_player->removeFromParent();
  m_player = nullptr;
}
