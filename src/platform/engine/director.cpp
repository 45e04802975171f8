/*
 * Advances the game once per frame, changes scenes at a fixed point in it, and draws the result. A
 * requested scene waits in m_nextScene until runFrame switches it in; during a transition
 * m_outgoing is drawn together with m_scene. Scenes that are replaced go through retire, which
 * keeps them alive until finishTransition or shutDown clears the list. draw shows the state that
 * the last runFrame left.
 */
#include "platform/engine/director.h"

#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/canvas.h"
#include "platform/engine/shader_program.h"
#include "platform/engine/sprite_frame.h"
#include "platform/engine/texture_cache.h"
#include "platform/host/heap.h"
#include "platform/host/main_thread.h"

namespace Engine {

Director& Director::instance() {
  // Never deleted, so objects destroyed while the process exits can still reach it.
  static Director& director = *new Director;
  return director;
}

bool Director::start(Application* application) {
  Host::keepLargeBlocksOffTheHeap();
  Host::discardPostedCalls();
  m_application = application;
  return !m_application || m_application->onLaunch();
}

void Director::runFrame(float seconds) {
  // Cleared before the game's hook rather than after drawing, so the rectangles added during this
  // frame are still there for draw.
  m_debugRects.clear();
  if (m_application) m_application->OnFrame();
  runScheduler(seconds);
  TextureCache::instance().deliverFinishedLoads();
  Host::runPostedCalls();

  // The frame of a switch doesn't advance the progress, so its time isn't counted towards the new
  // transition. The duration divided by below is above 0, since only a gradual switch sets
  // m_outgoing.
  if (m_nextScene) {
    switchScene();
  } else if (m_outgoing) {
    m_transitionProgress += seconds / m_transition.duration;
    if (m_transitionProgress >= 1) finishTransition();
  }
  drainAutoreleasePool();
}

void Director::replaceScene(Scene* scene, Transition transition) {
  // A scene that is already awaited, or is running with none awaited, isn't queued again.
  if (!scene || scene == (m_nextScene ? m_nextScene : m_scene)) return;
  retire(std::exchange(m_nextScene, scene));
  m_nextTransition = transition;
}

bool Director::isChangingScene() const {
  return m_nextScene || m_outgoing || (m_application && m_application->isSceneChangeQueued());
}

void Director::switchScene() {
  // The inner exchange empties m_nextScene, the outer one makes its scene the running one and
  // yields the scene before it.
  RefPtr<Scene> previous = std::exchange(m_scene, std::exchange(m_nextScene, {}));
  const bool gradual = previous && m_nextTransition.duration > 0;
  m_dispatcher.setScene(m_scene);
  if (gradual) {
    beginTransition(std::move(previous));
  } else {
    // A switch without a transition also cuts short one that is under way, so its outgoing scene
    // must go too.
    retire(std::exchange(m_outgoing, {}));
    retire(std::move(previous));
  }
  m_scene->enterStage();
  if (!gradual) finishTransition();
}

void Director::beginTransition(RefPtr<Scene> previous) {
  // A fade that follows a fade carries on from the same darkness and from the scene that is showing, without a jump.
  const bool continues =
      m_outgoing && m_transition.kind == Transition::Kind::Fade && m_nextTransition.kind == Transition::Kind::Fade;
  // At progress 0.3 the old scene is still showing: it stays outgoing, the progress stays 0.3, and
  // the scene that was coming in is dropped. At 0.7 that scene is showing: it becomes the outgoing
  // one and the progress turns to 1 - 0.7 = 0.3, equally dark.
  if (continues && m_transitionProgress < 0.5f) {
    retire(std::move(previous));
  } else {
    retire(std::exchange(m_outgoing, std::move(previous)));
    m_transitionProgress = continues ? 1 - m_transitionProgress : 0;
  }
  m_transition = m_nextTransition;
  // finishTransition allows new touches again.
  m_dispatcher.setAcceptsNewTouches(false);
}

void Director::finishTransition() {
  retire(std::exchange(m_outgoing, {}));
  m_retired.clear();
  m_dispatcher.setAcceptsNewTouches(true);
  m_scene->finishEntering();
  if (m_scene->m_transitionFinished) m_scene->m_transitionFinished();
}

void Director::retire(RefPtr<Scene> scene) {
  if (!scene) return;
  // The same scene can be both awaited and running, and must then stay on stage. shutDown empties
  // m_scene before retiring it, so there it does leave.
  if (scene != m_scene) scene->leaveStage();
  m_retired.push_back(std::move(scene));
}

bool Director::draw() {
  if (!getRenderer()) return false;
  const Rect viewport = letterbox(Host::frameSize());
  m_renderer->beginFrame(viewport);
  Canvas canvas(m_renderer, kDesignSize, viewport.width / kDesignSize.width);
  if (m_outgoing) {
    m_transition.draw(canvas, *m_outgoing, *m_scene, m_transitionProgress);
  } else if (m_scene) {
    m_scene->visit(canvas, {});
  }
  for (const DebugRect& debug : m_debugRects) canvas.strokeRect({{}, debug.color}, debug.rect, debug.lineWidth);
  m_renderer->end();
  TextureCache::instance().keepToBudget();
  return true;
}

void Director::drawDebugRect(const Rect& rect, Color4 color, float lineWidth) {
  // Going through a transform puts a rectangle with a negative side in order.
  m_debugRects.push_back({Transform().apply(rect), color, lineWidth});
}

const std::shared_ptr<Renderer>& Director::getRenderer() {
  // The source is asked once, so that a missing device is reported once.
  if (m_rendererSource) m_renderer = std::exchange(m_rendererSource, nullptr)();
  return m_renderer;
}

void Director::enterBackground() {
  // Repeated notices do nothing: exchange sets the flag and tells what it was.
  if (std::exchange(m_inBackground, true)) return;
  // Done before the application's hook, so the game has received its cancelled touches and
  // released keys by then.
  m_dispatcher.releaseEverything();
  if (m_application) m_application->onEnterBackground();
}

void Director::enterForeground() {
  if (std::exchange(m_inBackground, false) && m_application) m_application->onEnterForeground();
}

void Director::shutDown() {
  // The hook runs while the scenes and caches still exist.
  if (m_application) m_application->OnEnd();
  m_dispatcher.setScene(nullptr);
  for (RefPtr<Scene>* scene : {&m_outgoing, &m_scene, &m_nextScene}) retire(std::exchange(*scene, {}));
  m_retired.clear();
  // The pool may hold the last references to nodes, so it is drained before the caches are
  // cleared, and again afterwards for what clearing them let go.
  drainAutoreleasePool();

  Host::discardPostedCalls();
  SpriteFrameCache::instance().clear();
  TextureCache::instance().clear();
  ShaderCache::instance().clear();
  drainAutoreleasePool();
  *this = Director();
}

}  // namespace Engine
