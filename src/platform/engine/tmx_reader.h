#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TileMap;
}

/// The file format of tile maps.
namespace Engine::Tmx {

// A cell holds a tile's GID under these flags. The diagonal flip comes before the other two.
constexpr uint32_t kFlippedHorizontally = 0x8000'0000;
constexpr uint32_t kFlippedVertically = 0x4000'0000;
constexpr uint32_t kFlippedDiagonally = 0x2000'0000;
constexpr uint32_t kGidBits = 0x0fff'ffff;

// The kinds of file, as their declarations name them.
inline constexpr const char* kMapFile = "map";
inline constexpr const char* kTileSetFile = "tile set";

/// The game declares what it reads of the objects of each name as `Declared{kObjectKind, name, key, rule}`, where the
/// key is an attribute of the object or one of its properties, and each name itself with an empty key. The reader
/// holds each value to its rule at its line, refuses an object of a name that nobody declares, and a property that its
/// name does not declare.
inline constexpr const char* kObjectKind = "map object";
/// Likewise the properties of a tile: `Declared{kTileSetFile, kTileProperty, name, rule}`.
inline constexpr const char* kTileProperty = "tile property";

/// A boolean attribute's value: Tiled writes "0" and "1", and "true" and "false" are read too. Nothing for other text.
std::optional<bool> readFlag(std::string_view text);

/// Where the values that the reader takes from a map are written, for a report about what it made of them.
struct MapLines {
  struct Object {
    int line = 0;
    /// Of each value that the reader takes, attribute or property, by the key under which the object holds it.
    std::map<std::string, int, std::less<>> keys;
  };

  int map = 0;
  std::map<std::string, int, std::less<>> layers;                  ///< By name; the first of a name.
  std::map<std::string, std::vector<Object>, std::less<>> groups;  ///< By name, one for each object, in order.
};

/// An autoreleased map, or null after a logged error for a file that is malformed or has no grid. With `lines`, they
/// are noted there too.
TileMap* readMap(std::string_view path, MapLines* lines = nullptr);

}  // namespace Engine::Tmx
