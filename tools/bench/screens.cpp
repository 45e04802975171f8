// How long it takes from asking for a screen to its first drawn frame, when none of its pictures is loaded yet. The
// fade, and the time in which its parts slide in, pass undrawn: their length is a matter of taste.

#include <functional>

#include "bench/measured_game.h"
#include "bench/real_time.h"
#include "drive/screen_steps.h"
#include "drive/short_cuts.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_layer/common/screen.h"

namespace Bench {
namespace {

constexpr int kEntries = 5;

// Times one entry per iteration, in a game made anew each time. Constructing the game and going to
// the starting scene lie before the first reading of the clock, and only the difference set by
// SetIterationTime counts.
void MeasureEntry(benchmark::State& state, const char* from, const std::function<bool(Drive::GameRun&)>& enter) {
  for (auto _ : state) {
    MeasuredGame game;
    Drive::GameRun& run = game.Run();
    // A run that has already settled in the starting scene stays there. Otherwise it goes there
    // and takes one more step before the clock starts.
    if (run.GetFailure() || (run.GetSettledScene() != from && !(Drive::GoToScene(run, from) && run.Step()))) {
      return game.ReportFailure(state);
    }
    const double start = Now();
    // The game's clock is a manual one, so the wait costs the time that its steps take to compute,
    // not the full kSettleSeconds. The single draw comes last and is part of the time.
    if (!enter(run) || !run.Wait(Drive::kSettleSeconds) || !game.Draw()) return game.ReportFailure(state);
    state.SetIterationTime(Now() - start);
  }
}

void EnterScreen(benchmark::State& state, const char* scene) {
  // The main menu cannot be entered from itself, so its row starts from the world screen and the
  // others from the main menu.
  const char* from = std::string_view(scene) == SceneName::kMain ? SceneName::kWorld : SceneName::kMain;
  MeasureEntry(state, from, [scene](Drive::GameRun& run) { return Drive::GoToScene(run, scene); });
}

void EnterStory(benchmark::State& state) {
  MeasureEntry(state, SceneName::kMain, [](Drive::GameRun& run) {
    Screen::PlayCutScene(kIntroCutScene, SceneName::kMain);
    // Waits for the cut scene to come up, so that the change of scene falls within the measured
    // time.
    return Drive::AwaitScene(run, SceneName::kCut);
  });
}

void EnterStage(benchmark::State& state, int key) {
  MeasureEntry(state, SceneName::kMain, [key](Drive::GameRun& run) { return Drive::EnterStage(run, key); });
}

// The order matters: MeasureOnce sets one iteration and this replaces it with kEntries.
// MeasureOnce also asks for manual time, without which the times set in MeasureEntry would not be
// used.
void MeasureEntries(benchmark::internal::Benchmark* row) { row->Apply(MeasureOnce)->Iterations(kEntries); }

BENCHMARK_CAPTURE(EnterScreen, login, SceneName::kLogin)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, main, SceneName::kMain)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, world, SceneName::kWorld)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, select, SceneName::kSelect)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, challenge, SceneName::kChallenge)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, slot, SceneName::kSlot)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, draw, SceneName::kRandom)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, skills, SceneName::kSkill)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, inventory, SceneName::kInven)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, stats, SceneName::kStat)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterScreen, lobby, SceneName::kLobby)->Apply(MeasureEntries);
BENCHMARK(EnterStory)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterStage, kill_all, kHeaviestStage)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterStage, defence, kLastChallenge)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterStage, endless, kEndlessStage)->Apply(MeasureEntries);
BENCHMARK_CAPTURE(EnterStage, tutorial, kTutorialStage)->Apply(MeasureEntries);

}  // namespace
}  // namespace Bench
