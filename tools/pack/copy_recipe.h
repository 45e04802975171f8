#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Pack {

struct Plan;

/// Copies the sources that the game reads as they are written: layouts, maps, effects, shaders and the blueprints.
void PlanCopies(Plan& plan);

/// The source, below the content folder, of a packaged copy: "maps/town/1.tmx" for "level/town/1.tmx" and
/// "effects/pot.xml" for "effect/pot.ssbp". Nothing for a file that is not copied.
std::optional<std::filesystem::path> SourceOfCopy(std::string_view packaged);

}  // namespace Pack
