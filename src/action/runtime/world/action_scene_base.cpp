/*
 * Holds only the registration of ActionSceneBase, whose one method is inline.
 */
#include "action/runtime/world/action_scene_base.h"

PUMO_REGISTER(ActionSceneBase);
