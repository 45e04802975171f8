#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "pack/diagnostics.h"
#include "pack/rig/rig.h"

namespace Pack {

class ContentView;

/// Where a rig writes what the checks find wrong with its packaged form. The rig is read only when a place is asked
/// for, and its own mistakes are left to the build, which has reported them.
class RigPlaces {
 public:
  RigPlaces(const ContentView& content, std::string_view rig);

  /// The line that opens the animation; the rig as a whole when it has none of that name.
  Place Animation(std::string_view animation);
  /// The line of the `hit=` that names that attack in that animation; the rig as a whole when there is none.
  Place Hit(std::string_view animation, int attack);
  /// The line of the `sound=`, `shoot=` or `event=` that names that in that animation; the rig when there is none.
  Place Cue(std::string_view animation, Cast::Cue::Kind kind, std::string_view name);
  /// The `look` lines of the rig; none when it cannot be read.
  const std::vector<Cast::Look>& Looks();

 private:
  /// None when the rig cannot be read.
  const std::vector<Cast::Animation>& Animations();
  const std::optional<Cast::Rig>& Read();

  std::filesystem::path m_file;
  std::optional<std::optional<Cast::Rig>> m_rig;
};

}  // namespace Pack
