#pragma once

#include "framework/core/smart_ptr.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"
#include "framework/util/string.h"

class ActionGameCamera;
class ActionMap;
namespace Game {
class GameObject;
}
namespace Messaging {
class Message;
}

/// The stage as an actor sees it. An actor can outlive its stage, or be made without one, so each of these gives
/// nothing, or does nothing, when the manager behind it is not there.
namespace ActionWorld {

// Game time in seconds: slow motion is in it, an actor's hit-stop is not.
float FrameTime();
float Time();

/// Whether the fight is on. Until it is, and after it, nobody moves or hits.
bool IsRunning();
ActionMap* Map();
ActionGameCamera* Camera();
int PlayerId();
int BossId();

/// Null, without a report, for an object that has left the game.
Game::GameObject* FindObject(int uniqueId);
bool IsObstacle(int uniqueId);

/// To the level manager, and through it to the stage's director.
void SendToLevel(const SmartPtr<Messaging::Message>& message);

// An empty name is none.
void PlaySound(const Util::String& name);
void ShowEffect(const Util::String& name, const Math::float3& position, Team team);

}  // namespace ActionWorld
