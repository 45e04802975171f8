#pragma once

#include "platform/engine/geometry.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {
class Director;
}

namespace Host {

/// Turns the desktop's events into the engine's touches, keys and life cycle.
class WindowInput {
 public:
  WindowInput(SDL_Window* window, Engine::Director& director) : m_window(window), m_director(director) {}

  void handle(const SDL_Event& event);
  /// Lets the desktop compose text only while something takes it, or its input method would eat the game's keys.
  void followTextFocus();

 private:
  void handleWindow(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  Engine::Vec2 fromWindowPoint(int x, int y) const;

  SDL_Window* m_window;
  Engine::Director& m_director;
};

}  // namespace Host
