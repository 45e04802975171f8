/*
 * Turns boxes and points of a frame's picture into the actor's own coordinates, wraps common
 * messages in single calls, tests whether two objects are close and computes arcs. The functions
 * keep no state: each message is filled in and sent at once, to one object or, for game events, to
 * the level. The box conversion goes through the point conversion, and both arcs share one
 * template.
 */
#include "action/data/action_util.h"

#include <cmath>

#include "action/messages/animation_messages.h"
#include "action/messages/sprite_messages.h"
#include "action/messages/stage_messages.h"
#include "action/messages/state_messages.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"
#include "platform/engine/sprite.h"

namespace ActionUtil {
namespace {

constexpr float kReachAlongStage = 50;
constexpr float kReachInDepth = 10;

// The distance from the peak grows with the square of the time from it. From 0 to a peak of 100 at
// 0.5, t = 0.25 gives 100 - 100 * 0.25 = 75. Neither division can meet zero, since t lies strictly
// between 0 and 1 by then.
template <class Value>
Value Parabola(float t, const Value& start, const Value& peak, float peakTime) {
  if (t <= 0 || t >= 1) return start;
  if (t == peakTime) return peak;
  const float fromPeak = t < peakTime ? 1 - t / peakTime : (t - peakTime) / (1 - peakTime);
  return peak + (start - peak) * (fromPeak * fromPeak);
}

}  // namespace

// With a picture of 100 by 100, anchor (50, 0) and box (10, 20, 30, 40), this gives (-40, 80, -10,
// 40), or (10, 80, 40, 40) when flipped. Bottom is the smaller number, as y now points up.
Math::float4 GetCurrentCollBox(const Engine::Sprite* sprite, const Math::float4& box) {
  const float width = box.z;
  const float height = box.w;
  // Flipping makes the box's right edge its left.
  const Math::float3 topLeft = GetCurrentCollPoint(sprite, {sprite->isFlippedX() ? box.x + width : box.x, box.y, 0});
  return {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y - height};
}

Math::float3 GetCurrentCollPoint(const Engine::Sprite* sprite, const Math::float3& point) {
  const auto size = sprite->getContentSize();
  const auto anchor = sprite->getAnchorPointInPoints();
  return {(sprite->isFlippedX() ? size.width - point.x : point.x) - anchor.x, size.height - point.y - anchor.y, 0};
}

void SendMsgNotifyFlipX(Game::GameObject* object, bool flipX) {
  if (object->GetState().flipX == flipX) return;
  ActionGame::NotifyFlipX message;
  message.flipX = flipX;
  object->SendMsg(message);
}

void SendMsgSetAnimData(Game::GameObject* object, SpriteDataType dataType, const Util::String& dataName, bool useCamera,
                        const Util::String& typeName) {
  ActionGame::SetAnimData message;
  message.dataType = dataType;
  message.dataName = dataName;
  message.typeName = typeName;
  message.useCamera = useCamera;
  message.preloadTextures = false;
  object->SendMsg(message);
}

void SendMsgPlayAnim(Game::GameObject* object, const Util::String& animName, bool restart) {
  ActionGame::AnimStart message;
  message.animName = animName;
  message.restart = restart;
  object->SendMsg(message);
}

void SendMsgChangeState(Game::GameObject* object, const Util::String& stateName) {
  ActionGame::ChangeState message;
  message.stateName = stateName;
  object->SendMsg(message);
}

void SendGameEvent(const Util::String& eventName) {
  ActionGame::NotifyGameEvent message;
  message.eventType = ActionGame::GameEventType::Named;
  message.eventName = eventName;
  ActionWorld::SendToLevel(message);
}

// Height (z) does not count, and the limits themselves are within reach: a gap of 50 in x and 10
// in y passes, 51 in x does not.
bool IsAttackable(int idA, int idB) {
  const Game::GameObject* a = ActionWorld::FindObject(idA);
  const Game::GameObject* b = ActionWorld::FindObject(idB);
  if (!a || !b) return false;
  const Math::float3 gap = b->GetState().position - a->GetState().position;
  return std::abs(gap.x) <= kReachAlongStage && std::abs(gap.y) <= kReachInDepth;
}

float VectorParabola(float t, float start, float peak, float peakTime) { return Parabola(t, start, peak, peakTime); }

Math::float3 VectorParabola(float t, const Math::float3& start, const Math::float3& peak, float peakTime) {
  return Parabola(t, start, peak, peakTime);
}

}  // namespace ActionUtil
