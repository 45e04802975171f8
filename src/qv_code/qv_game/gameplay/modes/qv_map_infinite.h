#pragma once

#include <array>
#include <memory>
#include <vector>

#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_map_unit.h"

class qvDataStage;

/// The ground of the endless run: a chain of zones that cycles through the stage's three maps. Three zones are alive at
/// a time. Once the camera has left the oldest a screen behind, that one is dropped and walled off, and one more is
/// laid ahead.
class qvMapInfinite : public ActionMap {
  PUMO_CLASS(qvMapInfinite, ActionMap);

 public:
  using ActionMap::LoadMap;
  /// A map that cannot be read is reported, and its zones have no unit.
  void LoadMap(const qvDataStage& stage);
  void ClearMap() override;
  void Update() override;

  /// Makes a zone part of the map, ahead of time if the camera lags far behind the fight. Null if it cannot be loaded.
  ActionMapUnit* OpenZone(int zone);

  /// Null for a zone that has been dropped or is not there yet.
  ActionMapUnit* GetTiledMap(int zone) override;
  ActionMapUnit* GetCurTiledMap() { return GetTiledMap(m_oldestZone); }
  /// The oldest zone that is alive.
  int GetCurrentMapUnitIndex() const { return m_oldestZone; }
  static constexpr int GetMapZoneWidth() { return kZoneColumns * static_cast<int>(ActionMapUnit::kTileSize); }
  /// The world x at which a zone begins.
  static constexpr float GetZoneStart(int zone) { return static_cast<float>(GetMapZoneWidth() * zone); }

 private:
  static constexpr int kZoneColumns = 180;
  static constexpr int kLiveZones = 3;

  Math::float3 GetZoneCorner(int zone) const { return m_origin + Math::float3(GetZoneStart(zone), 0, 0); }
  void LoadZonesThrough(int zone);
  void WidenToZones(int count);
  void SwitchZones();
  void DropZone(int zone);

  std::array<Util::String, kLiveZones> m_paths;
  std::vector<std::unique_ptr<ActionMapUnit>> m_zones;
  int m_oldestZone = 0;
};
