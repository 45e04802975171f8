#pragma once

#include <string>

namespace Engine {

/// What the game asks of its drawing surface, before there is one.
struct SurfaceSettings {
  std::string name;         ///< the surface's own name, which stays inside the engine
  std::string windowClass;  ///< by which the desktop tells the game's window from others, as its launcher names it
  std::string title;
  std::string icon;   ///< a packaged picture, or none
  int colorBits = 8;  ///< for each of red, green, blue and alpha
  int depthBits = 24;
  int stencilBits = 8;
};

/// The game, as the engine sees it. Hand one to Host::runInWindow or to a Host::Windowless.
class Application {
 public:
  virtual ~Application() = default;

  virtual SurfaceSettings getSurfaceSettings() const { return {}; }
  /// False ends the run before its first frame.
  virtual bool onLaunch() { return true; }
  /// The window has been minimised. onEnterForeground only ever follows this.
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}
  /// Whether the game has asked for another scene and not gone there yet. Meanwhile no button takes a tap, or two taps
  /// at once could send it two ways.
  virtual bool isSceneChangeQueued() const { return false; }

  /// Once a frame: after the input, and before actions, the scene switch and drawing.
  virtual void OnFrame() {}
  /// Once, while the scenes still exist. No frame follows.
  virtual void OnEnd() {}
};

}  // namespace Engine
