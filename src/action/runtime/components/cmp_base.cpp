/*
 * Unhooks a component from the input and carries out the shorthands that act on its object's
 * state.
 */
#include "action/runtime/components/cmp_base.h"

#include "action/runtime/managers/input_manager.h"
#include "framework/game/game_object_manager.h"

PUMO_REGISTER(CmpBase);

void CmpBase::OnDeactivate() {
  // Repeated until it returns false, so that more than one registration can go.
  if (InputManager* input = InputManager::Instance()) {
    while (input->RemoveListener(this)) continue;
  }
  Super::OnDeactivate();
}

void CmpBase::StopMoving() const {
  SelfState().acceleration = {};
  SelfState().velocity = {};
}

void CmpBase::RemoveSelf() const {
  if (auto* objects = BaseGameFeature::GameObjectManager::Instance()) objects->RemoveGameObject(GetGameObject());
}
