/*
 * Binds the fields of the pre-stage items to their names, and gives each row a copy of its own
 * key. The key is not among the declared properties, so it stays `kNoKey` until `CopyKeysToRows`
 * has run on the loaded table.
 */
#include "qv_code/qv_game/data/play_spell_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataPlaySpell);

void qvDataPlaySpell::DefineProperties(Property::PropertyData& table) {
  table.Add("Title", &qvDataPlaySpell::Title, FieldKind::kUnread);
  table.Add("IconName", &qvDataPlaySpell::IconName, FieldKind::kPicture);
  table.Add("Desc", &qvDataPlaySpell::Desc, FieldKind::kCaption);
  table.Add("Price", &qvDataPlaySpell::Price, Property::AtLeast(0));
  table.Add("ReleaseLevel", &qvDataPlaySpell::ReleaseLevel, FieldKind::kPlayerLevel);
  table.Add("SpellIndex", &qvDataPlaySpell::SpellIndex, FieldKind::kSpell);
}

PUMO_REGISTER_PERSISTENT(qvDataPlaySpellList);

void qvDataPlaySpellList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataPlaySpellList::Rows);
}

// The rows are held by pointer, so writing through the const reference still changes the row that
// the table holds.
void qvDataPlaySpellList::CopyKeysToRows() {
  for (const auto& [key, row] : Rows) row->key = key;
}
