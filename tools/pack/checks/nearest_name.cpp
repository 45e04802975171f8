/*
 * Suggests which of a list of written names was probably meant by a wanted one: it measures edit
 * distances, keeps the closest within a limit and reports a hit as an error at that name's own
 * place.
 */
#include "pack/checks/nearest_name.h"

#include <algorithm>
#include <numeric>

#include "pack/checks/declared_check.h"

namespace Pack {
namespace {

const DeclaredCheck kNearestName{
    "a name that content lacks",
    "an animation or effect that code plays and the content lacks is reported at the code's line, and the nearest name "
    "of that file that nothing asks for at its own line"};

/// How many letters one must add, drop or change to make one text of the other.
size_t EditDistance(std::string_view one, std::string_view other) {
  // One row of the distance table is enough: row[j] is the cost of turning the letters of `one`
  // read so far into the first j of `other`, and `diagonal` keeps the cell that the step before
  // overwrote.
  std::vector<size_t> row(other.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (size_t i = 1; i <= one.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= other.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (one[i - 1] == other[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[other.size()];
}

}  // namespace

const WrittenName* NearestName(std::string_view wanted, const std::vector<WrittenName>& names) {
  // A third, rounded up: 7 letters allow 3 changes, an empty name none.
  const size_t nearEnough = (wanted.size() + 2) / 3;
  const WrittenName* nearest = nullptr;
  size_t nearestDistance = nearEnough + 1;
  for (const WrittenName& name : names) {
    const size_t distance = EditDistance(wanted, name.name);
    // On a tie the earlier name stays. The result points into `names`, so it lives no longer than
    // that vector.
    if (distance < nearestDistance) {
      nearest = &name;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void ReportNearestUnasked(std::string_view wanted, const std::string& askedBy, const std::vector<WrittenName>& unasked,
                          Diagnostics& diagnostics) {
  if (const WrittenName* nearest = NearestName(wanted, unasked)) {
    diagnostics.Error(nearest->place, Quoted(nearest->name) + " is asked for by nothing; is it the " + Quoted(wanted) +
                                          " that " + askedBy + "?");
  }
}

}  // namespace Pack
