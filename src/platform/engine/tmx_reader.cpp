#include "platform/engine/tmx_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/texture_cache.h"
#include "platform/engine/tile_map.h"
#include "platform/engine/tmx_cells.h"
#include "platform/engine/xml_file.h"

namespace Engine::Tmx {
namespace {

using Element = tinyxml2::XMLElement;

constexpr int kLargestCount = 1 << 14;

bool isCount(int number, int least = 1) { return number >= least && number <= kLargestCount; }

/// Reads "#rrggbb" or "#aarrggbb"; anything else tints nothing.
Color4 readTint(std::string_view text) {
  constexpr size_t kWithoutAlpha = 7, kWithAlpha = 9;
  if (text.size() != kWithoutAlpha && text.size() != kWithAlpha) return kWhite;
  uint32_t bits = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ec != std::errc()) return kWhite;
  return Color4(bits >> 16, bits >> 8, bits, text.size() == kWithAlpha ? bits >> 24 : kOpaque);
}

void readProperties(const Element& owner, ValueMap& values) {
  for (const Element& list : XmlChildren(owner, "properties")) {
    for (const Element& property : XmlChildren(list, "property")) {
      const char* text = property.Attribute("value") ? property.Attribute("value") : property.GetText();
      values.set(textAttribute(property, "name"), text ? text : "");
    }
  }
}

/// Adds the tiles of one <tileset> to a catalog.
class TileSetReader {
 public:
  TileSetReader(const XmlFile& file, const Element& set, int firstGid, TileCatalog& catalog)
      : m_file(file), m_set(set), m_firstGid(firstGid), m_catalog(catalog) {
    if (const Element* offset = set.FirstChildElement("tileoffset")) {
      m_offset = {offset->FloatAttribute("x"), -offset->FloatAttribute("y")};
    }
  }

  bool read() {
    if (const Element* sheet = m_set.FirstChildElement("image"); sheet && !cutSheet(*sheet)) return false;
    for (const Element& tile : XmlChildren(m_set, "tile")) {
      if (!readTile(tile)) return false;
    }
    return true;
  }

 private:
  Texture* loadPicture(const Element& image) const {
    Texture* texture = TextureCache::instance().load(m_file.sibling(textAttribute(image, "source")));
    if (!texture) m_file.fail(image, "the tile set's picture cannot be loaded");
    return texture;
  }

  bool cutSheet(const Element& image) {
    const int width = m_set.IntAttribute("tilewidth");
    const int height = m_set.IntAttribute("tileheight");
    const int margin = m_set.IntAttribute("margin");
    const int spacing = m_set.IntAttribute("spacing");
    if (!isCount(width) || !isCount(height) || !isCount(margin, 0) || !isCount(spacing, 0)) {
      return m_file.fail(m_set, "bad tile size, margin or spacing");
    }
    Texture* texture = loadPicture(image);
    if (!texture) return false;

    int id = 0;
    for (int y = margin; y + height <= texture->getPixelsHigh(); y += height + spacing) {
      for (int x = margin; x + width <= texture->getPixelsWide(); x += width + spacing) {
        add(id++, texture, Rect(x, y, width, height));
      }
    }
    return true;
  }

  bool readTile(const Element& tile) {
    const int id = tile.IntAttribute("id", -1);
    if (!isCount(id, 0)) return m_file.fail(tile, "bad tile id");
    if (const Element* image = tile.FirstChildElement("image")) {
      Texture* texture = loadPicture(*image);
      if (!texture) return false;
      add(id, texture, Rect(texture->getContentSize()));
    }
    const auto known = m_catalog.tiles.find(m_firstGid + id);
    if (known == m_catalog.tiles.end()) return m_file.fail(tile, "the tile has no picture");
    readProperties(tile, known->second.properties);
    return true;
  }

  void add(int id, Texture* texture, const Rect& source) {
    m_catalog.tiles[m_firstGid + id] = {texture, source, m_offset, {}};
    const Size cell = m_catalog.cellSize;
    const float excess = std::max(source.width, source.height) - std::min(cell.width, cell.height);
    m_catalog.overhang = std::max(m_catalog.overhang, std::max(excess, 0.0f) + m_offset.length());
  }

  const XmlFile& m_file;
  const Element& m_set;
  int m_firstGid;
  TileCatalog& m_catalog;
  Vec2 m_offset;
};

class MapReader {
 public:
  explicit MapReader(const XmlFile& file) : m_file(file), m_map(*file.root()) {}

  TileMap* read() {
    if (!readGrid()) return nullptr;
    for (const Element& set : XmlChildren(m_map, "tileset")) {
      if (!readTileSet(set)) return nullptr;
    }
    for (const Element& element : XmlChildren(m_map)) {
      const std::string_view kind = element.Name();
      if (kind == "objectgroup") readObjectGroup(element);
      if (kind == "layer" && !readLayer(element)) return nullptr;
      if (kind == "imagelayer" || kind == "group") {
        m_file.fail(element, "only tile layers and object layers are supported");
        return nullptr;
      }
    }
    auto* map = create<TileMap>(m_catalog, m_size, std::move(m_groups));
    for (TileLayer* layer : m_layers) map->addChild(layer);
    return map;
  }

