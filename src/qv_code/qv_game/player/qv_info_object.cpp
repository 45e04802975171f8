/*
 * Registers three record classes that define no properties of their own.
 */
#include "qv_code/qv_game/player/qv_info_object.h"

#include "qv_code/qv_game/player/qv_info_result.h"

PUMO_REGISTER(qvInfoObject);
PUMO_REGISTER(qvInfoRequest);
PUMO_REGISTER(qvInfoResult);
