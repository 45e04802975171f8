/*
 * Turns SDL events into calls on the director and its event dispatcher. handle() sorts each event
 * by type; mouse and finger events become touches with an id and a place in design coordinates,
 * reached through the share of the window, and key events become key codes. The frame loop calls
 * followTextFocus() before it takes the waiting events, so that SDL's text input matches the
 * focus.
 */
#include "platform/host/window_input.h"

#include <SDL.h>

#include "platform/engine/canvas.h"
#include "platform/engine/director.h"

namespace Host {
namespace {

using Engine::KeyCode;

constexpr int kMouseTouch = 0;

// Finger ids start at 1, so none meets the mouse's 0: the cut to 16 bits gives 1 to 65536.
int touchOfFinger(SDL_FingerID finger) { return kMouseTouch + 1 + static_cast<uint16_t>(finger); }

// Needs each run of KeyCode to be consecutive, as SDL's scancodes are: SDL_SCANCODE_C lies 2 after
// SDL_SCANCODE_A and gives A + 2.
KeyCode keyAfter(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

// Keys go by their place on the keyboard, so that A, S and D lie under the hand in every layout.
KeyCode keyAt(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return keyAfter(KeyCode::A, place - SDL_SCANCODE_A);
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return keyAfter(KeyCode::Digit1, place - SDL_SCANCODE_1);
  if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) return keyAfter(KeyCode::F1, place - SDL_SCANCODE_F1);
  switch (place) {
    // SDL places 0 after 9, so it falls outside the run from 1.
    case SDL_SCANCODE_0: return KeyCode::Digit0;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Enter;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    default: return KeyCode::None;
  }
}

/// From fractions of the window, counted from its top left.
Engine::Vec2 fromWindowShare(float x, float y) {
  const PixelSize frame = frameSize();
  return Engine::frameToDesign({x * frame.width, y * frame.height}, frame);
}

}  // namespace

void WindowInput::handle(const SDL_Event& event) {
  switch (event.type) {
    // SDL sends this for SIGINT and SIGTERM too, so a signal ends the game the same way.
    case SDL_QUIT: return m_director.end();
    case SDL_WINDOWEVENT: return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return handleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    case SDL_TEXTINPUT: return m_director.getEventDispatcher().textTyped(event.text.text);
    default: return;
  }
}

void WindowInput::followTextFocus() {
  const bool wanted = m_director.getEventDispatcher().getTextFocus() != nullptr;
  // SDL is told only of a change, as this runs on every pass of the frame loop.
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

void WindowInput::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return m_director.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return m_director.enterForeground();
    // Keys let go while another window has the focus may send nothing here.
    case SDL_WINDOWEVENT_FOCUS_LOST: return m_director.getEventDispatcher().releaseEverything();
    default: return;
  }
}

void WindowInput::handleMouse(const SDL_Event& event) {
  Engine::EventDispatcher& dispatcher = m_director.getEventDispatcher();
  if (event.type == SDL_MOUSEMOTION) {
    return dispatcher.touchMoved(kMouseTouch, fromWindowPoint(event.motion.x, event.motion.y));
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Engine::Vec2 location = fromWindowPoint(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) return dispatcher.touchBegan(kMouseTouch, location);
  dispatcher.touchEnded(kMouseTouch, location);
}

// SDL's invalid device type is -1, below the direct one's 0, so its fingers still count as
// touches.
void WindowInput::handleFinger(const SDL_Event& event) {
  // A touch pad reports fingers too, but what they steer is the mouse.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  Engine::EventDispatcher& dispatcher = m_director.getEventDispatcher();
  const int id = touchOfFinger(event.tfinger.fingerId);
  const Engine::Vec2 location = fromWindowShare(event.tfinger.x, event.tfinger.y);
  if (event.type == SDL_FINGERDOWN) return dispatcher.touchBegan(id, location);
  if (event.type == SDL_FINGERUP) return dispatcher.touchEnded(id, location);
  dispatcher.touchMoved(id, location);
}

void WindowInput::handleKey(const SDL_Event& event) {
  Engine::EventDispatcher& dispatcher = m_director.getEventDispatcher();
  const bool pressed = event.type == SDL_KEYDOWN;
  // Taken before repeats are dropped, so that a held Backspace is passed on again and again.
  if (pressed && event.key.keysym.sym == SDLK_BACKSPACE) return dispatcher.backspaceTyped();
  const KeyCode key = keyAt(event.key.keysym.scancode);
  if (key == KeyCode::None || event.key.repeat) return;
  if (pressed) return dispatcher.keyPressed(key);
  dispatcher.keyReleased(key);
}

// The mouse reports window points, which can be fewer than the frame's pixels. At x = 400 in a
// window 800 wide the share is 0.5, which is 800 in a frame 1600 wide.
Engine::Vec2 WindowInput::fromWindowPoint(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(m_window, &width, &height);
  return fromWindowShare(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

}  // namespace Host
