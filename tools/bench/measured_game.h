#pragma once

#include <benchmark/benchmark.h>

#include "drive/game_run.h"
#include "drive/scratch_directory.h"
#include "qv_code/qv_game/data/table_keys.h"

namespace Bench {

/// Has the most kinds of monster, and a boss.
inline constexpr int kHeaviestStage = WorldStageKey(kWorldCount - 1, kStagesPerWorld - 1);
inline constexpr int kLastChallenge = ChallengeStageKey(5);

/// For a benchmark that plays its scenario once, and sets the time itself.
inline void MeasureOnce(benchmark::internal::Benchmark* row) {
  row->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// Gives the game an empty writable directory while it lives, so that no measurement touches a player's save.
class FreshSave {
 public:
  FreshSave();

 private:
  Drive::ScratchDirectory m_directory;
};

/// The game at its main menu, without a window but doing all else that it does in one: it has a GL context, decodes
/// pictures ahead, and mixes its sounds. The player has the last level, three skills and a full bag.
class MeasuredGame {
 public:
  MeasuredGame();

  Drive::GameRun& Run() { return m_run; }
  bool Draw();
  void SetAfterEachStep(std::function<void()> call) { m_afterEachStep = std::move(call); }

  /// Enters a stage and waits for its fight to begin. The hero and the companion get health enough for any fight.
  bool BeginFight(int stageKey);
  /// The bot plays on, to the end of the stage or for that long.
  void Fight(double seconds);

  /// Ends the benchmark with the run's failure, if there is one.
  void ReportFailure(benchmark::State& state) const;

 private:
  FreshSave m_save;
  Drive::GameRun m_run;
  std::function<void()> m_afterEachStep;
};

}  // namespace Bench
