#pragma once

#include <memory>

#include "platform/engine/application.h"

class EngineGameApplication;

/// What the engine calls: it launches the game application and passes the frames and the life cycle on to it.
class EngineAppHost : public Engine::Application {
 public:
  EngineAppHost();
  ~EngineAppHost() override;

  Engine::SurfaceSettings getSurfaceSettings() const override;
  /// False when the game cannot start; the log says why.
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  bool isSceneChangeQueued() const override;
  void OnFrame() override;
  void OnEnd() override;

 private:
  std::unique_ptr<EngineGameApplication> m_application;
};
