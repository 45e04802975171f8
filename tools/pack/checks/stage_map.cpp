#include "pack/checks/stage_map.h"

#include "action/runtime/world/action_map_unit.h"
#include "pack/checks/content_view.h"
#include "platform/engine/tmx_cells.h"
#include "platform/engine/tmx_reader.h"
#include "qv_code/qv_game/gameplay/modes/map_objects.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr int kTileSize = 32;
constexpr int kRows = 20;
/// A map is at least as wide as the screen.
constexpr int kFewestColumns = 36;
constexpr int kMostColumns = 4096;

float NumberOf(const XmlNode& element, std::string_view attribute) {
  return Util::String(element.Get(attribute)).AsFloat();
}
int IntOf(const XmlNode& element, std::string_view attribute) { return Util::String(element.Get(attribute)).AsInt(); }

StageMap::Properties PropertiesOf(const XmlNode& element) {
  StageMap::Properties properties;
  if (const XmlNode* list = element.Child("properties")) {
    for (const XmlNode& each : list->children) {
      if (!each.IsText()) properties.emplace(each.Get("name"), each.Get("value"));
    }
  }
  return properties;
}

/// As the game reads them, with a property in place of an attribute of the same name, and "class" for "type".
std::map<std::string, int, std::less<>> KeyLinesOf(const XmlNode& element) {
  std::map<std::string, int, std::less<>> lines;
  for (const XmlNode::Attribute& attribute : element.attributes) {
    lines.insert_or_assign(attribute.name == "class" ? MapObjectKey::kType : attribute.name, attribute.line);
  }
  if (const XmlNode* list = element.Child("properties")) {
    for (const XmlNode& each : list->children) {
      if (!each.IsText()) lines.insert_or_assign(std::string(each.Get("name")), each.line);
    }
  }
  return lines;
}

std::string ValueOf(const StageMap::Properties& properties, std::string_view name) {
  const auto found = properties.find(name);
  return found == properties.end() ? std::string() : found->second;
}

}  // namespace

std::string StageMap::Object::Get(std::string_view property) const { return ValueOf(properties, property); }

Place StageMap::Object::PlaceOf(std::string_view key) const {
  const auto line = keyLines.find(key);
  return line == keyLines.end() ? place : Place{place.file, line->second};
}

std::optional<StageMap> StageMap::Load(const ContentView& content, const std::string& path) {
  const fs::path file = *content.SourceOfCopy(path);
  const std::optional<XmlNode> root = XmlNode::Load(file, content.Mistakes());
  if (!root) return std::nullopt;

  StageMap map(content);
  map.m_place = {file, root->line};
  const int columns = IntOf(*root, "width");
  const bool hasGrid = IntOf(*root, "tilewidth") == kTileSize && IntOf(*root, "tileheight") == kTileSize &&
                       IntOf(*root, "height") == kRows && columns >= kFewestColumns && columns <= kMostColumns;
  if (!map.Require(*root, hasGrid, "a map has 20 rows and at least 36 columns of 32 px")) return std::nullopt;

  for (const XmlNode& element : root->children) {
    if (element.name == "tileset") map.ReadTileSet(element, fs::path(path).parent_path());
    if (element.name == "layer") {
      const std::optional<std::vector<uint32_t>> cells = map.ReadCells(element, columns);
      if (element.Get("name") == ActionMapUnit::kPlatformLayer) map.ReadPlatforms(element, cells, columns);
    }
    if (element.name == "objectgroup" && element.Get("name") == ActionMapUnit::kSpawnGroup) {
      for (const XmlNode& object : element.children) {
        if (object.name == "object") map.ReadObject(object);
      }
    }
  }
  const bool isWhole =
      map.Require(*root, !map.m_floor.empty(), "needs a sound layer " + Quoted(ActionMapUnit::kPlatformLayer)) &&
      map.Require(*root, !map.m_objects.empty(), "needs objects in the group \"object_spawn\"");
  return isWhole ? std::optional(std::move(map)) : std::nullopt;
}

float StageMap::GetWidth() const { return static_cast<float>(GetColumns() * kTileSize); }

float StageMap::FloorAt(float x) const {
  const Surface& surface = m_floor[static_cast<size_t>(std::clamp(x, 0.0f, GetWidth() - 1)) / kTileSize];
  return std::max(surface.left, surface.right);
}

std::vector<const StageMap::Object*> StageMap::FindAll(std::string_view name) const {
  std::vector<const Object*> found;
  for (const Object& object : m_objects) {
    if (object.name == name) found.push_back(&object);
  }
  return found;
}

