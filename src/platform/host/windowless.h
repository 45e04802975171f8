#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/key_code.h"
#include "platform/host/clock.h"
#include "platform/host/language.h"

namespace Engine {
class Application;
}

namespace Host {

class OffscreenSurface;

struct WindowlessOptions {
  uint32_t seed = 1;
  int64_t wallClockSeconds = kDefaultManualWallSeconds;
  Language deviceLanguage = Language::English;
  int64_t stepMicroseconds = 16'667;
  PixelSize frameSize{kDesignWidth, kDesignHeight};
};

/// Runs the engine without a window, for as long as it lives: step by step, as fast as it can, and the same way every
/// time. It touches OpenGL only when asked to draw. One can exist at a time.
class Windowless {
 public:
  /// Launches the application, if there is one, which must outlive the run.
  explicit Windowless(Engine::Application* application = nullptr, const WindowlessOptions& options = {});
  ~Windowless();

  // Time. The clock goes on in the background, where the application has stopped the frames.
  void step(int frames = 1);
  void stepSeconds(double seconds);
  /// One frame of another length than the usual.
  void stepOnce(int64_t microseconds);
  int64_t frameCount() const { return m_frames; }

  // Input, in the design area. It is delivered at once, as it is between two frames.
  void touchDown(Engine::Vec2 location, int id = 0);
  void touchMove(Engine::Vec2 location, int id = 0);
  void touchUp(Engine::Vec2 location, int id = 0);
  void touchCancel(int id = 0);
  void keyDown(Engine::KeyCode key);
  void keyUp(Engine::KeyCode key);
  void typeText(std::string_view utf8);
  void typeBackspace();
  // Down, a frame, up and another frame.
  void tap(Engine::Vec2 location);
  void pressKey(Engine::KeyCode key);

  // The life cycle
  void enterBackground();
  void enterForeground();
  /// Ends the run now, as closing the window does.
  void quit();
  bool hasEnded() const { return m_ended; }

  // Drawing. Without OpenGL these log one line, and give false or an empty image.
  /// Draws the present state and waits for it to be finished.
  bool draw();
  Engine::Image screenshot();
  /// A JPEG when the name ends in .jpg, else a PNG.
  bool saveScreenshot(const std::string& path);

 private:
  WindowlessOptions m_options;
  std::unique_ptr<OffscreenSurface> m_surface;
  int64_t m_frames = 0;
  bool m_ended = false;
};

}  // namespace Host
