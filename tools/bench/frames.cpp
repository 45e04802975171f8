// What one frame of a stage costs.

#include <algorithm>
#include <utility>
#include <vector>

#include "bench/crowd.h"
#include "bench/measured_game.h"
#include "bench/real_time.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"

namespace Bench {
namespace {

constexpr int kCrowd = 50;
/// Time for a crowd to close in.
constexpr double kWarmUpSeconds = 3;
constexpr int kMeasuredSeconds = 40;
constexpr int kFramesPerSecond = 60;

/// All of a frame but the drawing: AI, animation, hits, physics, effects and the HUD.
void Logic(benchmark::State& state) {
  MeasuredGame game;
  if (!game.BeginFight(kHeaviestStage)) return game.ReportFailure(state);
  GatherCrowd(state.range());
  game.Run().Wait(kWarmUpSeconds);

  for (auto _ : state) game.Run().GetHost().step();

  state.counters["actors"] = CountCharacters();
  state.counters["hurt"] = CountHurtCharacters();
  if (!Levels().IsRunning()) game.Run().Fail("the fight ended early");
  game.ReportFailure(state);
}
BENCHMARK(Logic)
    ->Arg(kCrowd)
    ->Arg(4 * kCrowd)
    ->Iterations(kMeasuredSeconds* kFramesPerSecond)
    ->Unit(benchmark::kMillisecond);

/// The seconds that each frame takes while the bot plays, with all that it loads, and until the GL has finished.
std::vector<double> TimeFrames(MeasuredGame& game) {
  std::vector<double> frames;
  game.Draw();
  double last = Now();
  game.SetAfterEachStep([&] {
    game.Draw();
    const double now = Now();
    frames.push_back(now - std::exchange(last, now));
  });
  game.Fight(kMeasuredSeconds);
  game.SetAfterEachStep(nullptr);
  return frames;
}

/// Its time is the median.
void Frame(benchmark::State& state, int stageKey, int characters) {
  MeasuredGame game;
  if (!game.BeginFight(stageKey)) return game.ReportFailure(state);
  if (characters > 0) GatherCrowd(characters);
  for (auto _ : state) {
    std::vector<double> frames = TimeFrames(game);
    if (frames.empty()) return state.SkipWithError("no frame was played");
    std::sort(frames.begin(), frames.end());
    state.SetIterationTime(frames[frames.size() / 2]);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * kMillisecondsPerSecond;
    state.counters["worst_ms"] = frames.back() * kMillisecondsPerSecond;
    state.counters["frames"] = frames.size();
  }
  game.ReportFailure(state);
}
BENCHMARK_CAPTURE(Frame, boss_stage, kHeaviestStage, 0)->Apply(MeasureOnce);
BENCHMARK_CAPTURE(Frame, last_challenge, kLastChallenge, 0)->Apply(MeasureOnce);
BENCHMARK_CAPTURE(Frame, crowd, kHeaviestStage, kCrowd)->Apply(MeasureOnce);

}  // namespace
}  // namespace Bench
