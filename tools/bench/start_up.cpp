// From starting the program to its first frame, in a real window.

#include "platform/host/window.h"

#include <cstdlib>

#include "bench/measured_game.h"
#include "bench/probe.h"
#include "bench/real_time.h"
#include "drive/log_watch.h"
#include "platform/engine/director.h"
#include "qv_code/engine_app_host.h"

namespace Bench {
namespace {

constexpr int kStarts = 9;

/// Ends once its first frame is on the screen, which is when it is asked for the second.
class BriefGame : public EngineAppHost {
 public:
  void OnFrame() override {
    if (m_frames++ == 0) return EngineAppHost::OnFrame();
    m_shownAt = Now();
    Engine::Director::instance().end();
  }

  double GetShownAt() const { return m_shownAt; }

 private:
  int m_frames = 0;
  double m_shownAt = 0;
};

const Probe kFirstFrame("first-frame", [] {
  const FreshSave save;
  const Drive::LogWatch log(false);
  BriefGame game;
  const bool hasRun = Host::runInWindow(game) == EXIT_SUCCESS && !log.HasErrors();
  return hasRun ? Readings{game.GetShownAt()} : Readings();
});

void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const double start = Now();
    const Readings shownAt = kFirstFrame.ReadInFreshProcess();
    if (shownAt.empty()) return state.SkipWithError("the game did not open its window");
    state.SetIterationTime(shownAt[0] - start);
  }
}
BENCHMARK(StartToFirstFrame)->Apply(MeasureOnce)->Iterations(kStarts);

}  // namespace
}  // namespace Bench
