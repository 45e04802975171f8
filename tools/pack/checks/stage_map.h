#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/diagnostics.h"

namespace Pack {

class ContentView;
struct XmlNode;

/// What the checks need of a TMX file: the shape of its floor, and its objects. Loading reports whatever would keep the
/// game from reading the file, or from walking its floor.
class StageMap {
 public:
  using Properties = std::map<std::string, std::string, std::less<>>;

  struct Object {
    /// The empty text for a property that it lacks.
    std::string Get(std::string_view property) const;
    /// Where an attribute or a property is written; the object's own line for one that it lacks.
    Place PlaceOf(std::string_view key) const;

    Place place;
    std::string name;
    std::string type;  ///< Its own, else its tile's, else its "spawn_type".
    Place typePlace;   ///< Where `type` is written: the object's line for its tile's.
    float x = 0;
    float bottom = 0;  ///< Above the map's lower edge.
    float height = 0;
    Properties properties;
    std::map<std::string, int, std::less<>> keyLines;  ///< Of attributes, and of properties, which the game reads.
  };

  /// `path` is the packaged one, below "level/". Nothing for a file that is too broken to be judged any further.
  static std::optional<StageMap> Load(const ContentView& content, const std::string& path);

  const Place& GetPlace() const { return m_place; }
  int GetColumns() const { return static_cast<int>(m_floor.size()); }
  float GetWidth() const;
  /// The height of the floor at that x, which is held within the map.
  float FloorAt(float x) const;
  /// In the file's order.
  const std::vector<Object>& GetObjects() const { return m_objects; }
  std::vector<const Object*> FindAll(std::string_view name) const;

 private:
  /// The floor's height at the two edges of a column.
  struct Surface {
    float left = 0;
    float right = 0;
  };

  explicit StageMap(const ContentView& content) : m_content(&content) {}

  void ReadTileSet(const XmlNode& reference, const std::filesystem::path& packagedFolder);
  std::optional<std::vector<uint32_t>> ReadCells(const XmlNode& layer, int columns) const;
  void ReadPlatforms(const XmlNode& layer, const std::optional<std::vector<uint32_t>>& cells, int columns);
  void ReadFloor(const XmlNode& layer, const std::vector<uint32_t>& cells, int columns);
  std::optional<Surface> SurfaceOf(uint32_t cell, const XmlNode& layer) const;
  void ReadObject(const XmlNode& element);
  bool Require(const XmlNode& element, bool holds, const std::string& rule) const;

  const ContentView* m_content;
  Place m_place;
  std::map<uint32_t, Properties> m_tiles;  ///< By GID.
  std::vector<Surface> m_floor;
  std::vector<Object> m_objects;
};

}  // namespace Pack
