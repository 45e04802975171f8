/*
 * Binds the start-up settings to their names, and marks both the first scene and the scenes to
 * create as names of scene classes.
 */
#include "qv_code/qv_game/data/start_config.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataConfig);

void qvDataConfig::DefineProperties(Property::PropertyData& table) {
  table.Add("StartSceneName", &qvDataConfig::StartSceneName, FieldKind::kSceneClass);
  table.Add("DrawCollisionBox", &qvDataConfig::DrawCollisionBox);
  table.Add("SceneList", &qvDataConfig::SceneList, FieldKind::kSceneClass);
}
