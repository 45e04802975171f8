#include "platform/host/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/engine/application.h"
#include "platform/engine/director.h"
#include "platform/host/windowless.h"
#include "support/log_capture.h"

namespace Host {
namespace {

void pushWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
  SDL_PushEvent(&event);
}

/// Is minimised in its first frame, restored at once, and terminated in its second frame.
struct ShortGame : Engine::Application {
  void OnFrame() override {
    if (diary.empty()) {
      pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    } else {
      std::raise(SIGTERM);
    }
    diary += "frame;";
  }
  void onEnterBackground() override {
    diary += "background;";
    Engine::Director::instance().stopAnimation();
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  }
  void onEnterForeground() override {
    diary += "foreground;";
    Engine::Director::instance().startAnimation();
  }
  void OnEnd() override { diary += "end;"; }

  std::string diary;
};

struct Window : testing::Test {
  ~Window() override { unsetenv("SDL_VIDEODRIVER"); }

  int runOn(const char* videoDriver) {
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    return runInWindow(game);
  }

  ShortGame game;
};

TEST_F(Window, MinimisingIsTheBackgroundAndASignalRunsTheEndHook) {
  // This keeps the GL driver loaded: unloaded with the window, it would leave what looks like leaks.
  ASSERT_TRUE(Windowless().draw());

  EXPECT_EQ(runOn("offscreen"), EXIT_SUCCESS);
  EXPECT_EQ(game.diary, "frame;background;foreground;frame;end;");
}

TEST_F(Window, WithoutADisplayOrWithoutGlTheGameSaysSoInOneLineAndFails) {
  for (const char* driver : {"none such", "dummy"}) {
    const Testing::LogCapture log;
    EXPECT_EQ(runOn(driver), EXIT_FAILURE);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(game.diary, "");
  }
}

}  // namespace
}  // namespace Host
