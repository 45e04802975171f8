/*
 * Turns a layer's text into 32-bit cells. The names of the encoding and the compression pick one
 * of two decoders, and a pair that neither handles gives nothing.
 */
#include "platform/engine/tmx_cells.h"

#include <glib.h>
#include <zlib.h>

#include <charconv>
#include <string>

namespace Engine::Tmx {
namespace {

std::optional<std::vector<uint32_t>> decodeCsv(std::string_view text) {
  std::vector<uint32_t> cells;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end;) {
    // Commas and white space both part numbers and a run of them counts as one, so "1,,2" gives
    // two cells and an empty text none.
    if (*at == ',' || g_ascii_isspace(*at)) {
      ++at;
      continue;
    }
    const auto [next, error] = std::from_chars(at, end, cells.emplace_back());
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  return cells;
}

std::optional<std::vector<uint32_t>> decodeZlib(const std::string& base64, size_t mostCells) {
  gsize packedSize = 0;
  const g_autofree guchar* packed = g_base64_decode(base64.c_str(), &packedSize);
  // The buffer is the limit: uncompress fails when the data needs more room than `mostCells`
  // cells.
  std::vector<uint32_t> cells(mostCells);
  uLongf size = cells.size() * sizeof(uint32_t);
  if (uncompress(reinterpret_cast<Bytef*>(cells.data()), &size, packed, packedSize) != Z_OK) return std::nullopt;
  cells.resize(size / sizeof(uint32_t));
  // The bytes are little-endian in the file, whatever the machine's own order.
  for (uint32_t& cell : cells) cell = GUINT32_FROM_LE(cell);
  return cells;
}

}  // namespace

std::optional<std::vector<uint32_t>> decodeCells(std::string_view encoding, std::string_view compression,
                                                 std::string_view text, size_t mostCells) {
  if (encoding == "csv") return decodeCsv(text);
  if (encoding == "base64" && compression == "zlib") return decodeZlib(std::string(text), mostCells);
  return std::nullopt;
}

}  // namespace Engine::Tmx
