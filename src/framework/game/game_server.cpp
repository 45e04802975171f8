/*
 * Passes start, stop, frame, load and save on to the attached feature units, and keeps the open
 * and started flags.
 */
#include "framework/game/game_server.h"

PUMO_REGISTER(Game::GameServer);

namespace Game {

bool GameServer::Open() {
  m_open = true;
  return true;
}

void GameServer::Close() {
  while (FeatureUnit* unit = m_units.First()) RemoveGameFeature(unit);
  m_open = false;
}

bool GameServer::Start() {
  m_units.Call(&FeatureUnit::OnStart);
  // Set last, so an object attached before the object manager's start pass is started by that pass
  // alone.
  m_started = true;
  return true;
}

void GameServer::Stop() {
  m_units.Call(&FeatureUnit::OnEnd);
  m_started = false;
}

void GameServer::OnFrame() {
  m_units.CallInPasses({&FeatureUnit::OnBeginFrame, &FeatureUnit::OnFrame, &FeatureUnit::OnEndFrame});
}

void GameServer::NotifyGameLoad() { m_units.Call(&FeatureUnit::OnLoad); }

void GameServer::NotifyGameSave() { m_units.Call(&FeatureUnit::OnSave); }

void GameServer::AttachGameFeature(const SmartPtr<FeatureUnit>& unit) {
  // Until this returns, the unit gets no frame calls and IsFeatureAttached does not find it.
  unit->OnActivate();
  m_units.Add(unit);
}

void GameServer::RemoveGameFeature(const SmartPtr<FeatureUnit>& unit) {
  if (!m_units.Contains(unit.Get())) return;
  // Off the list first, so no call from the server reaches a deactivated unit.
  m_units.Remove(unit.Get());
  unit->OnDeactivate();
}

bool GameServer::IsFeatureAttached(std::string_view className) const {
  const auto isNamed = [className](const FeatureUnit& unit) { return unit.GetClassName() == className; };
  return m_units.FindIf(isNamed) != nullptr;
}

}  // namespace Game
