#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/diagnostics.h"
#include "platform/engine/tile_map.h"
#include "platform/engine/tmx_reader.h"

namespace Pack {

class ContentView;

/// What the checks need of a TMX file, as the game's map reader makes it: the shape of its floor, and its objects,
/// with the lines where the reader took each value. Loading reports whatever would keep the game from walking the
/// floor; what the reader itself refuses is the check of the game's readers' to report.
class StageMap {
 public:
  using Properties = std::map<std::string, std::string, std::less<>>;

  struct Object {
    /// The empty text for a key that it lacks.
    std::string Get(std::string_view key) const;
    /// Where an attribute or a property is written; the object's own line for one that it lacks.
    Place PlaceOf(std::string_view key) const;

    Place place;
    std::string name;
    std::string type;  ///< Its own, else its tile's, else its "spawn_type".
    Place typePlace;   ///< Where `type` is written: the object's line for its tile's.
    float x = 0;
    float bottom = 0;  ///< Above the map's lower edge.
    float height = 0;
    Properties properties;  ///< Each value that the reader took, attribute or property, as text.
    std::map<std::string, int, std::less<>> keyLines;  ///< Where the reader took each.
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

  void ReadFloor(const Engine::TileMap& tiled, const Engine::TileLayer& layer, const Place& place);
  std::optional<Surface> SurfaceOf(const Engine::TileMap& tiled, int gid, const Place& place) const;
  void ReadObject(const Engine::TileMap& tiled, const Engine::ValueMap& values,
                  const Engine::Tmx::MapLines::Object& lines);

  const ContentView* m_content;
  Place m_place;
  std::vector<Surface> m_floor;
  std::vector<Object> m_objects;
};

}  // namespace Pack
