#pragma once

#include "action/data/action_ids.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/util/string.h"

namespace Engine {
class Sprite;
}
namespace Game {
class GameObject;
}

/// Small tools that the actor runtime and the game share. Those for pictures are in sprite_effects.h.
namespace ActionUtil {

// From a frame's picture (pixels from the top left corner, y downwards) to the actor (from the sprite's anchor, y
// upwards, mirrored when the sprite is flipped). The sprite's scale is left to the caller.
/// Takes (x, y, width, height) and gives (left, top, right, bottom).
Math::float4 GetCurrentCollBox(const Engine::Sprite* sprite, const Math::float4& box);
Math::float3 GetCurrentCollPoint(const Engine::Sprite* sprite, const Math::float3& point);

// The common messages, in one call each.
/// Sends nothing to an object that faces that way already.
void SendMsgNotifyFlipX(Game::GameObject* object, bool flipX);
/// The pictures are loaded as they are first shown.
void SendMsgSetAnimData(Game::GameObject* object, SpriteDataType dataType, const Util::String& dataName,
                        bool useCamera = true, const Util::String& typeName = {});
void SendMsgPlayAnim(Game::GameObject* object, const Util::String& animName, bool restart = true);
void SendMsgChangeState(Game::GameObject* object, const Util::String& stateName);
/// Tells the stage's director of a named event, such as "grab".
void SendGameEvent(const Util::String& eventName);

/// Whether two objects stand within arm's reach of each other. False when either is gone.
bool IsAttackable(int idA, int idB);

/// An arc that leaves `start` at t = 0, is at `peak` at `peakTime` and is back at t = 1.
float VectorParabola(float t, float start, float peak, float peakTime);
Math::float3 VectorParabola(float t, const Math::float3& start, const Math::float3& peak, float peakTime);

}  // namespace ActionUtil
