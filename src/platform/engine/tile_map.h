#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"
#include "platform/engine/value.h"

namespace Engine {

struct GridSize {
  int columns = 0;
  int rows = 0;
};

/// The tiles of all of a map's tile sets, by their global id (GID).
struct TileCatalog {
  struct Tile {
    RefPtr<Texture> texture;
    Rect source;
    Vec2 offset;
    ValueMap properties;
  };

  Size cellSize;
  /// The most that a tile reaches out of its cell, in any direction.
  float overhang = 0;
  std::map<int, Tile> tiles;
};

/// A grid of tiles, of which it draws those on the screen. Rows count from the top.
class TileLayer : public Node {
 public:
  TileLayer(std::shared_ptr<const TileCatalog> catalog, GridSize size, std::vector<uint32_t> cells);

  GridSize getLayerSize() const { return m_size; }
  /// 0 for an empty cell and outside the layer.
  int getTileGidAt(int column, int row) const;
  /// The cell's bottom left.
  Vec2 getPositionAt(int column, int row) const;

  /// How fast the layer scrolls sideways with its map: 1 keeps up, and less looks further away.
  void setParallax(float factor) { m_parallax = factor; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  void drawCell(Canvas& canvas, const DrawState& state, int column, int row) const;

  std::shared_ptr<const TileCatalog> m_catalog;
  GridSize m_size;
  std::vector<uint32_t> m_cells;
  float m_parallax = 1;
};

/// The objects of one object layer, in the file's order. Each has "name", "type", "x", "y", "width", "height", its
/// custom properties and, if it is a tile, "gid". Its (x, y) is its bottom left, y up.
class ObjectGroup {
 public:
  ObjectGroup(std::string name, std::vector<ValueMap> objects)
      : m_name(std::move(name)), m_objects(std::move(objects)) {}

  const std::string& getName() const { return m_name; }
  std::vector<ValueMap>& getObjects() { return m_objects; }
  const std::vector<ValueMap>& getObjects() const { return m_objects; }

 private:
  std::string m_name;
  std::vector<ValueMap> m_objects;
};

/// A stage map, read from an orthogonal TMX file. It is anchored at its bottom left, and draws its tile layers.
///
/// Tile sets may be inline or in TSX files, one sheet or a picture a tile; a tile larger than the grid stands on its
/// cell's bottom left. Layers are CSV or zlib, and may have an offset, an opacity, a tint, a horizontal parallax factor
/// and flipped tiles, or be hidden.
class TileMap : public Node {
 public:
  TileMap(std::shared_ptr<const TileCatalog> catalog, GridSize size, std::vector<ObjectGroup> groups);
  /// Null, after a logged error, for a file that is malformed or has no grid. Any other slip is logged with the file
  /// and the line, and costs only the piece that it spoils.
  static TileMap* create(std::string_view path);

  GridSize getMapSize() const { return m_size; }
  Size getTileSize() const { return m_catalog->cellSize; }
  TileLayer* getLayer(std::string_view name) const;
  ObjectGroup* getObjectGroup(std::string_view name);
  /// Null for 0, for an unknown tile and for one without properties.
  const ValueMap* getPropertiesForGid(int gid) const;

 private:
  std::shared_ptr<const TileCatalog> m_catalog;
  GridSize m_size;
  std::vector<ObjectGroup> m_groups;
};

}  // namespace Engine
