#pragma once

#include <string>
#include <vector>

namespace Pack {

/// One value that a reader takes from the content, with what it may be.
struct RuleLine {
  std::string fileKind;   ///< "table", "map", "rig", ...
  std::string element;    ///< For a table, its source, or the class of a record inside its rows.
  std::string attribute;  ///< For a table, the field.
  std::string rule;
  /// Why any value goes, for a value that no rule fits; empty for one with a rule.
  std::string reasonForNone;
};

/// Every declaration: the fields of the classes that the tables and the sprite definitions read, and the values of
/// every other kind of file.
std::vector<RuleLine> AllRuleLines();

/// The lines, one a line, then their count and those without a rule, with the reasons.
std::string RuleListing(const std::vector<RuleLine>& lines);

}  // namespace Pack
