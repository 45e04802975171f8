/*
 * Runs the benchmarks or, when started with the probe option and a name, serves that one probe
 * instead.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/probe.h"

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == Bench::kProbeOption) return Bench::Probe::Serve(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  return EXIT_SUCCESS;
}
