#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine::Tmx {

/// The cells of a layer's `data` element, row by row from the top. They are CSV, or zlib in base64, in which a mostly
/// empty layer takes one short line. Nothing for another encoding or a damaged text, or when zlib data holds more than
/// `mostCells`.
std::optional<std::vector<uint32_t>> decodeCells(std::string_view encoding, std::string_view compression,
                                                 std::string_view text, size_t mostCells);

}  // namespace Engine::Tmx
