#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "pack/diagnostics.h"

namespace Pack {

/// Whether a tune loops, from its header lines "N:loop 96 beats" and "Q:1/4=132".
struct TuneLoop {
  double seconds = 0;  ///< 0 for a tune that is played once.
  Place place;         ///< The N: line.
};

/// Reads a tune in ABC notation before the build hands it to abc2midi, which plays many mistakes without a word, or
/// names a line past the end: each header field, directive and bar is held to its declaration and to the meter, and
/// what is wrong is reported at its line. Gives nothing if anything is.
std::optional<TuneLoop> ReadTune(const std::filesystem::path& file, std::string_view text, Diagnostics& diagnostics);

}  // namespace Pack
