/*
 * Keeps measurements by name and runs one in a new process. ReadInFreshProcess starts the same
 * executable again, Serve looks the name up there and prints a reading per line, and the parent
 * reads them from the pipe.
 */
#include "bench/probe.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace Bench {
namespace {

// A static inside a function exists by its first use, whichever file's probes are constructed
// first.
auto& Measurements() {
  static std::map<std::string, Readings (*)(), std::less<>> measurements;
  return measurements;
}

}  // namespace

Probe::Probe(std::string name, Readings (*measure)()) : m_name(std::move(name)) { Measurements()[m_name] = measure; }

int Probe::Serve(std::string_view name) {
  const auto found = Measurements().find(name);
  if (found == Measurements().end()) {
    std::fputs("pumo-bench: there is no such probe\n", stderr);
    return EXIT_FAILURE;
  }
  const Readings readings = found->second();
  for (const double reading : readings) std::printf("%f\n", reading);
  return readings.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

Readings Probe::ReadInFreshProcess() const {
  // The number is this process's own, because /proc/self would mean the shell that popen starts.
  const std::string command =
      "exec /proc/" + std::to_string(getpid()) + "/exe " + std::string(kProbeOption) + " " + m_name;
  std::FILE* output = popen(command.c_str(), "r");
  if (!output) return {};
  Readings readings;
  for (double reading = 0; std::fscanf(output, "%lf", &reading) == 1;) readings.push_back(reading);
  // A failed exit discards even readings that were already printed.
  return pclose(output) == 0 ? readings : Readings();
}

}  // namespace Bench
