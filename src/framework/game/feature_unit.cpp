#include "framework/game/feature_unit.h"

namespace Game {

PUMO_REGISTER(FeatureUnit);

void FeatureUnit::OnActivate() { m_active = true; }

void FeatureUnit::OnDeactivate() {
  while (Manager* manager = m_managers.First()) FeatureUnit::RemoveManager(manager);
  m_active = false;
}

void FeatureUnit::OnLoad() { m_managers.Call(&Manager::OnLoad); }

void FeatureUnit::OnStart() {
  m_paused = false;
  m_pauseRequested = false;
  m_managers.Call(&Manager::OnStart);
}

void FeatureUnit::OnEnd() { m_managers.Call(&Manager::OnEnd); }

void FeatureUnit::OnSave() { m_managers.Call(&Manager::OnSave); }

void FeatureUnit::OnBeginFrame() {
  m_paused = m_pauseRequested;
  if (!m_paused) m_managers.Call(&Manager::OnBeginFrame);
}

void FeatureUnit::OnFrame() {
  if (!m_paused) m_managers.Call(&Manager::OnFrame);
}

void FeatureUnit::OnEndFrame() {
  if (!m_paused) m_managers.Call(&Manager::OnEndFrame);
}

void FeatureUnit::AttachManager(const SmartPtr<Manager>& manager) {
  manager->OnActivate();
  m_managers.Add(manager);
}

void FeatureUnit::RemoveManager(const SmartPtr<Manager>& manager) {
  if (!m_managers.Contains(manager.Get())) return;
  m_managers.Remove(manager.Get());
  manager->OnDeactivate();
}

}  // namespace Game
