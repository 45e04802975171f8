#pragma once

#include "framework/io/fixed_file.h"

/// The effects that the game plays are all in one file of the effect player, which the resource manager loads at the
/// start. The player gives the file's name as its key, and each effect plays from the file by that key.
namespace Effects {

inline constexpr const char* kDataKey = "pot_effect";
inline const IO::FixedFile kDataFile{IO::FixedFile::File, "effect/%s.ssbp", {IO::FilePart{kDataKey}}};

}  // namespace Effects