 private:
  bool readGrid() {
    const std::string_view orientation = textAttribute(m_map, "orientation");
    if ((!orientation.empty() && orientation != "orthogonal") || m_map.BoolAttribute("infinite")) {
      return m_file.fail(m_map, "the map must be orthogonal and of a fixed size");
    }
    for (const char* name : {"width", "height", "tilewidth", "tileheight"}) {
      if (!isCount(m_map.IntAttribute(name))) return m_file.fail(m_map, std::string("bad ") + name);
    }
    m_size = {m_map.IntAttribute("width"), m_map.IntAttribute("height")};
    m_catalog->cellSize = Size(m_map.IntAttribute("tilewidth"), m_map.IntAttribute("tileheight"));
    return true;
  }

  bool readTileSet(const Element& set) {
    const uint32_t firstGid = set.UnsignedAttribute("firstgid");
    if (firstGid == 0 || firstGid > kGidBits) return m_file.fail(set, "bad firstgid");
    if (!set.Attribute("source")) return TileSetReader(m_file, set, firstGid, *m_catalog).read();

    const XmlFile external(m_file.sibling(set.Attribute("source")), "tileset");
    return (external.root() && TileSetReader(external, *external.root(), firstGid, *m_catalog).read()) ||
           m_file.fail(set, "the tile set cannot be read");
  }

  bool readLayer(const Element& element) {
    const Element* data = element.FirstChildElement("data");
    if (!data) return m_file.fail(element, "the layer has no data");
    std::vector<uint32_t> cells;
    if (!readCells(*data, cells)) return false;

    auto* layer = create<TileLayer>(m_catalog, m_size, std::move(cells));
    layer->setName(textAttribute(element, "name"));
    layer->setPosition(element.FloatAttribute("offsetx"), -element.FloatAttribute("offsety"));
    layer->setVisible(element.BoolAttribute("visible", true));
    const Color4 tint = readTint(textAttribute(element, "tintcolor"));
    layer->setColor(tint.rgb());
    layer->setOpacity(std::lround(std::clamp(element.FloatAttribute("opacity", 1), 0.0f, 1.0f) * tint.a));
    layer->setParallax(element.FloatAttribute("parallaxx", 1));
    m_layers.push_back(layer);
    return true;
  }

  bool readCells(const Element& data, std::vector<uint32_t>& cells) const {
    const size_t expected = m_size.columns * m_size.rows;
    auto decoded = decodeCells(textAttribute(data, "encoding"), textAttribute(data, "compression"),
                               data.GetText() ? data.GetText() : "", expected);
    if (!decoded) return m_file.fail(data, "layer data must be numbers in CSV, or zlib in base64");
    cells = std::move(*decoded);
    for (const uint32_t cell : cells) {
      if (const int gid = cell & kGidBits; gid != 0 && !m_catalog->tiles.contains(gid)) {
        return m_file.fail(data, "no tile set has tile " + std::to_string(gid));
      }
    }
    return cells.size() == expected || m_file.fail(data, "the layer has " + std::to_string(cells.size()) +
                                                             " cells, not " + std::to_string(expected));
  }

  void readObjectGroup(const Element& group) {
    std::vector<ValueMap> objects;
    for (const Element& object : XmlChildren(group, "object")) objects.push_back(readObject(object));
    m_groups.emplace_back(std::string(textAttribute(group, "name")), std::move(objects));
  }

  ValueMap readObject(const Element& object) const {
    ValueMap values;
    values.set("name", std::string(textAttribute(object, "name")));
    values.set("type", std::string(textAttribute(object, object.Attribute("class") ? "class" : "type")));
    for (const char* name : {"x", "width", "height"}) values.set(name, object.FloatAttribute(name));

    // The file's y runs down, to the top of a shape but to the bottom of a tile.
    const int gid = object.UnsignedAttribute("gid") & kGidBits;
    const float bottom = object.FloatAttribute("y") + (gid != 0 ? 0 : object.FloatAttribute("height"));
    values.set("y", m_size.rows * m_catalog->cellSize.height - bottom);
    if (gid != 0) values.set("gid", gid);
    readProperties(object, values);
    return values;
  }

  const XmlFile& m_file;
  const Element& m_map;
  GridSize m_size;
  std::shared_ptr<TileCatalog> m_catalog = std::make_shared<TileCatalog>();
  std::vector<TileLayer*> m_layers;
  std::vector<ObjectGroup> m_groups;
};

}  // namespace

TileMap* readMap(std::string_view path) {
  const XmlFile file(path, "map");
  return file.root() ? MapReader(file).read() : nullptr;
}

}  // namespace Engine::Tmx
