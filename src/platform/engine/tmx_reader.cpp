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

/// The attributes of one element as the map reader takes them. A value that cannot be read as written is logged with
/// the file and the line, and is then taken as absent: a slip costs that attribute, not the map.
class Attributes {
 public:
  Attributes(const XmlFile& file, const Element& element) : m_file(file), m_element(element) {}

  template <class Number>
  Number number(const char* name, Number absent = 0) const {
    const std::string_view text = textAttribute(m_element, name);
    Number value = absent;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole ? value : refuse(name, "a number", absent);
  }

  bool flag(const char* name, bool absent) const {
    const std::optional<bool> value = readFlag(textAttribute(m_element, name));
    return value ? *value : refuse(name, "0 or 1", absent);
  }

  /// "#rrggbb" or "#aarrggbb"; white, which tints nothing, when absent.
  Color4 colour(const char* name) const {
    constexpr size_t kWithoutAlpha = 7, kWithAlpha = 9;
    const std::string_view text = textAttribute(m_element, name);
    uint32_t bits = 0;
    const bool isColour =
        (text.size() == kWithoutAlpha || text.size() == kWithAlpha) && text.starts_with('#') &&
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr == text.data() + text.size();
    if (!isColour) return refuse(name, "a colour \"#rrggbb\" or \"#aarrggbb\"", Color4(kWhite));
    return Color4(bits >> 16, bits >> 8, bits, text.size() == kWithAlpha ? bits >> 24 : kOpaque);
  }

 private:
  template <class Value>
  Value refuse(const char* name, const char* expected, Value absent) const {
    const char* text = m_element.Attribute(name);
    if (text) m_file.fail(m_element, std::string(name) + "=\"" + text + "\" is not " + expected + ", so it is ignored");
    return absent;
  }

  const XmlFile& m_file;
  const Element& m_element;
};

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
      const Attributes shift(file, *offset);
      m_offset = {shift.number("x", 0.0f), -shift.number("y", 0.0f)};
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
    const Attributes set(m_file, m_set);
    const int width = set.number("tilewidth", 0);
    const int height = set.number("tileheight", 0);
    const int margin = set.number("margin", 0);
    const int spacing = set.number("spacing", 0);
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
    const int id = Attributes(m_file, tile).number("id", -1);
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
    const Attributes map(m_file, m_map);
    if ((!orientation.empty() && orientation != "orthogonal") || map.flag("infinite", false)) {
      return m_file.fail(m_map, "the map must be orthogonal and of a fixed size");
    }
    for (const char* name : {"width", "height", "tilewidth", "tileheight"}) {
      if (!isCount(map.number(name, 0))) return m_file.fail(m_map, std::string("bad ") + name);
    }
    m_size = {map.number("width", 0), map.number("height", 0)};
    m_catalog->cellSize = Size(map.number("tilewidth", 0), map.number("tileheight", 0));
    return true;
  }

  bool readTileSet(const Element& set) {
    const auto firstGid = Attributes(m_file, set).number<uint32_t>("firstgid");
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
    const Attributes attributes(m_file, element);
    layer->setPosition(attributes.number("offsetx", 0.0f), -attributes.number("offsety", 0.0f));
    layer->setVisible(attributes.flag("visible", true));
    const Color4 tint = attributes.colour("tintcolor");
    layer->setColor(tint.rgb());
    layer->setOpacity(std::lround(std::clamp(attributes.number("opacity", 1.0f), 0.0f, 1.0f) * tint.a));
    layer->setParallax(attributes.number("parallaxx", 1.0f));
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
    const Attributes attributes(m_file, object);
    for (const char* name : {"x", "width", "height"}) values.set(name, attributes.number(name, 0.0f));

    // The file's y runs down, to the top of a shape but to the bottom of a tile.
    const int gid = attributes.number<uint32_t>("gid") & kGidBits;
    const float bottom = attributes.number("y", 0.0f) + (gid != 0 ? 0 : attributes.number("height", 0.0f));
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

std::optional<bool> readFlag(std::string_view text) {
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

TileMap* readMap(std::string_view path) {
  const XmlFile file(path, "map");
  return file.root() ? MapReader(file).read() : nullptr;
}

}  // namespace Engine::Tmx
