/*
 * Registers the fighter's memory class with the framework's type system.
 */
#include "qv_code/qv_game/gameplay/ai/ai_memory.h"

PUMO_REGISTER(AIMemory);
