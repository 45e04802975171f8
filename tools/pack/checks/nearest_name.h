#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/diagnostics.h"

namespace Pack {

/// A name that a file of the content gives something, such as an animation of a rig, and where it is written.
struct WrittenName {
  std::string name;
  Place place;
};

/// The name nearest to `wanted` by the letters that one must add, drop or change to make one of the other, if any is
/// near enough to be taken for a slip or a rename rather than another name: a third of the letters of `wanted`.
const WrittenName* NearestName(std::string_view wanted, const std::vector<WrittenName>& names);

/// Where code asks a file for a name that it lacks, the file's name that nothing asks for and that lies nearest is most
/// likely the one, misspelt or renamed, and is reported at its own line as a compiler suggests a name: `unasked` holds
/// the names of the file that no code, table or rule asks for, and `askedBy` says who asks for `wanted`, and where.
void ReportNearestUnasked(std::string_view wanted, const std::string& askedBy, const std::vector<WrittenName>& unasked,
                          Diagnostics& diagnostics);

}  // namespace Pack
