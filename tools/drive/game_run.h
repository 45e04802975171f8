#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drive/fighter_counts.h"
#include "drive/log_watch.h"
#include "platform/host/windowless.h"

class EngineAppHost;
namespace Engine {
class Node;
}

namespace Drive {

struct RunOptions {
  uint32_t seed = 1;
  Host::Language language = Host::Language::English;
  /// Logged errors, unbound names and missing data are printed, and do not fail the run.
  bool lenient = false;
  /// All of the game's log is printed.
  bool verbose = false;
  /// For a start on damaged files. See `GameRun::ExpectErrors`.
  bool expectsErrors = false;
};

/// The real game, played without a window in the present writable directory.
///
/// The run remembers its first failure, whether a command's or an error that the game logged. Time stands still from
/// then on and the functions that let it pass give false, so a loop is simply `while (run.Step() && ...)`.
class GameRun {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit GameRun(const RunOptions& options);
  ~GameRun();

  // Failure.
  /// Gives false, for a command to return.
  bool Fail(const std::string& reason);
  /// Looks at the log and at the bindings of what is on stage. False once the run has failed.
  bool Check();
  const std::optional<std::string>& GetFailure() const { return m_failure; }
  /// While they are expected, logged errors pass in silence.
  void ExpectErrors(bool expected) { m_log.ExpectErrors(expected); }

  // Time.
  bool Step();
  bool Wait(double seconds);
  /// False when the time ran out, which is for the caller to judge.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// All the steps so far, through restarts too.
  double GetSecondsPlayed() const { return m_steps * kFrameSeconds; }
  /// For who wants to draw or measure the frames that a bot plays.
  void SetAfterEachStep(std::function<void()> call) { m_afterEachStep = std::move(call); }

  // A player's hands. For a touch or a key that is held while other things happen, use `GetHost`.
  bool Tap(Engine::Vec2 point);
  bool Drag(Engine::Vec2 from, Engine::Vec2 to);
  bool HoldKey(Engine::KeyCode key, double seconds);
  Host::Windowless& GetHost() { return *m_host; }

  // The screen.
  /// The class name of the scene that is all there; empty during a change, and after the game has ended.
  std::string GetSettledScene() const;
  /// Null before the first frame and after the end.
  Engine::Node* GetStage() const;
  /// Of this start of the game.
  const FighterCounts& GetFighterCounts() const { return *m_fighterCounts; }

  // The life cycle.
  bool HasEnded() const { return m_host->hasEnded(); }
  /// Closes the game, unless it has ended by itself, and opens it again. The calendar goes on.
  void Restart();
  void Close();

  /// The source of a script's own random choices, which leave the game's dice alone.
  uint32_t GetSeed() const { return m_options.seed; }

 private:
  void Launch(int64_t wallClockSeconds);
  void CheckBindings();
  bool CheckLog();

  RunOptions m_options;
  LogWatch m_log;
  std::unique_ptr<EngineAppHost> m_game;
  std::unique_ptr<Host::Windowless> m_host;
  SmartPtr<FighterCounts> m_fighterCounts;
  int64_t m_steps = 0;
  std::function<void()> m_afterEachStep;
  std::string m_checkedScene;
  std::optional<std::string> m_failure;
};

}  // namespace Drive
