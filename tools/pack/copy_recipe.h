#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Pack {

struct Plan;

/// Copies the sources that the game reads as they are written: layouts, maps, effects, shaders and the blueprints.
void PlanCopies(Plan& plan);

/// Where the source of a packaged copy would be, below the content folder: "maps/town/1.tmx" for "level/town/1.tmx"
/// and "effects/pot.xml" for "effect/pot.ssbp". Nothing for a file outside the copied folders. A picture may share a
/// copied folder, so the source need not exist.
std::optional<std::filesystem::path> SourceOfCopy(std::string_view packaged);

}  // namespace Pack
