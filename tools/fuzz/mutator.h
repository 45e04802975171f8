#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/trial.h"

namespace Fuzz {

/// Changes a few keys, numbers and flags of an input and keeps its form, which random bytes seldom do. Nothing for a
/// save that cannot be read, and for a text without values.
std::optional<std::string> ChangeValues(Input input, std::string_view bytes, uint32_t seed);

// A save and a cloud text hold the same record. Neither of these checks its values.
std::optional<std::string> SaveToText(std::string_view save);
std::optional<std::string> TextToSave(std::string_view text);

}  // namespace Fuzz
