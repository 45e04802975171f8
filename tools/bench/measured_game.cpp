/*
 * Brings the game to a logged-in, well-equipped player at the main menu and from there into a
 * fight. The constructor prepares the devices, starts the run, draws, logs in and trains the
 * player; BeginFight then enters a stage and waits until it runs. Trouble is kept in the run as
 * its failure, which BeginFight checks first and ReportFailure passes on to the benchmark.
 */
#include "bench/measured_game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "bench/crowd.h"
#include "drive/fighter.h"
#include "drive/screen_steps.h"
#include "drive/short_cuts.h"
#include "framework/app/game_application.h"
#include "platform/audio/sound_system.h"
#include "platform/engine/texture_cache.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"

namespace Bench {
namespace {

constexpr int kPlainGlove = 1010;

// Called while m_run is being initialized, so that the audio driver and the decoding ahead are set
// before the run is constructed.
Drive::RunOptions PrepareDevices() {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  Audio::allowDevice(true);
  Engine::TextureCache::instance().setDecodesAhead(true);
  return {};
}

/// The loading screen waits for other threads. Unpaced frames would use up the run's patience in no time.
void LetLoadingCatchUp() {
  const auto* application = App::GameApplication::Instance();
  if (application && application->GetScene() == SceneName::kLoading) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TrainPlayer() {
  qvInfoUser& record = PlayerRecord();
  record.Exp = kMaxBalance;
  record.CalcCurLevel();
  for (int tree = 0; tree < kSkillTreeCount; ++tree) {
    record.EqusipedSkillSlot[tree] = qvInfoUser::SkillTreeList[tree].back();
    record.SkillSlots->Find(record.EqusipedSkillSlot[tree])->IsBuy = true;
  }
  while (!record.IsInventoryFull()) GameInfo().AddItem(kPlainGlove);
}

}  // namespace

FreshSave::FreshSave() {
  // Leaving here keeps the game from starting without a writable directory of its own.
  if (m_directory.GetPath().empty()) {
    std::fputs("pumo-bench: cannot make a temporary directory\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  Host::setWritableDirectory(m_directory.GetPath());
}

MeasuredGame::MeasuredGame() : m_run(PrepareDevices()) {
  // This hook stays in place and looks at m_afterEachStep anew after each step, so a benchmark can
  // exchange its callback or clear it with nullptr.
  m_run.SetAfterEachStep([this] {
    LetLoadingCatchUp();
    if (m_afterEachStep) m_afterEachStep();
  });
  if (m_run.HasEnded()) {
    m_run.Fail("the game does not start");
  } else if (Draw() && Drive::LogIn(m_run) && Draw()) {
    TrainPlayer();
  }
}

bool MeasuredGame::Draw() { return m_run.GetHost().draw() || m_run.Fail("nothing can be drawn"); }

bool MeasuredGame::BeginFight(int stageKey) {
  if (m_run.GetFailure() || !Drive::EnterStage(m_run, stageKey)) return false;
  if (!m_run.WaitUntil([] { return Levels().IsRunning(); }, Drive::kPatienceSeconds)) {
    return m_run.Fail("the fight did not begin");
  }
  Toughen(Team::Player);
  return true;
}

void MeasuredGame::Fight(double seconds) { Drive::Fighter(m_run, *Drive::FightStyle::Find("expert")).Play(seconds); }

void MeasuredGame::ReportFailure(benchmark::State& state) const {
  if (m_run.GetFailure()) state.SkipWithError(m_run.GetFailure()->c_str());
}

}  // namespace Bench
