#include "qv_code/qv_game/data/start_config.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataConfig);

void qvDataConfig::DefineProperties(Property::PropertyData& table) {
  table.Add("StartSceneName", &qvDataConfig::StartSceneName);
  table.Add("DrawCollisionBox", &qvDataConfig::DrawCollisionBox);
  table.Add("SceneList", &qvDataConfig::SceneList);
}
