#pragma once

#include "framework/core/ref_count.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/util/string.h"

struct ActionMapUnit;

/// The ground of a stage. This base only knows its measures; the game's maps load the tiles and fill them in.
class ActionMap : public Core::RefCount {
  PUMO_CLASS(ActionMap, Core::RefCount);

 public:
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void LoadMap(const Util::String& /*path*/) {}
  virtual void ClearMap() {}
  /// Once a frame, after the camera has moved.
  virtual void Update() {}

  // Tiles. Rows count from the top.
  virtual ActionMapUnit* GetTiledMap(int /*index*/) { return nullptr; }
  virtual Math::float2 GetTileCoordForPosition(const Math::float3& /*position*/) const { return {}; }
  /// (left, top, right, bottom) in the world.
  virtual Math::float4 GetTileRectFromTileCoords(Math::float2 /*tile*/) const { return {}; }
  virtual Math::float2 FindFloor(const Math::float3& /*position*/) const { return {}; }

  // In pixels; zero until a map is loaded.
  Math::float2 GetSize() const { return m_size; }
  float GetSizeX() const { return m_size.x; }
  float GetSizeY() const { return m_size.y; }
  Math::float2 GetTileSize() const { return m_tileSize; }
  float GetMoveHeight() const { return m_moveHeight; }

 protected:
  /// Sets all the measures.
  void SetSizeInTiles(Math::float2 tiles, Math::float2 tileSize);

  Math::float2 m_size;
  Math::float2 m_tileSize;
  Math::float2 m_sizeInTiles;
  /// Where its bottom left corner lies in the world.
  Math::float3 m_origin;
  float m_moveHeight = 0;
};
