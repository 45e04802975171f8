/*
 * Binds the names in the stat file to the fields of a stat and of the stat list, and limits what
 * the numbers may be.
 */
#include "qv_code/qv_game/data/stat_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

// Built from the enum, so that it spans 0 to 1 and leaves out `None` (-1), which a row holds until
// its owner is set.
constexpr Property::Range kStatOwner = Property::Between(
    static_cast<int>(StatOwner::Hero), static_cast<int>(StatOwner::Companion), "0 the hero, 1 the companion");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataStat);

void qvDataStat::DefineProperties(Property::PropertyData& table) {
  table.Add("CharType", &qvDataStat::CharType, kStatOwner);
  table.Add("StatType", &qvDataStat::StatType, Property::AtLeast(0));
  table.Add("Icon", &qvDataStat::Icon, FieldKind::kPicture);
  table.Add("Name", &qvDataStat::Name, FieldKind::kCaption);
  table.Add("Desc", &qvDataStat::Desc, FieldKind::kCaption);
  table.Add("SpellStep", &qvDataStat::SpellStep, FieldKind::kSpell);
  table.Add("CostStep", &qvDataStat::CostStep, Property::AtLeast(0));
}

PUMO_REGISTER_PERSISTENT(qvDataStatList);

void qvDataStatList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataStatList::Rows); }
