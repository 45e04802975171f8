/*
 * Binds a cut-scene page to its columns. Pages form a chain: `NextCutScene` holds the key of
 * another row of this same table, or -1 on the last page.
 */
#include "qv_code/qv_game/data/cut_scene_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataCutScene);

void qvDataCutScene::DefineProperties(Property::PropertyData& table) {
  table.Add("FileName", &qvDataCutScene::FileName, FieldKind::kLayout);
  table.Add("NextCutScene", &qvDataCutScene::NextCutScene, FieldKind::kCutSceneOrNone);
  table.Add("BGM", &qvDataCutScene::BGM, FieldKind::kMusicOrNone);
}

PUMO_REGISTER_PERSISTENT(qvDataCutSceneList);

void qvDataCutSceneList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataCutSceneList::Rows);
}
