#include "framework/game/scene_base.h"

namespace Game {

PUMO_REGISTER_RECORD(SceneBase, "SceneBase", Core::RefCount, nullptr);

void SceneBase::OnEnter(const Util::String&) { m_timeInScene = 0; }

void SceneBase::Update(float dt) { m_timeInScene += dt; }

}  // namespace Game
