#pragma once

/// Start-up time and memory can only be measured in a process that has done nothing else. A probe is such a
/// measurement: pumo-bench starts itself again as `pumo-bench --probe NAME`, which prints the probe's numbers.

#include <string>
#include <string_view>
#include <vector>

namespace Bench {

inline constexpr std::string_view kProbeOption = "--probe";

/// Empty when the measurement failed.
using Readings = std::vector<double>;

/// Defining one at namespace scope makes it known.
class Probe {
 public:
  Probe(std::string name, Readings (*measure)());

  /// The fresh process's side. Gives its exit code.
  static int Serve(std::string_view name);
  Readings ReadInFreshProcess() const;

 private:
  std::string m_name;
};

}  // namespace Bench
