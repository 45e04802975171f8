/*
 * Turns names from a rig's packaged form into places in its source by scanning the parsed rig for
 * the first match. Every lookup goes through Read(), which parses on first use and keeps the
 * result; without a match, the place is the file alone.
 */
#include "pack/checks/rig_places.h"

#include "pack/checks/content_view.h"
#include "pack/rig/rig_recipe.h"

namespace Pack {

RigPlaces::RigPlaces(const ContentView& content, std::string_view rig)
    : m_file(RigFile(content.ContentFolder(), rig)) {}

const std::optional<Cast::Rig>& RigPlaces::Read() {
  // The outer optional says whether reading was tried, the inner whether it succeeded, so a failed
  // read is kept too and not repeated.
  if (!m_rig) {
    Diagnostics reportedByTheBuild;
    m_rig = Cast::ReadRig(m_file, reportedByTheBuild);
  }
  return *m_rig;
}

const std::vector<Cast::Animation>& RigPlaces::Animations() {
  // Static because the method returns a reference, which must outlive the call.
  static const std::vector<Cast::Animation> kNone;
  return Read() ? Read()->animations : kNone;
}

const std::vector<Cast::Look>& RigPlaces::Looks() {
  static const std::vector<Cast::Look> kNone;
  return Read() ? Read()->looks : kNone;
}

Place RigPlaces::Animation(std::string_view animation) {
  for (const Cast::Animation& written : Animations()) {
    if (written.name == animation) return written.place;
  }
  return {m_file};
}

Place RigPlaces::Hit(std::string_view animation, int attack) {
  for (const Cast::Animation& written : Animations()) {
    if (written.name != animation) continue;
    for (const Cast::Key& key : written.keys) {
      // A key may have no strike, so that is tested first.
      if (key.strike && key.strike->attack == attack) return key.strike->place;
    }
  }
  return {m_file};
}

Place RigPlaces::Cue(std::string_view animation, Cast::Cue::Kind kind, std::string_view name) {
  for (const Cast::Animation& written : Animations()) {
    if (written.name != animation) continue;
    for (const Cast::Key& key : written.keys) {
      for (const Cast::Cue& cue : key.cues) {
        if (cue.kind == kind && cue.name == name) return cue.place;
      }
    }
  }
  return {m_file};
}

}  // namespace Pack
