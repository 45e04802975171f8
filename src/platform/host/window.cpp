#include "platform/host/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/audio/sound_system.h"
#include "platform/engine/application.h"
#include "platform/engine/director.h"
#include "platform/engine/gl_renderer.h"
#include "platform/engine/texture_cache.h"
#include "platform/host/files.h"
#include "platform/host/log.h"
#include "platform/host/window_input.h"

namespace Host {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall, animations lose the time rather than skip it.
constexpr float kLongestFrame = 0.1f;
/// How soon a minimised game notices a signal, which wakes nothing by itself.
constexpr int kIdleWaitMilliseconds = 200;
constexpr int kSmallestWindowDivisor = 4;

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Sets a variable of the environment that the player has left unset, for as long as it lives: what the game starts
/// later, such as the browser, must find the environment as the player made it.
class VariableForAWhile {
 public:
  VariableForAWhile(const char* name, const std::string& value)
      : m_name(name), m_isOurs(!value.empty() && !std::getenv(name)) {
    if (m_isOurs) setenv(name, value.c_str(), 1);
  }
  VariableForAWhile(const VariableForAWhile&) = delete;
  VariableForAWhile& operator=(const VariableForAWhile&) = delete;
  ~VariableForAWhile() {
    if (m_isOurs) unsetenv(m_name);
  }

 private:
  const char* m_name;
  bool m_isOurs;
};

/// A desktop window with a current OpenGL ES 2 context.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool open(const Engine::SurfaceSettings& settings) {
    if (!connectToDisplay(settings)) return false;
    askForContext(settings);
    m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDesignWidth,
                                kDesignHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
      logError(std::string("No window with OpenGL ES 2 can be opened: ") + SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(m_window, kDesignWidth / kSmallestWindowDivisor, kDesignHeight / kSmallestWindowDivisor);
    SDL_GL_SetSwapInterval(1);
    setIcon(settings.icon);
    publishSize();
    return true;
  }

  SDL_Window* handle() const { return m_window; }

  void showErrorBox(const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(m_window), text.c_str(), m_window);
  }

  void publishSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    setFrameSize(size);
  }

 private:
  static bool connectToDisplay(const Engine::SurfaceSettings& settings) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL 2.26 has no hint for the windows' class. It reads these variables as it connects, and without them takes the
    // program's file name.
    const VariableForAWhile x11Class("SDL_VIDEO_X11_WMCLASS", settings.windowClass);
    const VariableForAWhile waylandClass("SDL_VIDEO_WAYLAND_WMCLASS", settings.windowClass);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    logError(std::string("There is no display to open a window on: ") + SDL_GetError());
    return false;
  }

  static void askForContext(const Engine::SurfaceSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
      SDL_GL_SetAttribute(channel, settings.colorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencilBits);
  }

  void setIcon(const std::string& picture) const {
    if (SDL_Surface* icon = picture.empty() ? nullptr : IMG_Load(fullPath(picture).c_str())) {
      SDL_SetWindowIcon(m_window, icon);
      SDL_FreeSurface(icon);
    }
  }

  SDL_Window* m_window = nullptr;
  SDL_GLContext m_context = nullptr;
};

/// Spaces frames evenly by sleeping, whether or not the display's own refresh holds them back.
class FramePacer {
 public:
  /// Waits for the next frame's turn, and gives the seconds since the last one.
  float awaitFrame(float interval) {
    std::this_thread::sleep_until(m_due);
    const Clock::time_point now = Clock::now();
    m_due = std::max(m_due + std::chrono::duration_cast<Clock::duration>(Seconds(interval)), now);
    return std::min(Seconds(now - std::exchange(m_last, now)).count(), kLongestFrame);
  }

 private:
  Clock::time_point m_last = Clock::now();
  Clock::time_point m_due = m_last;
};

void runFrames(const Window& window, Engine::Director& director) {
  WindowInput input(window.handle(), director);
  FramePacer pacer;
  while (!director.isEndRequested()) {
    const float seconds = pacer.awaitFrame(director.getFrameInterval());
    if (!director.isAnimating()) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
    input.followTextFocus();
    for (SDL_Event event; !director.isEndRequested() && SDL_PollEvent(&event);) input.handle(event);
    if (!director.isAnimating() || director.isEndRequested()) continue;

    window.publishSize();
    director.runFrame(seconds);
    director.draw();
    SDL_GL_SwapWindow(window.handle());
  }
}

}  // namespace

int runInWindow(Engine::Application& application) {
  Window window;
  if (!window.open(application.getSurfaceSettings())) return EXIT_FAILURE;
  Engine::Director& director = Engine::Director::instance();
  director.setRendererSource(Engine::makeGlRenderer);
  if (!director.getRenderer()) return EXIT_FAILURE;

  Audio::allowDevice(true);
  setUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  setAlertBox([&window](const std::string& text) { window.showErrorBox(text); });
  Engine::TextureCache::instance().setDecodesAhead(true);

  const bool launched = director.start(&application);
  if (launched) runFrames(window, director);
  director.shutDown();

  setAlertBox(nullptr);
  setUrlOpener(nullptr);
  Audio::allowDevice(false);
  return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Host
