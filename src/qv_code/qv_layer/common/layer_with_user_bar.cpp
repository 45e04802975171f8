/*
 * Forwards frames and messages to the user bar, and does without one if the layout binds none.
 */
#include "qv_code/qv_layer/common/layer_with_user_bar.h"

#include "qv_code/qv_layer/common/qv_user_info.h"

void LayerWithUserBar::DeclareBindings(Engine::Bindings& bind) { bind.Member("CCBUserInfo", m_userBar); }

void LayerWithUserBar::UpdateLayer(float dt) {
  if (m_userBar) m_userBar->UpdateLayer(dt);
}

bool LayerWithUserBar::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  // The bar's own answer is dropped, so later layers still get the message.
  if (m_userBar) m_userBar->HandleMessage(message);
  return false;
}
