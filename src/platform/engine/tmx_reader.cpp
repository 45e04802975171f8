/*
 * Builds a TileMap from an XML map and its tile sets, holding what is written to the declarations
 * at the top. Control runs from readMap to MapReader::read, which takes the grid, then the tile
 * sets, then layers and object groups, and makes the map last. The order matters: adding a tile
 * needs the cell size, and checking a layer's cells needs the tiles. Both lie in one catalogue,
 * which the layers and the map share. A fault is logged and mostly costs the value, tile or layer
 * that it is in, but a grid that cannot be read costs the map.
 */
#include "platform/engine/tmx_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "platform/engine/texture_cache.h"
#include "platform/engine/tile_map.h"
#include "platform/engine/tmx_cells.h"
#include "platform/engine/xml_file.h"

namespace Engine::Tmx {
namespace {

using Element = tinyxml2::XMLElement;

// This is 16384. A map of that many columns and rows has 268435456 cells, a product that still
// fits a 32-bit int.
constexpr int kLargestCount = 1 << 14;
// Stands for an open end of a range; its negative opens the lower end, where a number may have
// either sign.
constexpr double kAny = Rule::kNoLimit;
constexpr const char* kMap = kMapFile;
constexpr const char* kTileSet = kTileSetFile;

// What a map holds. The editor writes a few values that the game has no use for, such as the ids of layers and
// objects: they are declared all the same, so that a misspelt name stands out.
const Declared kMapElement{kMap, "map", "", Text("a stage map: a grid of cells, its tile sets, layers and objects")};
const Declared kMapVersion{kMap, "map", "version", Text("the version of the editor's format")};
const Declared kOrientation{kMap, "map", "orientation", Word("orthogonal")};
const Declared kRenderOrder{kMap, "map", "renderorder", Word("right-down right-up left-down left-up")};
const Declared kInfinite{kMap, "map", "infinite", Flag()};
const Declared kMapColumns{kMap, "map", "width", WholeNumber(1, kLargestCount, "cells")};
const Declared kMapRows{kMap, "map", "height", WholeNumber(1, kLargestCount, "cells")};
const Declared kCellWidth{kMap, "map", "tilewidth", WholeNumber(1, kLargestCount, "pixels")};
const Declared kCellHeight{kMap, "map", "tileheight", WholeNumber(1, kLargestCount, "pixels")};
const Declared kNextLayerId{kMap, "map", "nextlayerid", WholeNumber(1, kAny, "the editor's next layer id")};
const Declared kNextObjectId{kMap, "map", "nextobjectid", WholeNumber(1, kAny, "the editor's next object id")};

// The name "tileset" is declared twice: here for what the map says of a set, and under kTileSet
// for what the set itself holds. A set written in the map may use both.
const Declared kTileSetReference{kMap, "tileset", "", Text("a tile set, written in the map or in a file of its own")};
// A cell's GID is what the mask kGidBits leaves of it, and that cannot exceed the mask, so no cell
// could name a tile of a set that began above it.
const Declared kFirstGid{kMap, "tileset", "firstgid", WholeNumber(1, kGidBits, "the GID of the set's first tile")};
const Declared kTileSetSource{kMap, "tileset", "source", Name("a tile set file, from the map's folder")};

const Declared kLayer{kMap, "layer", "", Text("a grid of tiles as large as the map")};
const Declared kLayerId{kMap, "layer", "id", WholeNumber(1, kAny, "the editor's")};
const Declared kLayerName{kMap, "layer", "name", Text("by which the game finds a layer, such as \"layer_platform\"")};
const Declared kLayerColumns{kMap, "layer", "width", WholeNumber(1, kLargestCount, "cells, as many as the map's")};
const Declared kLayerRows{kMap, "layer", "height", WholeNumber(1, kLargestCount, "cells, as many as the map's")};
const Declared kOffsetX{kMap, "layer", "offsetx", Number(-kAny, kAny, "pixels to the right")};
const Declared kOffsetY{kMap, "layer", "offsety", Number(-kAny, kAny, "pixels down")};
const Declared kVisible{kMap, "layer", "visible", Flag()};
const Declared kOpacity{kMap, "layer", "opacity", Number(0, 1)};
const Declared kTint{kMap, "layer", "tintcolor", Colour("#rrggbb #aarrggbb")};
const Declared kParallaxX{kMap, "layer", "parallaxx",
                          Number(0, kAny, "how fast the layer scrolls sideways with its map: 1 keeps up")};
const Declared kData{kMap, "data", "", Text("a layer's cells, row by row from the top")};
const Declared kEncoding{kMap, "data", "encoding", Word("csv base64")};
const Declared kCompression{kMap, "data", "compression", Word("zlib")};

const Declared kGroup{kMap, "objectgroup", "", Text("a layer of objects")};
const Declared kGroupId{kMap, "objectgroup", "id", WholeNumber(1, kAny, "the editor's")};
const Declared kGroupName{kMap, "objectgroup", "name",
                          Text("by which the game finds a group, such as \"object_spawn\"")};
const Declared kObject{kMap, "object", "", Text("a point, a rectangle or a tile, whose name gives its kind")};
const Declared kObjectId{kMap, "object", "id", WholeNumber(1, kAny, "the editor's")};
const Declared kObjectName{kMap, "object", "name", Name("a kind of object that the game declares")};
const Declared kObjectType{kMap, "object", "type",
                           Text("what its kind makes of it, by the rule that the kind declares")};
// Read in place of `type` when an object has it, and handed to the game under the key "type".
const Declared kObjectClass{kMap, "object", "class", Text("the editor's newer word for a type")};
const Declared kObjectX{kMap, "object", "x", Number(-kAny, kAny, "pixels from the map's left")};
const Declared kObjectY{kMap, "object", "y",
                        Number(-kAny, kAny, "pixels from the map's top to a shape's top or a tile's foot")};
const Declared kObjectWidth{kMap, "object", "width", Number(0, kAny, "pixels")};
const Declared kObjectHeight{kMap, "object", "height", Number(0, kAny, "pixels")};
// The range is the whole of 32 bits because the flags share the number with the GID. A double
// holds each such integer exactly, so readNumber loses no flag, and readObject masks them off.
const Declared kObjectGid{
    kMap, "object", "gid",
    WholeNumber(0, 0xffff'ffff, "the GID of the tile that it shows, with the flags of its flips")};

// What a tile set holds, in a file of its own or written in a map.
const Declared kTileSetElement{kTileSet, "tileset", "", Text("tiles for maps: one picture a tile, or a sheet of them")};
const Declared kTileSetVersion{kTileSet, "tileset", "version", Text("the version of the editor's format")};
const Declared kTileSetName{kTileSet, "tileset", "name", Text("the set's name in the editor")};
const Declared kTileWidth{kTileSet, "tileset", "tilewidth", WholeNumber(1, kLargestCount, "pixels")};
const Declared kTileHeight{kTileSet, "tileset", "tileheight", WholeNumber(1, kLargestCount, "pixels")};
const Declared kMargin{kTileSet, "tileset", "margin", WholeNumber(0, kLargestCount, "pixels around a sheet")};
const Declared kSpacing{kTileSet, "tileset", "spacing", WholeNumber(0, kLargestCount, "pixels between tiles")};
const Declared kTileCount{kTileSet, "tileset", "tilecount", WholeNumber(0, kAny, "the editor's count")};
const Declared kColumns{kTileSet, "tileset", "columns", WholeNumber(0, kAny, "the editor's count of a sheet's")};
const Declared kTileOffset{kTileSet, "tileoffset", "", Text("how far every tile of the set is drawn from its cell")};
const Declared kTileOffsetX{kTileSet, "tileoffset", "x", Number(-kAny, kAny, "pixels to the right")};
const Declared kTileOffsetY{kTileSet, "tileoffset", "y", Number(-kAny, kAny, "pixels down")};
const Declared kImage{kTileSet, "image", "", Text("a picture: the sheet of a tile set, or one tile")};
const Declared kImageSource{kTileSet, "image", "source", Name("a picture, from the tile set's folder")};
const Declared kImageWidth{kTileSet, "image", "width", WholeNumber(1, kAny, "pixels, as the editor saw the picture")};
const Declared kImageHeight{kTileSet, "image", "height", WholeNumber(1, kAny, "pixels, as the editor saw the picture")};
const Declared kTile{kTileSet, "tile", "", Text("a tile, with its own picture or its properties")};
// Counted from 0 within the set. The GID is the set's firstgid plus this, so id 3 of a set that
// begins at 101 is tile 104.
const Declared kTileId{kTileSet, "tile", "id", WholeNumber(0, kLargestCount, "the tile's place in the set")};

/// The declarations of the properties of one kind of file. Their names are declared by the code that reads them.
struct PropertyDeclarations {
  // Unknown attributes and children are looked up under this kind, which is why the same elements
  // are declared once for objects and once for tiles.
  const char* fileKind;
  Declared list;
  Declared property;
  Declared name;
  Declared value;
  Declared type;
};
const PropertyDeclarations kObjectProperties{
    kMap,
    {kMap, "properties", "", Text("an object's own values, by name")},
    {kMap, "property", "", Text("an object's own value")},
    {kMap, "property", "name", Name("a key that the object's kind declares")},
    {kMap, "property", "value", Text("held to the rule that its key declares")},
    {kMap, "property", "type", Word("string int float bool")}};
const PropertyDeclarations kTileProperties{
    kTileSet,
    {kTileSet, "properties", "", Text("a tile's own values, by name")},
    {kTileSet, "property", "", Text("a tile's own value")},
    {kTileSet, "property", "name", Name("a tile property that the game declares")},
    {kTileSet, "property", "value", Text("held to the rule that its name declares")},
    {kTileSet, "property", "type", Word("string int float bool")}};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// A value that a rule has held already.
std::optional<double> readNumber(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  // from_chars takes a minus sign but no plus, so "+12" is read as "12".
  if (text->starts_with('+')) text->remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  // The number must take up the whole text: "12px" gives nothing, and so does an empty text.
  return error == std::errc() && end == text->data() + text->size() ? std::optional(number) : std::nullopt;
}

/// The attributes of one element as the map reader takes them: each through its declaration, whose rule refuses a
/// value that it does not fit. What is refused is logged with the file and the line and taken as absent, so a slip
/// costs that value, not the map.
class Attributes {
 public:
  /// Refuses, at its line, each attribute that no declaration of the kind of file takes; with no kind, the caller has.
  Attributes(const XmlFile& file, const Element& element, const char* fileKind) : m_file(file), m_element(element) {
    if (fileKind) file.refuseUndeclared(element, fileKind);
  }

  // True also for a value that breaks its rule. When a reader gets nothing, this tells a refused
  // value, which is logged already, from one that was not written and still needs a message.
  bool has(const Declared& declared) const { return m_element.Attribute(declared.attribute); }
  /// Nothing when it is absent or breaks its rule.
  std::optional<std::string_view> text(const Declared& declared) const { return m_file.take(m_element, declared); }

  // The type of `absent` is the type of the result: 0 gives an int, 0.0f a float. A declaration
  // read as an integer needs limits that fit that type, because the cast from double does not
  // check.
  template <class Number>
  Number number(const Declared& declared, Number absent) const {
    const std::optional<double> value = readNumber(text(declared));
    return value ? static_cast<Number>(*value) : absent;
  }

  bool flag(const Declared& declared, bool absent) const {
    const std::optional<std::string_view> value = text(declared);
    return value ? readFlag(*value).value_or(absent) : absent;
  }

  /// White, which tints nothing, when absent.
  Color4 colour(const Declared& declared) const {
    // The length of "#aarrggbb"; "#rrggbb" has 7.
    constexpr size_t kWithAlpha = 9;
    const std::optional<std::string_view> value = text(declared);
    uint32_t bits = 0;
    // Steps over the "#", and so relies on the rule having refused an empty text.
    if (!value || std::from_chars(value->data() + 1, value->data() + value->size(), bits, 16).ec != std::errc()) {
      return Color4(kWhite);
    }
    // Alpha comes first in the text: "#80ff4020" gives alpha 0x80, red 0xff, green 0x40 and blue
    // 0x20. The short form has no alpha digits and is taken as opaque.
    return Color4(bits >> 16, bits >> 8, bits, value->size() == kWithAlpha ? bits >> 24 : kOpaque);
  }

  /// Holds the values that the game has no use for to their rules all the same.
  void skip(std::initializer_list<const Declared*> declarations) const {
    for (const Declared* declared : declarations) text(*declared);
  }

 private:
  // Both are borrowed, so the file must stay open for as long as its Attributes are in use.
  const XmlFile& m_file;
  const Element& m_element;
};

/// A child that its parent's reader does not take: one that nothing declares, or one out of its place.
void refuseChild(const XmlFile& file, const Element& parent, const Element& child, const char* fileKind) {
  // Callers pass a child that they did not take. If its name is declared, it is misplaced or
  // repeated, such as a second <data> in a layer, and the message speaks of its place; otherwise
  // the name itself is refused.
  if (Declared::Find(fileKind, child.Name())) {
    file.fail(child, std::string("<") + child.Name() + "> does not belong in <" + parent.Name() + ">");
  } else {
    file.refuseUndeclared(child, fileKind);
  }
}

/// A value of an object or a tile, where it is written. The game keys the values on their names, so each is given once.
struct Given {
  std::string text;
  // Points into the XML tree, so a Given must not outlive its file. With `attribute` it leads back
  // to a line for messages.
  const Element* element;
  // The name as written, which can differ from the key in GivenValues: the key "type" may come
  // from `class`, and a property's value comes from `value`.
  const char* attribute;
};
using GivenValues = std::map<std::string, Given, std::less<>>;

/// Reads an element's <properties> into `values`. `declarationOf` gives what a name means to the game, or null for
/// one that it does not read, which is refused at its line. `owner` is "a tile", for messages.
void readProperties(const XmlFile& file, const Element& list, const PropertyDeclarations& declarations,
                    std::string_view owner, const std::function<const Declared*(std::string_view)>& declarationOf,
                    GivenValues& given, ValueMap& values) {
  file.refuseUndeclared(list, declarations.fileKind);
  for (const Element& property : XmlChildren(list)) {
    if (property.Name() != std::string_view("property")) {
      refuseChild(file, list, property, declarations.fileKind);
      continue;
    }
    const Attributes attributes(file, property, declarations.fileKind);
    attributes.skip({&declarations.type});
    for (const Element& child : XmlChildren(property)) refuseChild(file, property, child, declarations.fileKind);
    const std::string name(attributes.text(declarations.name).value_or(""));
    // The attribute wins over text between the tags, which is where a value stands when the
    // attribute is absent or refused. With neither, the value is empty and still has to pass its
    // rule below.
    const char* text = attributes.text(declarations.value) ? property.Attribute("value") : property.GetText();
    const std::string value = text ? text : "";

    // The name is checked before the value, and a property is recorded when it passes every check.
    // So a second "speed" after a good one is refused and the first stands, but after a refused
    // one it is taken.
    const Declared* declared = declarationOf(name);
    if (!declared) {
      file.failAt(property, "name", "the game reads no property " + quoted(name) + " of " + std::string(owner));
    } else if (const auto first = given.find(name); first != given.end()) {
      // For an object, `given` holds its attributes before its properties are read, so a property
      // "x" also clashes with an x written on the object itself.
      file.failAt(property, "name",
                  quoted(name) + " is given at line " +
                      std::to_string(file.lineOf(*first->second.element, first->second.attribute)) + " already");
    } else if (const std::optional<std::string> complaint = declared->Complaint(value)) {
      file.failAt(property, "value", *complaint);
    } else {
      // `given` keeps where the value stands, for later checks and messages; `values` is what the
      // game gets.
      given.emplace(name, Given{value, &property, "value"});
      values.set(name, value);
    }
  }
}

/// Adds the tiles of one <tileset> to `tiles`, by GID.
class TileSetReader {
 public:
  /// `fileKind` is null for a set written in a map, whose attributes the map's reader has refused.
  TileSetReader(const XmlFile& file, const Element& set, const char* fileKind, int firstGid, TileCatalog& catalog,
                std::map<int, TileCatalog::Tile>& tiles)
      : m_file(file),
        m_set(set),
        m_attributes(file, set, fileKind),
        m_firstGid(firstGid),
        m_catalog(catalog),
        m_tiles(tiles) {}

  // Sorts the children first and acts on them afterwards, because the steps depend on each other
  // while the file may hold the elements in another order.
  void read() {
    m_attributes.skip({&kTileSetVersion, &kTileSetName, &kTileCount, &kColumns});
    const Element* sheet = nullptr;
    const Element* offset = nullptr;
    for (const Element& child : XmlChildren(m_set)) {
      const std::string_view name = child.Name();
      if (name == "image" && !sheet) {
        sheet = &child;
      } else if (name == "tileoffset" && !offset) {
        offset = &child;
      } else if (name != "tile") {
        // A second image or tileoffset fails its test above and ends here as well, so the first
        // one counts.
        refuseChild(m_file, m_set, child, kTileSet);
      }
    }
    // Must come before a tile is added, since add() copies the offset into the tile.
    if (offset) {
      const Attributes shift(m_file, *offset, kTileSet);
      // The file's y runs down and the engine's runs up: a tileoffset of y="5" is kept as -5.
      m_offset = {shift.number(kTileOffsetX, 0.0f), -shift.number(kTileOffsetY, 0.0f)};
    }
    // Must come before the <tile> elements: one that has just properties adds them to a tile that
    // the sheet has made.
    if (sheet) {
      cutSheet(*sheet);
    } else {
      // Without a sheet there is nothing to cut, but the values are held to their rules all the
      // same.
      m_attributes.skip({&kTileWidth, &kTileHeight, &kMargin, &kSpacing});
    }
    for (const Element& tile : XmlChildren(m_set, "tile")) readTile(tile);
  }

 private:
  // Gives null, with an error logged at the image, when there is no source or the picture does not
  // load.
  Texture* loadPicture(const Element& image) const {
    const Attributes attributes(m_file, image, kTileSet);
    attributes.skip({&kImageWidth, &kImageHeight});
    for (const Element& child : XmlChildren(image)) refuseChild(m_file, image, child, kTileSet);
    const std::optional<std::string_view> source = attributes.text(kImageSource);
    if (!source) return m_file.failAt(image, "source", "the picture needs a source"), nullptr;
    // The path starts from the file that the set is written in: the tile set's own file, or the
    // map for a set written there.
    Texture* texture = TextureCache::instance().load(m_file.sibling(*source));
    if (!texture) m_file.failAt(image, "source", "the tile set's picture cannot be loaded");
    return texture;
  }

  void cutSheet(const Element& image) {
    const int width = m_attributes.number(kTileWidth, 0);
    const int height = m_attributes.number(kTileHeight, 0);
    const int margin = m_attributes.number(kMargin, 0);
    const int spacing = m_attributes.number(kSpacing, 0);
    // A 0 stands for a size that is missing or refused. It has to stop here, since without spacing
    // the loops below would step by 0 and not end.
    if (width == 0 || height == 0) return void(m_file.fail(m_set, "a sheet needs a tilewidth and a tileheight"));
    Texture* texture = loadPicture(image);
    if (!texture) return;

    // Ids run along each row from the left, then on to the next row, as the GIDs of the cells
    // expect.
    int id = 0;
    for (int y = margin; y + height <= texture->getPixelsHigh(); y += height + spacing) {
      // A tile must fit whole, so a strip left at the edge is dropped. With margin 1, spacing 2
      // and tiles 16 wide, x is 1, 19, 37 and so on; in a picture 70 wide a tile at 55 would end
      // at 71, so a row has three tiles.
      for (int x = margin; x + width <= texture->getPixelsWide(); x += width + spacing) {
        add(id++, texture, Rect(x, y, width, height));
      }
    }
  }

  void readTile(const Element& tile) {
    const Attributes attributes(m_file, tile, kTileSet);
    const int id = attributes.number(kTileId, -1);
    // An id that is written but refused has been logged, so the message is for a missing one.
    if (id < 0) return void(attributes.has(kTileId) || m_file.fail(tile, "a tile needs an id"));
    // Counts <tile> elements, not the tiles cut from a sheet, so one element may add to a sheet's
    // tile. A repeated id is skipped whole and the first stands.
    if (const auto [first, isNew] = m_ids.emplace(id, &tile); !isNew) {
      return void(m_file.failAt(tile, "id",
                                "tile id " + std::to_string(id) + " is given at line " +
                                    std::to_string(m_file.lineOf(*first->second, "id")) + " already"));
    }

    const Element* image = nullptr;
    const Element* properties = nullptr;
    for (const Element& child : XmlChildren(tile)) {
      const std::string_view name = child.Name();
      if (name == "image" && !image) {
        image = &child;
      } else if (name == "properties" && !properties) {
        properties = &child;
      } else {
        refuseChild(m_file, tile, child, kTileSet);
      }
    }
    // A tile's own picture replaces what the sheet gave for the same id. This must come before the
    // properties, because add() puts a fresh tile with no properties in its place.
    if (image) {
      Texture* texture = loadPicture(*image);
      if (!texture) return;
      add(id, texture, Rect(texture->getContentSize()));
    }
    // There is no entry when the element has no image and the sheet does not reach its id. A sheet
    // of 12 tiles gives ids 0 to 11, so tile 12 needs a picture of its own.
    const auto known = m_tiles.find(m_firstGid + id);
    if (known == m_tiles.end()) return void(m_file.fail(tile, "the tile has no picture"));
    if (properties) {
      // Serves to find repeated names within this tile and is then dropped.
      GivenValues given;
      readProperties(
          m_file, *properties, kTileProperties, "a tile",
          [](std::string_view name) { return Declared::Find(kTileSet, kTileProperty, name); }, given,
          known->second.properties);
    }
  }

  void add(int id, Texture* texture, const Rect& source) {
    m_tiles[m_firstGid + id] = {texture, source, m_offset, {}};
    const Size cell = m_catalog.cellSize;
    // How far a tile may reach out of its cell, taken from its longer side and the cell's shorter
    // one so that it holds for both directions. A 48 by 32 tile in 16 by 32 cells gives 48 - 16 =
    // 32, and an offset of (3, -4) adds its length 5, so the overhang is at least 37. A tile that
    // fits its cell adds just the offset. The catalogue's cell size must be set by now.
    const float excess = std::max(source.width, source.height) - std::min(cell.width, cell.height);
    m_catalog.overhang = std::max(m_catalog.overhang, std::max(excess, 0.0f) + m_offset.length());
  }

  const XmlFile& m_file;
  const Element& m_set;
  // Built without a file kind for a set written in a map, so it then refuses no attribute that
  // belongs to the map's side.
  const Attributes m_attributes;
  int m_firstGid;
  TileCatalog& m_catalog;
  // The caller's own collection for this one set, not the catalogue, so that the caller can
  // compare it with earlier sets.
  std::map<int, TileCatalog::Tile>& m_tiles;
  // The element that first gave each id, to find repeats and name their line.
  std::map<int, const Element*> m_ids;
  Vec2 m_offset;
};

// Reads one map, for one call of read(). The fields fill up in the order of reading, and each step
// relies on those before it: readGrid sets the size, readTileSet the tiles, and layers and groups
// are gathered until the map is made.
class MapReader {
 public:
  // The file must have a root, which is dereferenced here. `lines` may be null when nobody wants
  // the line numbers.
  MapReader(const XmlFile& file, MapLines* lines) : m_file(file), m_map(*file.root()), m_lines(lines) {}

  TileMap* read() {
    if (m_lines) m_lines->map = m_map.GetLineNum();
    // The one failure that gives no map. Later faults are logged, and the map is made from what
    // remains.
    if (!readGrid()) return nullptr;
    // A pass of its own, ahead of the layers, so that a layer's cells are checked against the
    // tiles of every set even if a set is written after it.
    for (const Element& set : XmlChildren(m_map, "tileset")) readTileSet(set);
    for (const Element& element : XmlChildren(m_map)) {
      const std::string_view kind = element.Name();
      if (kind == "objectgroup") {
        readObjectGroup(element);
      } else if (kind == "layer") {
        readLayer(element);
      } else if (kind != "tileset") {
        refuseChild(m_file, m_map, element, kMap);
      }
    }
    // Made last, since it takes all the groups at once; the layers have waited in m_layers and are
    // added in file order.
    auto* map = create<TileMap>(m_catalog, m_size, std::move(m_groups));
    for (TileLayer* layer : m_layers) map->addChild(layer);
    return map;
  }

 private:
  /// What the map cannot be read without.
  bool readGrid() {
    const Attributes map(m_file, m_map, kMap);
    map.skip({&kMapVersion, &kRenderOrder, &kNextLayerId, &kNextObjectId});
    // A map without an orientation passes, but one that is written and refused stops the reading.
    if (map.has(kOrientation) && !map.text(kOrientation)) return false;
    if (map.flag(kInfinite, false)) return m_file.failAt(m_map, "infinite", "the map must be of a fixed size");
    // The rules begin at 1, so 0 can stand for a count that is missing or refused. The message is
    // for a missing one, as a refused one has been logged.
    const auto count = [&](const Declared& declared) {
      const int number = map.number(declared, 0);
      if (number == 0 && !map.has(declared)) m_file.fail(m_map, std::string("the map needs a ") + declared.attribute);
      return number;
    };
    // All four numbers are read before any is tested, so one run logs everything that is wrong
    // with them.
    m_size = {count(kMapColumns), count(kMapRows)};
    m_catalog->cellSize = Size(count(kCellWidth), count(kCellHeight));
    return m_size.columns && m_size.rows && m_catalog->cellSize.width && m_catalog->cellSize.height;
  }

  void readTileSet(const Element& set) {
    // The mere presence of a source decides, even if its value is then refused: such a set gives
    // no tiles and is not read as one written in the map.
    const bool isInFile = set.Attribute(kTileSetSource.attribute);
    if (isInFile) {
      m_file.refuseUndeclared(set, kMap);
      // A reference has nothing inside it. Tiles written next to a source are refused and do not
      // add to the file's.
      for (const Element& child : XmlChildren(set)) refuseChild(m_file, set, child, kTileSet);
    } else {
      refuseUndeclaredOfWrittenSet(set);
    }
    // The attributes were checked just above, against one kind of file or two, so no kind is
    // passed here.
    const Attributes reference(m_file, set, nullptr);
    const auto firstGid = reference.number<uint32_t>(kFirstGid, 0);
    if (firstGid == 0) return void(reference.has(kFirstGid) || m_file.fail(set, "the tile set needs a firstgid"));

    // Gathered apart from the catalogue, so that a GID which an earlier set has given is noticed
    // and does not replace its tile.
    std::map<int, TileCatalog::Tile> tiles;
    if (!isInFile) {
      TileSetReader(m_file, set, nullptr, firstGid, *m_catalog, tiles).read();
    } else if (const std::optional<std::string_view> source = reference.text(kTileSetSource)) {
      const XmlFile external(m_file.sibling(*source), "tileset");
      if (!external.root()) return void(m_file.failAt(set, "source", "the tile set cannot be read"));
      TileSetReader(external, *external.root(), kTileSet, firstGid, *m_catalog, tiles).read();
    }

    bool isOverlapReported = false;
    // The set that comes first in the map keeps a shared GID. If one set gives 1 to 100 and the
    // next, with tiles up to 120, begins at 90, the second loses 90 to 100 and keeps 101 to 120.
    // GIDs come in rising order, so its one message names tile 90.
    for (auto& [gid, tile] : tiles) {
      // Keeps the map's element, not the root of a separate tile set file, which is closed by now.
      const auto [first, isNew] = m_tileSetOfGid.emplace(gid, &set);
      if (isNew) {
        m_catalog->tiles.emplace(gid, std::move(tile));
      } else if (!std::exchange(isOverlapReported, true)) {
        m_file.failAt(set, "firstgid",
                      "the set gives tile " + std::to_string(gid) + ", which the tile set at line " +
                          std::to_string(m_file.lineOf(*first->second, "firstgid")) + " gives already");
      }
    }
  }

  /// A tile set written in the map holds the attributes of a reference and those of a tile set's file.
  void refuseUndeclaredOfWrittenSet(const Element& set) const {
    for (const tinyxml2::XMLAttribute* each = set.FirstAttribute(); each; each = each->Next()) {
      // Either side may know the attribute: `firstgid` is declared for the map, `tilewidth` for
      // the tile set.
      if (Declared::Find(kMap, set.Name(), each->Name()) || Declared::Find(kTileSet, set.Name(), each->Name()))
        continue;
      m_file.failAt(set, each->Name(), std::string("<tileset> has no attribute ") + each->Name());
    }
  }

  void readLayer(const Element& element) {
    const Attributes attributes(m_file, element, kMap);
    attributes.skip({&kLayerId});
    const std::string name(attributes.text(kLayerName).value_or(""));
    // A repeated name is logged, but the layer is read and added all the same.
    requireUnique(m_layerNames, element, name, "a layer");
    // A count that is missing or refused falls back to the map's and so passes. One that differs
    // is logged, and the layer still takes the map's size.
    const auto requireMapsCount = [&](const Declared& declared, int count) {
      if (const int given = attributes.number(declared, count); given != count) {
        m_file.failAt(element, declared.attribute,
                      std::string(declared.attribute) + "=\"" + std::to_string(given) + "\" must be the map's " +
                          std::to_string(count));
      }
    };
    requireMapsCount(kLayerColumns, m_size.columns);
    requireMapsCount(kLayerRows, m_size.rows);

    const Element* data = nullptr;
    for (const Element& child : XmlChildren(element)) {
      if (child.Name() == std::string_view("data") && !data) {
        data = &child;
      } else {
        refuseChild(m_file, element, child, kMap);
      }
    }
    if (!data) return void(m_file.fail(element, "the layer has no data"));
    std::vector<uint32_t> cells;
    if (!readCells(*data, cells)) return;

    auto* layer = create<TileLayer>(m_catalog, m_size, std::move(cells));
    // Recorded after the cells have been read, so a layer that is dropped leaves no line.
    if (m_lines) m_lines->layers.emplace(name, element.GetLineNum());
    layer->setName(name);
    // The file's y runs down and the engine's up, so offsety="8" puts the layer at -8.
    layer->setPosition(attributes.number(kOffsetX, 0.0f), -attributes.number(kOffsetY, 0.0f));
    layer->setVisible(attributes.flag(kVisible, true));
    const Color4 tint = attributes.colour(kTint);
    layer->setColor(tint.rgb());
    // A layer has one opacity, so the tint's alpha is multiplied in: opacity 0.5 with a tint of
    // "#80ffffff" gives 0.5 * 128 = 64. Without a tint the alpha is that of white.
    layer->setOpacity(std::lround(attributes.number(kOpacity, 1.0f) * tint.a));
    layer->setParallax(attributes.number(kParallaxX, 1.0f));
    m_layers.push_back(layer);
  }

  /// False, after a logged error, for cells that cannot be read; a tile that no set has is left out.
  bool readCells(const Element& data, std::vector<uint32_t>& cells) const {
    const Attributes attributes(m_file, data, kMap);
    for (const Element& child : XmlChildren(data)) refuseChild(m_file, data, child, kMap);
    const std::optional<std::string_view> encoding = attributes.text(kEncoding);
    const std::optional<std::string_view> compression = attributes.text(kCompression);
    // A refused value has its own message, so this stops before the general one below. An absent
    // one goes on as empty text, which is right for the compression of CSV but leads to that
    // message when the encoding is missing.
    if ((attributes.has(kEncoding) && !encoding) || (attributes.has(kCompression) && !compression)) return false;

    // Both the limit for unpacking and the count that the cells must match.
    const size_t expected = m_size.columns * m_size.rows;
    auto decoded =
        decodeCells(encoding.value_or(""), compression.value_or(""), data.GetText() ? data.GetText() : "", expected);
    if (!decoded) return m_file.fail(data, "layer data must be numbers in CSV, or zlib in base64");
    cells = std::move(*decoded);
    // Too many cells in zlib data have failed above, so this finds a CSV that is too long and data
    // of either form that is too short.
    if (cells.size() != expected) {
      return m_file.fail(data,
                         "the layer has " + std::to_string(cells.size()) + " cells, not " + std::to_string(expected));
    }
    bool isReported = false;
    for (uint32_t& cell : cells) {
      // The flags are masked off before the look-up, and 0 means an empty cell, which needs no
      // tile.
      if (const int gid = cell & kGidBits; gid != 0 && !m_catalog->tiles.contains(gid)) {
        if (!std::exchange(isReported, true)) m_file.fail(data, "no tile set has tile " + std::to_string(gid));
        // Clears the flags along with the GID. After the loop, each GID other than 0 in the layer
        // is in the catalogue.
        cell = 0;
      }
    }
    return true;
  }

  void readObjectGroup(const Element& group) {
    const Attributes attributes(m_file, group, kMap);
    attributes.skip({&kGroupId});
    const std::string name(attributes.text(kGroupName).value_or(""));
    requireUnique(m_groupNames, group, name, "a group");
    std::vector<ValueMap> objects;
    std::vector<MapLines::Object> lines;
    for (const Element& object : XmlChildren(group)) {
      if (object.Name() == std::string_view("object")) {
        // Both lists grow by one for each object, faulty or not, so an index in one is the same
        // object in the other.
        objects.push_back(readObject(object, lines.emplace_back()));
      } else {
        refuseChild(m_file, group, object, kMap);
      }
    }
    if (m_lines) m_lines->groups.emplace(name, std::move(lines));
    m_groups.emplace_back(name, std::move(objects));
  }

  // Gives values even for an object with faults: what is refused is logged and left out or read as
  // empty or 0. `lines` is filled with where each value stands.
  ValueMap readObject(const Element& object, MapLines::Object& lines) const {
    const Attributes attributes(m_file, object, kMap);
    attributes.skip({&kObjectId});
    GivenValues given;
    // Keeps the attributes that pass their general rule, each with the name that it has in the
    // file.
    const auto give = [&](const char* key, const Declared& declared) {
      if (const auto text = attributes.text(declared))
        given.emplace(key, Given{std::string(*text), &object, declared.attribute});
    };
    give("name", kObjectName);
    // `class` wins when an object has both, and `type` is then not read.
    give("type", attributes.has(kObjectClass) ? kObjectClass : kObjectType);
    for (const Declared* declared : {&kObjectX, &kObjectY, &kObjectWidth, &kObjectHeight, &kObjectGid}) {
      give(declared->attribute, *declared);
    }
    const auto textOf = [&](std::string_view key) {
      const auto found = given.find(key);
      return found == given.end() ? std::string() : found->second.text;
    };
    // A value that is missing or refused counts as 0: its text is empty, and readNumber gives
    // nothing for that.
    const auto numberOf = [&](std::string_view key) { return readNumber(textOf(key)).value_or(0); };

    const std::string kind = textOf("name");
    if (kind.empty()) {
      m_file.fail(object, "the object needs a name, which gives its kind");
    } else if (!Declared::Find(kObjectKind, kind)) {
      m_file.failAt(object, "name", "the game has no kind of object " + quoted(kind));
    }
    ValueMap values;
    // These six keys are set for every object, with empty text or 0 where the file gives nothing;
    // "gid" is set just for a tile.
    values.set("name", kind);
    values.set("type", textOf("type"));
    for (const char* key : {"x", "width", "height"}) values.set(key, static_cast<float>(numberOf(key)));
    // The file's y runs down, to the top of a shape but to the bottom of a tile.
    const uint32_t gid = static_cast<uint32_t>(numberOf("gid")) & kGidBits;
    // With 20 rows of 16 pixels the map is 320 high. A rectangle at y 100 with height 32 has its
    // foot at 132, so its y for the game is 320 - 132 = 188. A tile written at y 132 gives 188
    // too, with no height added.
    const double bottom = numberOf("y") + (gid != 0 ? 0 : numberOf("height"));
    values.set("y", static_cast<float>(m_size.rows * m_catalog->cellSize.height - bottom));
    if (gid != 0) values.set("gid", static_cast<int>(gid));

    const Element* properties = nullptr;
    for (const Element& child : XmlChildren(object)) {
      if (child.Name() == std::string_view("properties") && !properties) {
        properties = &child;
      } else {
        refuseChild(m_file, object, child, kMap);
      }
    }
    if (properties) {
      // An empty name is turned away before the look-up, because a declaration with an empty
      // attribute stands for the kind itself and not for one of its keys.
      readProperties(
          m_file, *properties, kObjectProperties, "a " + quoted(kind),
          [&kind](std::string_view name) { return name.empty() ? nullptr : Declared::Find(kObjectKind, kind, name); },
          given, values);
    }
    // Runs after the properties, so that a key given as a property does not count as left out.
    holdToKind(object, kind, given);
    lines.line = object.GetLineNum();
    for (const auto& [key, value] : given) lines.keys.emplace(key, m_file.lineOf(*value.element, value.attribute));
    return values;
  }

  /// Holds the object's attributes to what its kind declares of them. The editor leaves out a place or a size of 0.
  void holdToKind(const Element& object, const std::string& kind, const GivenValues& given) const {
    for (const Declared* declared : Declared::All()) {
      const std::string_view key = declared->attribute;
      // Leaves the declarations of this object's kind that name a key; the one for the kind itself
      // has none.
      if (declared->fileKind != std::string_view(kObjectKind) || declared->element != kind || key.empty()) continue;
      const auto found = given.find(key);
      if (found == given.end()) {
        const bool isLeftOut = IsAnyOf(key, {"x", "y", "width", "height"}) && !object.Attribute(key.data());
        // What is left out is judged as 0: a kind whose width must be at least 1 gets the message,
        // and one that accepts 0 does not. Other missing keys pass without a word.
        if (isLeftOut && declared->ProblemWith("0")) {
          m_file.fail(object, "a " + quoted(kind) + " needs a " + std::string(key) + ", " + declared->rule.Describe());
        }
        continue;
      }
      // A property has been held to it already, and the game reads an empty type as none.
      const Given& value = found->second;
      if (value.element != &object || value.text.empty()) continue;
      // The attribute has passed the general rule for all objects; this is the rule of its kind,
      // which may be narrower.
      if (const std::optional<std::string> complaint = declared->Complaint(value.text)) {
        // Uses the name as written, so a type that came from `class` is reported there.
        m_file.failAt(object, value.attribute, *complaint + ", for a " + quoted(kind));
      }
    }
  }

  /// The game finds only the first of a name.
  void requireUnique(std::map<std::string, const Element*, std::less<>>& names, const Element& element,
                     const std::string& name, const char* what) const {
    // The first element stays in the map, and later ones are measured against it. A missing name
    // counts as an empty one, so two layers without names clash as well.
    const auto [first, isNew] = names.emplace(name, &element);
    if (isNew) return;
    m_file.failAt(element, "name",
                  what + (" " + quoted(name)) + " is at line " + std::to_string(first->second->GetLineNum()) +
                      " already, and the game finds only that one");
  }

  static bool IsAnyOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
  }

  // The maps below point into this file's elements, so it must stay open until read() is done.
  const XmlFile& m_file;
  const Element& m_map;
  // Set by readGrid. It gives the count of cells in a layer, and its rows give the height from
  // which an object's y is turned over.
  GridSize m_size;
  // The same catalogue goes to each layer and to the map. The tile sets are all read before the
  // first layer is made, so its tiles are complete by then.
  std::shared_ptr<TileCatalog> m_catalog = std::make_shared<TileCatalog>();
  // The <tileset> that first gave each GID, for the message about an overlap.
  std::map<int, const Element*> m_tileSetOfGid;
  // Layers and groups are kept apart, so a layer may share its name with a group.
  std::map<std::string, const Element*, std::less<>> m_layerNames;
  std::map<std::string, const Element*, std::less<>> m_groupNames;
  std::vector<TileLayer*> m_layers;
  // Moved into the map at the end, which leaves this reader good for one call of read().
  std::vector<ObjectGroup> m_groups;
  MapLines* m_lines;
};

}  // namespace

// Takes these exact spellings, so "True" or an empty text gives nothing, and the caller decides
// what that means.
std::optional<bool> readFlag(std::string_view text) {
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

// Null when the file gives no root or its grid cannot be read. `lines` may be null; if it is not,
// it can be partly filled even when no map is returned.
TileMap* readMap(std::string_view path, MapLines* lines) {
  const XmlFile file(path, "map");
  return file.root() ? MapReader(file, lines).read() : nullptr;
}

}  // namespace Engine::Tmx
