/*
 * Lets a page of the story turn only after its timeline has ended; the owner learns of it by
 * asking IsTurned.
 */
#include "qv_code/qv_layer/common/qv_cutscene.h"

#include "framework/io/log.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvCutscene>("qvCCBLayetCutsceneLoader");

}  // namespace

void qvCutscene::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  setTouchEnabledOnebyOne(true);
  GetAnimMgr()->setCompletionCallback([this] { OnAnimEnd(); });
}

bool qvCutscene::onTouchBegan(Engine::Touch*, Engine::Event*) {
  // A touch during the animation leaves this false, yet is still consumed.
  m_isTurned = m_hasPlayed;
  return true;
}

void qvCutscene::OnAnimEnd() {
  g_printf("%s\n", "OnAnimEnd");
  // Only the first end counts.
  GetAnimMgr()->setCompletionCallback(nullptr);
  m_hasPlayed = true;
}