void StageMap::ReadTileSet(const XmlNode& reference, const fs::path& packagedFolder) {
  const fs::path source = reference.Get("source");
  const fs::path file = source.empty() ? m_place.file : m_place.file.parent_path() / source;
  const std::optional<XmlNode> set = source.empty() ? reference : XmlNode::Load(file, m_content->Mistakes());
  if (!set) return;

  const auto requireImage = [&](const XmlNode& owner) {
    const XmlNode* image = owner.Child("image");
    if (!image) return;
    const fs::path picture = packagedFolder / source.parent_path() / image->Get("source");
    m_content->At({file, image->line}).RequireFile(picture.lexically_normal().generic_string());
  };
  const uint32_t firstGid = IntOf(reference, "firstgid");
  requireImage(*set);
  for (int id = 0; set->Child("image") && id < IntOf(*set, "tilecount"); ++id) m_tiles[firstGid + id] = {};
  for (const XmlNode& tile : set->children) {
    if (tile.name != "tile") continue;
    requireImage(tile);
    m_tiles[firstGid + IntOf(tile, "id")] = PropertiesOf(tile);
  }
}

std::optional<std::vector<uint32_t>> StageMap::ReadCells(const XmlNode& layer, int columns) const {
  const XmlNode* data = layer.Child("data");
  const size_t count = static_cast<size_t>(columns) * kRows;
  auto cells =
      data && !data->children.empty()
          ? Engine::Tmx::decodeCells(data->Get("encoding"), data->Get("compression"), data->children[0].text, count)
          : std::nullopt;
  if (!Require(layer, cells && cells->size() == count, "needs one number a cell, as CSV or zlib")) return std::nullopt;

  for (uint32_t& cell : *cells) {
    cell &= Engine::Tmx::kGidBits;
    if (cell == 0 || m_tiles.contains(cell)) continue;
    Require(layer, false, "no tile set has tile " + std::to_string(cell));
    return std::nullopt;
  }
  return cells;
}

void StageMap::ReadPlatforms(const XmlNode& layer, const std::optional<std::vector<uint32_t>>& cells, int columns) {
  // The physics alone stands on these tiles; drawn, they would show as a band of marker tiles along the walkway.
  Require(layer, Engine::Tmx::readFlag(layer.Get("visible")) == false, "must be hidden with visible=\"0\"");
  if (cells) ReadFloor(layer, *cells, columns);
}

void StageMap::ReadFloor(const XmlNode& layer, const std::vector<uint32_t>& cells, int columns) {
  std::vector<Surface> floor;
  for (int column = 0; column < columns; ++column) {
    // The topmost tile counts, so a ceiling shows as a step.
    std::optional<Surface> top;
    for (int row = 0; row < kRows && !top; ++row) {
      const auto base = static_cast<float>((kRows - 1 - row) * kTileSize);
      if (const auto tile = SurfaceOf(cells[row * columns + column], layer))
        top = {base + tile->left, base + tile->right};
    }
    const bool joins = top && (floor.empty() || floor.back().right == top->left);
    if (!joins)
      return void(Require(layer, false, "nobody gets past the pit or step in column " + std::to_string(column)));
    floor.push_back(*top);
  }
  m_floor = std::move(floor);
}

std::optional<StageMap::Surface> StageMap::SurfaceOf(uint32_t cell, const XmlNode& layer) const {
  if (cell == 0) return std::nullopt;
  const Properties& tile = m_tiles.at(cell);
  if (tile.empty()) return Surface{kTileSize, kTileSize};
  if (ValueOf(tile, ActionMapUnit::kTileType) != ActionMapUnit::kSlope) return std::nullopt;
  const Surface slope{Util::String(ValueOf(tile, ActionMapUnit::kSlopeLeft)).AsFloat(),
                      Util::String(ValueOf(tile, ActionMapUnit::kSlopeRight)).AsFloat()};
  Require(layer, slope.left != 0 || slope.right != 0, "a slope needs a y_begin or a y_end");
  return slope;
}

void StageMap::ReadObject(const XmlNode& element) {
  Object object{.place = {m_place.file, element.line},
                .name = std::string(element.Get("name")),
                .x = NumberOf(element, "x"),
                .height = NumberOf(element, MapObjectKey::kHeight),
                .properties = PropertiesOf(element),
                .keyLines = KeyLinesOf(element)};
  using MapObjectKey::kType;
  object.type = object.properties.contains(kType) ? object.Get(kType)
                                                  : std::string(element.Get(element.Find("class") ? "class" : kType));
  object.typePlace = object.PlaceOf(kType);
  // The file's y runs down, to the top of a shape but to the bottom of a tile.
  const auto tile = m_tiles.find(IntOf(element, "gid") & Engine::Tmx::kGidBits);
  const bool isTile = tile != m_tiles.end();
  object.bottom = kRows * kTileSize - NumberOf(element, "y") - (isTile ? 0 : object.height);
  if (object.type.empty() && isTile) {
    object.type = ValueOf(tile->second, ActionMapUnit::kTileType);
    object.typePlace = object.place;
  }
  if (object.type.empty()) {
    object.type = object.Get(MapObjectKey::kSpawnType);
    object.typePlace = object.PlaceOf(MapObjectKey::kSpawnType);
  }
  m_objects.push_back(std::move(object));
}

bool StageMap::Require(const XmlNode& element, bool holds, const std::string& rule) const {
  return m_content->At({m_place.file, element.line}).Require(holds, rule);
}

}  // namespace Pack
