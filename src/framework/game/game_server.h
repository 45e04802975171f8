#pragma once

#include <string_view>

#include "framework/core/ref_count.h"
#include "framework/core/singleton.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/call_list.h"
#include "framework/game/feature_unit.h"

namespace Game {

/// Drives the feature units, in the order in which they were attached.
class GameServer : public Core::RefCount {
  PUMO_CLASS(GameServer, Core::RefCount);
  PUMO_SINGLETON(GameServer);

 public:
  virtual bool Open();
  /// Deactivates and removes the units that are left.
  virtual void Close();
  bool IsOpen() const { return m_open; }

  // Starting tells the managers that play has begun. Frames run whether it has or not.
  virtual bool Start();
  virtual void Stop();
  bool HasStarted() const { return m_started; }

  /// Three passes: every unit begins the frame, then every unit runs it, then every unit ends it.
  virtual void OnFrame();

  virtual void NotifyGameLoad();
  virtual void NotifyGameSave();

  /// Activates the unit before it joins the frame.
  void AttachGameFeature(const SmartPtr<FeatureUnit>& unit);
  /// Deactivates the unit if it is attached.
  void RemoveGameFeature(const SmartPtr<FeatureUnit>& unit);
  /// The name of a base class does not match.
  bool IsFeatureAttached(std::string_view className) const;

 private:
  CallList<FeatureUnit> m_units;
  bool m_open = false;
  bool m_started = false;
};

}  // namespace Game
