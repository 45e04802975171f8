/*
 * Holds only the registration of RoleDirector, whose methods are all inline.
 */
#include "action/runtime/world/role_director.h"

PUMO_REGISTER(RoleDirector);
