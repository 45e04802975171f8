#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/call_list.h"
#include "framework/game/manager.h"

namespace Game {

/// A group of managers that run and pause together. Every hook goes to them in the order in which they were attached.
class FeatureUnit : public Core::RefCount {
  PUMO_CLASS(FeatureUnit, Core::RefCount);

 public:
  virtual void OnActivate();
  /// Deactivates and removes every manager.
  virtual void OnDeactivate();
  bool IsActive() const { return m_active; }

  // These reach the managers in a pause too. Starting ends the pause.
  virtual void OnLoad();
  virtual void OnStart();
  virtual void OnEnd();
  virtual void OnSave();

  virtual void OnBeginFrame();
  virtual void OnFrame();
  virtual void OnEndFrame();

  /// Activates the manager at once, so it can use all that were attached before it.
  virtual void AttachManager(const SmartPtr<Manager>& manager);
  /// Deactivates the manager if it is attached.
  virtual void RemoveManager(const SmartPtr<Manager>& manager);

  /// Takes effect when the next frame begins, so that no frame is cut in half.
  void Pause(bool pause) { m_pauseRequested = pause; }
  bool IsPause() const { return m_paused; }

 private:
  CallList<Manager> m_managers;
  bool m_active = false;
  bool m_paused = false;
  bool m_pauseRequested = false;
};

}  // namespace Game
