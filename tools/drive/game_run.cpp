/*
 * Launches the game without a window and drives it frame by frame, keeping the first failure.
 * Waits, taps, drags and keys all advance through Step, which refuses to go on once m_failure is
 * set, so a caller may ignore the results in between and look at the last. Errors reach m_failure
 * from the log through CheckLog, or from a caller through Fail.
 */
#include "drive/game_run.h"

#include <cmath>

#include "framework/game/game_server.h"
#include "platform/engine/director.h"
#include "platform/host/files.h"
#include "platform/layout/bindings.h"
#include "qv_code/engine_app_host.h"
#include "qv_code/engine_game_application.h"

namespace Drive {
namespace {

constexpr int kDragFrames = 12;

class StubbornGame : public EngineAppHost {
 public:
  bool onLaunch() override {
    EngineAppHost::onLaunch();
    return true;
  }
};

}  // namespace

GameRun::GameRun(const RunOptions& options) : m_options(options), m_log(options.verbose) {
  ExpectErrors(options.expectsErrors);
  Launch(Host::kDefaultManualWallSeconds);
}

GameRun::~GameRun() { Close(); }

// The host is given a bare pointer to the game, so the game is made first, and Restart drops the
// two in the opposite order. The first frame bypasses Step, so an error logged in it shows at the
// next CheckLog.
void GameRun::Launch(int64_t wallClockSeconds) {
  m_game = m_options.lenient ? std::make_unique<StubbornGame>() : std::make_unique<EngineAppHost>();
  const Host::WindowlessOptions options{m_options.seed, wallClockSeconds, m_options.language};
  m_host = std::make_unique<Host::Windowless>(m_game.get(), options);
  m_fighterCounts = new FighterCounts;
  if (const App::GameApplication* application = App::GameApplication::Instance()) m_fighterCounts->Watch(*application);
  m_host->step();
}

void GameRun::Close() { m_host->quit(); }

void GameRun::Restart() {
  // Read before the host goes, so that the new launch continues from this time and not from the
  // default.
  const int64_t now = Host::wallClockSeconds();
  m_host.reset();
  m_game.reset();
  Host::clearSearchPaths();
  ++m_options.seed;  // Or every start would roll the same dice.
  Launch(now);
}

bool GameRun::Fail(const std::string& reason) {
  // An earlier failure or a logged error takes precedence, and the reason is then dropped.
  if (CheckLog()) m_failure = reason;
  return false;
}

bool GameRun::Check() {
  CheckBindings();
  return CheckLog();
}

void GameRun::CheckBindings() {
  if (Engine::Node* stage = GetStage()) {
    for (const std::string& problem : Engine::bindingProblems(*stage)) m_log.ReportError(problem);
  }
}

bool GameRun::CheckLog() {
  if (!m_failure && !m_options.lenient && m_log.HasErrors()) m_failure = "the game logged an error";
  return !m_failure;
}

bool GameRun::Step() {
  if (m_failure) return false;
  m_host->step();
  ++m_steps;
  const Game::GameServer* server = Game::GameServer::Instance();
  m_fighterCounts->NoteFrame(server && server->HasStarted());
  if (m_afterEachStep) m_afterEachStep();
  if (std::string scene = GetSettledScene(); scene != m_checkedScene) {
    m_checkedScene = std::move(scene);
    CheckBindings();
  }
  return CheckLog();
}

bool GameRun::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
  return !m_failure;
}

bool GameRun::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so 0 seconds tests it
  // once and plays none.
  for (int64_t frames = std::llround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0 || !Step()) return false;
  }
  return true;
}

bool GameRun::Tap(Engine::Vec2 point) {
  m_host->touchDown(point);
  Step();
  m_host->touchUp(point);
  return Step();
}

bool GameRun::Drag(Engine::Vec2 from, Engine::Vec2 to) {
  m_host->touchDown(from);
  for (int frame = 1; frame <= kDragFrames && Step(); ++frame) {
    // A drag from 0 to 120 moves to 10, 20 and so on up to 120, with a frame played before each
    // move.
    m_host->touchMove(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
  }
  // Lets the game see the last move before the finger lifts.
  Step();
  m_host->touchUp(to);
  return Step();
}

bool GameRun::HoldKey(Engine::KeyCode key, double seconds) {
  m_host->keyDown(key);
  // At least one frame, or the key would go up again before the game had played any with it down.
  Wait(std::max(seconds, kFrameSeconds));
  m_host->keyUp(key);
  return Step();
}

std::string GameRun::GetSettledScene() const {
  if (HasEnded() || Engine::Director::instance().isChangingScene()) return {};
  const EngineGameApplication& application = *EngineGameApplication::Instance();
  return application.IsSceneChangePending() ? std::string() : application.GetScene().Str();
}

Engine::Node* GameRun::GetStage() const { return Engine::Director::instance().getRunningScene(); }

}  // namespace Drive
