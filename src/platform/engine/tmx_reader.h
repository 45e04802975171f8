#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

/// A boolean attribute's value: Tiled writes "0" and "1", and "true" and "false" are read too. Nothing for other text.
std::optional<bool> readFlag(std::string_view text);

/// An autoreleased map, or null after a logged error.
TileMap* readMap(std::string_view path);

}  // namespace Engine::Tmx
