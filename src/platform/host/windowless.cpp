/*
 * Runs the engine's one director by hand, with the clock, the randomness, the device language and
 * the frame size set by the caller. The constructor sets these before it starts the application,
 * and the destructor puts the defaults back once the director is shut down. Time passes only
 * through stepOnce, in which the other stepping calls end, while input goes straight to the
 * director's dispatcher.
 */
#include "platform/host/windowless.h"

#include <cmath>
#include <utility>

#include "platform/engine/director.h"
#include "platform/engine/gl_renderer.h"
#include "platform/host/entropy.h"
#include "platform/host/offscreen_surface.h"

namespace Host {
namespace {

Engine::Director& director() { return Engine::Director::instance(); }
Engine::EventDispatcher& input() { return director().getEventDispatcher(); }

}  // namespace

Windowless::Windowless(Engine::Application* application, const WindowlessOptions& options) : m_options(options) {
  useManualClock(options.wallClockSeconds);
  seedEntropy(options.seed);
  overrideDeviceLanguage(options.deviceLanguage);
  setFrameSize(options.frameSize);
  // The source captures this object and fills its m_surface, so it must not be called once the
  // object is gone. Without a surface it gives no renderer.
  director().setRendererSource([this] {
    m_surface = OffscreenSurface::create(m_options.frameSize);
    return m_surface ? Engine::makeGlRenderer() : nullptr;
  });
  if (!director().start(application)) quit();
}

Windowless::~Windowless() {
  quit();
  setFrameSize({kDesignWidth, kDesignHeight});
  overrideDeviceLanguage(std::nullopt);
  useSystemEntropy();
  useSystemClock();
}

void Windowless::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) stepOnce(m_options.stepMicroseconds);
}

void Windowless::stepSeconds(double seconds) {
  // Rounds up, so that at least the time asked for passes: at the default step, half a second is
  // 29.9994 steps and runs as 30.
  step(static_cast<int>(std::ceil(seconds * kMicrosecondsPerSecond / m_options.stepMicroseconds)));
}

void Windowless::stepOnce(int64_t microseconds) {
  if (m_ended) return;
  // The clock moves before the frame, which thus sees the time at its end, and it moves even when
  // no frame runs.
  advanceClock(microseconds);
  if (director().isAnimating() && !director().isEndRequested()) {
    director().runFrame(static_cast<float>(microseconds) / kMicrosecondsPerSecond);
    ++m_frames;
  }
  if (director().isEndRequested()) quit();
}

void Windowless::touchDown(Engine::Vec2 location, int id) { input().touchBegan(id, location); }
void Windowless::touchMove(Engine::Vec2 location, int id) { input().touchMoved(id, location); }
void Windowless::touchUp(Engine::Vec2 location, int id) { input().touchEnded(id, location); }
void Windowless::touchCancel(int id) { input().touchCancelled(id); }
void Windowless::keyDown(Engine::KeyCode key) { input().keyPressed(key); }
void Windowless::keyUp(Engine::KeyCode key) { input().keyReleased(key); }
void Windowless::typeText(std::string_view utf8) { input().textTyped(utf8); }
void Windowless::typeBackspace() { input().backspaceTyped(); }

void Windowless::tap(Engine::Vec2 location) {
  touchDown(location);
  step();
  touchUp(location);
  step();
}

void Windowless::pressKey(Engine::KeyCode key) {
  keyDown(key);
  step();
  keyUp(key);
  step();
}

void Windowless::enterBackground() {
  if (!m_ended) director().enterBackground();
}

void Windowless::enterForeground() { director().enterForeground(); }

void Windowless::quit() {
  // The flag is set before the shutdown, so a second call, such as the destructor's after an
  // explicit quit, does nothing.
  if (std::exchange(m_ended, true)) return;
  director().shutDown();
  // Let go only after the director has shut down, as its renderer was made for this surface.
  m_surface.reset();
}

bool Windowless::draw() {
  if (!director().draw()) return false;
  director().getRenderer()->finish();
  return true;
}

Engine::Image Windowless::screenshot() {
  if (!draw()) return {};
  Engine::Image image = director().getRenderer()->readFrame(m_options.frameSize);
  // Some blends leave holes in the frame's alpha, which no screen shows.
  for (Engine::Color4& pixel : image.pixels) pixel.a = Engine::kOpaque;
  return image;
}

bool Windowless::saveScreenshot(const std::string& path) {
  const Engine::Image image = screenshot();
  if (image.pixels.empty()) return false;
  return path.ends_with(".jpg") ? image.saveJpeg(path) : image.savePng(path);
}

}  // namespace Host
