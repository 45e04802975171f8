// How much memory the whole process has resident, with the GL driver and all libraries.

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/measured_game.h"
#include "bench/probe.h"
#include "drive/fighter.h"
#include "drive/screen_steps.h"
#include "drive/short_cuts.h"
#include "qv_code/qv_game/data/scene_names.h"

namespace Bench {
namespace {

constexpr int kFewStages = 5;
constexpr int kManyStages = 100;
constexpr double kSecondsPerStage = 10;
constexpr double kResultSeconds = 3;
/// Drawing every frame of a hundred stages would take a quarter of an hour.
constexpr int kStepsPerDrawing = 10;
/// Shares no factor with the number of stages: all come in turn, and the first few already span the worlds.
constexpr int kStageStride = 9;
constexpr double kKilo = 1024;

double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::atof(line.c_str() + field.size()) / kKilo;
  }
  return 0;
}

double PeakMegabytes() { return Megabytes("VmHWM:"); }
double ResidentMegabytes() { return Megabytes("VmRSS:"); }
/// Grows with a leak, but not with holes in the heap.
double AllocatedMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / kKilo / kKilo;
}

void DrawEvery(int steps, MeasuredGame& game) {
  game.SetAfterEachStep([steps, &game] {
    if (game.Run().GetHost().frameCount() % steps == 0) game.Draw();
  });
}

Readings UnlessFailed(MeasuredGame& game, Readings readings) {
  if (!game.Run().GetFailure()) return readings;
  std::fprintf(stderr, "pumo-bench: %s\n", game.Run().GetFailure()->c_str());
  return {};
}

/// From the start of the game to the treasure boxes after the boss.
Readings PlayWholeStage() {
  MeasuredGame game;
  DrawEvery(1, game);
  if (game.BeginFight(kHeaviestStage)) game.Fight(Drive::Fighter::kLongestFightSeconds);
  Drive::TapButton(game.Run(), "onSelect", 1);
  return UnlessFailed(game, {PeakMegabytes()});
}

bool PlayBriefly(MeasuredGame& game, int number) {
  const int index = number * kStageStride % (kWorldCount * kStagesPerWorld);
  if (!game.BeginFight(WorldStageKey(index / kStagesPerWorld, index % kStagesPerWorld))) return false;
  game.Fight(kSecondsPerStage);
  Drive::GameRun& run = game.Run();
  return run.HoldKey(Engine::KeyCode::F10, 0) && Drive::TapButton(run, "onSelect", 1) && run.Wait(kResultSeconds) &&
         Drive::GoToScene(run, SceneName::kMain) && run.Wait(Drive::kSettleSeconds);
}

/// Resident and allocated memory at the main menu, after a few stages and after many; and the peak.
Readings PlayManyStages() {
  MeasuredGame game;
  DrawEvery(kStepsPerDrawing, game);
  Readings readings;
  for (int number = 1; number <= kManyStages && PlayBriefly(game, number); ++number) {
    if (number == kFewStages || number == kManyStages) {
      readings.insert(readings.end(), {ResidentMegabytes(), AllocatedMegabytes()});
    }
  }
  readings.push_back(PeakMegabytes());
  return UnlessFailed(game, readings);
}

const Probe kBossStage("boss-stage", PlayWholeStage);
const Probe kLongPlay("many-stages", PlayManyStages);

void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const Readings readings = kBossStage.ReadInFreshProcess();
    if (readings.empty()) return state.SkipWithError("the stage could not be played");
    state.counters["peak_MB"] = readings[0];
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

void MemoryGrowth(benchmark::State& state) {
  for (auto _ : state) {
    const Readings readings = kLongPlay.ReadInFreshProcess();
    if (readings.empty()) return state.SkipWithError("the stages could not be played");
    state.counters["after_5_MB"] = readings[0];
    state.counters["after_100_MB"] = readings[2];
    state.counters["growth_percent"] = (readings[2] / readings[0] - 1) * 100;
    state.counters["allocated_growth_MB"] = readings[3] - readings[1];
    state.counters["peak_MB"] = readings[4];
  }
}
BENCHMARK(MemoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
