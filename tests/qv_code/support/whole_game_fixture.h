/*
 * Runs the whole application without a window, and lets a test launch, step, tap and quit it.
 * Reaches and Tap work on the host that Launch creates, so a launch comes first. The log, the
 * writable directory and the options belong to the fixture and outlast a launch, so changed
 * options take effect at the next one.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/engine/director.h"
#include "platform/host/windowless.h"
#include "platform/ui/button.h"
#include "qv_code/engine_app_host.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace Testing {

/// The real application on the packed assets, for what a play script cannot reach.
class WholeGameTest : public testing::Test {
 protected:
  // Quitting first gets the shutdown's own log lines into the printout.
  ~WholeGameTest() override {
    Quit();
    if (HasFailure()) std::fputs(log.text().c_str(), stdout);
  }

  /// Launching again quits first, and keeps the files.
  void Launch() {
    Quit();
    m_game = std::make_unique<EngineAppHost>();
    host.emplace(m_game.get(), options);
  }
  void LaunchToMainMenu() {
    Launch();
    ASSERT_FALSE(host->hasEnded());
    UserConfig().ClearTutorial = true;
    ASSERT_TRUE(Reaches(SceneName::kMain));
    // Drops the startup's lines, so a test sees only what follows.
    log.clear();
  }
  void Quit() {
    // The host was given a plain pointer to the game, so it has to go first.
    host.reset();
    m_game.reset();
    Host::clearSearchPaths();
  }

  static EngineGameApplication& Application() { return *EngineGameApplication::Instance(); }
  /// Whether that scene is all there within a few seconds.
  bool Reaches(const Util::String& scene) {
    constexpr int kPatienceFrames = 300;
    for (int frame = 0; frame < kPatienceFrames && !host->hasEnded(); ++frame) {
      host->step();
      // The name alone is not enough, as the change of scene must be over too.
      if (Application().GetScene() == scene && !Engine::Director::instance().isChangingScene()) return true;
    }
    return false;
  }

  static Popup PopupOnShow() {
    const qvCommonPopup* popup = qvSceneBase::Current()->FindCommonPopup();
    // A popup that is there but hidden counts as none.
    return popup && popup->isVisible() ? popup->GetPopupId() : Popup::None;
  }
  void Tap(std::string_view selector) {
    const Engine::Button* button = Engine::findButton(*Engine::Director::instance().getRunningScene(), selector);
    ASSERT_NE(button, nullptr) << selector;
    host->tap(button->getWorldBoundingBox().center());
  }

  LogCapture log;
  TempWritableDir writable;
  Host::WindowlessOptions options;
  std::optional<Host::Windowless> host;

 private:
  std::unique_ptr<EngineAppHost> m_game;
};

}  // namespace Testing
