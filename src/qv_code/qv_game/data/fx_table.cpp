/*
 * Binds a sound effect's name to its file.
 */
#include "qv_code/qv_game/data/fx_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataFX);

// Uses the same kind that the field is checked by, so both agree on the folder: "hit.wav" stands
// for "sound/fx/hit.wav".
Util::String qvDataFX::GetFullPath() const { return FieldKind::kSoundEffect.PathOf(Path); }

void qvDataFX::DefineProperties(Property::PropertyData& table) {
  table.Add("Path", &qvDataFX::Path, FieldKind::kSoundEffect);
}

PUMO_REGISTER_PERSISTENT(qvDataFXList);

void qvDataFXList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataFXList::Rows); }
