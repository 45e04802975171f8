/*
 * Reports an error for a frame hook that runs without an override, and passes a component's
 * enrolment on to the object that owns it.
 */
#include "framework/game/game_component.h"

#include "framework/game/game_object.h"
#include "framework/io/log.h"

PUMO_REGISTER(Game::GameComponent);

namespace Game {

void GameComponent::OnBeginFrame() { g_error("GameComponent::OnBeginFrame() called (callback setup error?)"); }

void GameComponent::OnEndFrame() { g_error("GameComponent::OnEndFrame() called (callback setup error?)"); }

void GameComponent::OnFrame() { g_error("GameComponent::OnFrame() called (callback setup error?)"); }

// Call it only while attached, since m_object is null otherwise.
void GameComponent::RegisterCallback(ENUM_CALLBACK_TYPE type) { m_object->RegisterGameComponentCallback(this, type); }

}  // namespace Game
