#pragma once

#include <filesystem>
#include <string_view>

namespace Pack {

class Fingerprint;
struct Plan;
namespace Cast {
struct Rig;
}

/// Every cast/**/NAME.rig becomes its frames under sprite_opt/, its stills, and a sprite definition that is entered in
/// the game's list of characters or of objects.
void PlanRigs(Plan& plan);

/// Covers all that decides how a rig is drawn, but for the shared art.
Fingerprint InputsOf(const Cast::Rig& rig);

/// The source of the rig with that name, whether it exists or not.
std::filesystem::path RigFile(const std::filesystem::path& content, std::string_view name);

}  // namespace Pack
