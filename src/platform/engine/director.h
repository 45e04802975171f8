#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scene.h"
#include "platform/engine/transition.h"

namespace Engine {

class Application;
class Renderer;

/// Runs the frame and decides which scene is on the screen.
/// There is one for the process; a host starts it and shuts it down, as often as it likes.
class Director {
 public:
  static constexpr float kDefaultFrameInterval = 1.0f / 60;

  static Director& instance();

  // Scenes. A new scene comes on stage at the end of the frame; until then it can be replaced in its turn.
  /// The first scene of a run comes without its transition.
  void replaceScene(Scene* scene, Transition transition = {});
  void runWithScene(Scene* scene) { replaceScene(scene); }
  /// During a transition, the incoming scene. It alone gets keys then, and no touch begins.
  Scene* getRunningScene() const { return m_scene; }
  /// From when the game asks for another scene until that scene is all there. Meanwhile no button takes a tap.
  bool isChangingScene() const;

  // The frame loop
  void setFrameInterval(float seconds) { m_frameInterval = seconds; }
  float getFrameInterval() const { return m_frameInterval; }
  void stopAnimation() { m_animating = false; }
  void startAnimation() { m_animating = true; }
  bool isAnimating() const { return m_animating; }
  /// Asks for the run to end after this frame.
  void end() { m_endRequested = true; }
  bool isEndRequested() const { return m_endRequested; }

  Size getWinSize() const { return kDesignSize; }
  EventDispatcher& getEventDispatcher() { return m_dispatcher; }
  /// Outlines a rectangle of the design area above everything else, for this frame.
  void drawDebugRect(const Rect& rect, Color4 color, float lineWidth);

  // For the host
  /// The source is called when the renderer is first needed, and may give null.
  using RendererSource = std::function<std::shared_ptr<Renderer>()>;
  void setRendererSource(RendererSource source) { m_rendererSource = std::move(source); }
  /// Launches the application, if there is one. False when it refuses.
  bool start(Application* application);
  /// The frame hook, the scheduler, the calls posted to the main thread, and the scene switch.
  void runFrame(float seconds);
  /// Draws the current state, letterboxed into Host::frameSize(). False when there is no renderer to be had.
  bool draw();
  void enterBackground();
  void enterForeground();
  /// Calls the end hook, frees scenes and caches, and leaves the director as new.
  void shutDown();

  bool hasRenderer() const { return m_renderer != nullptr; }
  /// Makes the renderer if need be.
  const std::shared_ptr<Renderer>& getRenderer();

 private:
  struct DebugRect {
    Rect rect;
    Color4 color;
    float lineWidth;
  };

  Director() = default;

  void switchScene();
  void beginTransition(RefPtr<Scene> previous);
  void finishTransition();
  void retire(RefPtr<Scene> scene);

  Application* m_application = nullptr;
  RendererSource m_rendererSource;
  std::shared_ptr<Renderer> m_renderer;
  EventDispatcher m_dispatcher;

  RefPtr<Scene> m_scene;
  RefPtr<Scene> m_nextScene;
  RefPtr<Scene> m_outgoing;
  /// Scenes that have left the stage. The game may point into them until the last transition is over.
  std::vector<RefPtr<Scene>> m_retired;
  Transition m_transition;
  Transition m_nextTransition;
  float m_transitionProgress = 0;

  std::vector<DebugRect> m_debugRects;
  float m_frameInterval = kDefaultFrameInterval;
  bool m_animating = true;
  bool m_inBackground = false;
  bool m_endRequested = false;
};

}  // namespace Engine
