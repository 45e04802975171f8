/*
 * Draws the part of a tile grid that is in view, and looks up tiles, layers and object groups for
 * a map. Drawing shifts the layer for parallax, works out the visible range of cells from the
 * shifted position, and then places each filled cell with its flips. A cell's number holds both
 * the tile's id and its flip flags, so the flags are masked off before a lookup. Rows count down
 * from the top while positions run upwards, so rows are turned over in between.
 */
#include "platform/engine/tile_map.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/canvas.h"
#include "platform/engine/tmx_reader.h"

namespace Engine {
namespace {

/// The cell that holds a coordinate, kept within 0 to count.
int cellAt(float coordinate, float cellLength, int count) {
  const float cell = coordinate / cellLength;
  // Clamping comes before the cast, as a float too large for an int has no defined conversion. The
  // result may equal count, which suits an exclusive end.
  return cell > 0 ? static_cast<int>(std::min<float>(cell, count)) : 0;
}

}  // namespace

TileLayer::TileLayer(std::shared_ptr<const TileCatalog> catalog, GridSize size, std::vector<uint32_t> cells)
    : m_catalog(std::move(catalog)), m_size(size), m_cells(std::move(cells)) {
  // The parameter has been moved from by now, so the cell size comes from the member.
  setContentSize({size.columns * m_catalog->cellSize.width, size.rows * m_catalog->cellSize.height});
}

int TileLayer::getTileGidAt(int column, int row) const {
  if (column < 0 || column >= m_size.columns || row < 0 || row >= m_size.rows) return 0;
  return m_cells[row * m_size.columns + column] & Tmx::kGidBits;
}

Vec2 TileLayer::getPositionAt(int column, int row) const {
  // With 10 rows of height 32, row 0 lies at 9 * 32 = 288 and row 9 at 0.
  return {column * m_catalog->cellSize.width, (m_size.rows - 1 - row) * m_catalog->cellSize.height};
}

void TileLayer::draw(Canvas& canvas, const DrawState& state) {
  DrawState placed = state;
  // The origin less the layer's own x is taken as the map's scroll. At a scroll of -200 and a
  // factor of 0.5 this adds 100, so the layer moves by only -100.
  placed.transform.origin.x += (state.transform.origin.x - getPositionX()) * (m_parallax - 1);
  placed.transform = canvas.snappedToPixels(placed.transform);

  const Rect view = placed.transform.inverse().apply(canvas.visibleArea());
  const Size cell = m_catalog->cellSize;
  const float reach = m_catalog->overhang;
  const float top = getContentSize().height - view.maxY();
  const int firstColumn = cellAt(view.x - reach, cell.width, m_size.columns);
  // The extra cell makes the end exclusive: with cells 32 wide, no overhang and a view ending at
  // 100, 132 / 32 gives 4, so column 3 is the last drawn.
  const int endColumn = cellAt(view.maxX() + reach + cell.width, cell.width, m_size.columns);
  const int firstRow = cellAt(top - reach, cell.height, m_size.rows);
  const int endRow = cellAt(top + view.height + reach + cell.height, cell.height, m_size.rows);
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      if (m_cells[row * m_size.columns + column] != 0) drawCell(canvas, placed, column, row);
    }
  }
}

void TileLayer::drawCell(Canvas& canvas, const DrawState& state, int column, int row) const {
  const uint32_t cell = m_cells[row * m_size.columns + column];
  const auto found = m_catalog->tiles.find(cell & Tmx::kGidBits);
  if (found == m_catalog->tiles.end()) return;
  const TileCatalog::Tile& tile = found->second;
  const Size size = tile.source.size();

  // Enlarged, the filter would reach into the neighbours on the sheet and draw seams.
  Rect source = tile.source;
  if (canvas.pixelsPerPoint() != 1 && size != tile.texture->getContentSize()) {
    source = {source.x + 0.5f, source.y + 0.5f, source.width - 1, source.height - 1};
  }

  // The diagonal flip swaps the axes first, and the mirrors then act on the result. Together with
  // a horizontal flip it makes a quarter turn clockwise.
  const bool transposed = cell & Tmx::kFlippedDiagonally;
  const Vec2 mirror(cell & Tmx::kFlippedHorizontally ? -1 : 1, cell & Tmx::kFlippedVertically ? -1 : 1);
  // A transposed tile of 32 x 64 covers 64 x 32, so its center is (32, 16), which keeps its bottom
  // left on the cell's.
  const Vec2 center = transposed ? Vec2(size.height, size.width) / 2 : size.center();
  const Transform inLayer{transposed ? Vec2(0, -mirror.y) : Vec2(mirror.x, 0),
                          transposed ? Vec2(-mirror.x, 0) : Vec2(0, mirror.y),
                          getPositionAt(column, row) + tile.offset + center};
  // The target rectangle is centered on the origin, so flips turn the tile in place.
  canvas.drawPicture({state.transform * inLayer, state.tint}, *tile.texture, source, Rect(-size.center(), size));
}

TileMap::TileMap(std::shared_ptr<const TileCatalog> catalog, GridSize size, std::vector<ObjectGroup> groups)
    : m_catalog(std::move(catalog)), m_size(size), m_groups(std::move(groups)) {
  setContentSize({size.columns * getTileSize().width, size.rows * getTileSize().height});
}

TileMap* TileMap::create(std::string_view path) { return Tmx::readMap(path); }

// The cast also gives null for a child of that name that is not a tile layer.
TileLayer* TileMap::getLayer(std::string_view name) const { return dynamic_cast<TileLayer*>(getChildByName(name)); }

ObjectGroup* TileMap::getObjectGroup(std::string_view name) {
  for (ObjectGroup& group : m_groups) {
    if (group.getName() == name) return &group;
  }
  return nullptr;
}

// The id must come without flip flags, as getTileGidAt returns it.
const ValueMap* TileMap::getPropertiesForGid(int gid) const {
  const auto found = m_catalog->tiles.find(gid);
  return found == m_catalog->tiles.end() || found->second.properties.empty() ? nullptr : &found->second.properties;
}

}  // namespace Engine
