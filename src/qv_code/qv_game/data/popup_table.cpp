/*
 * Binds a popup's type and message, and the keyed list of popups, to the names they are read by.
 */
#include "qv_code/qv_game/data/popup_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

// Runs from 0 to 3, which leaves out `None`, the default of -1. A type added after `EditOk` needs
// the upper end moved.
constexpr Property::Range kPopupType = Property::Between(
    static_cast<int>(PopupType::Ok), static_cast<int>(PopupType::EditOk), "0 ok, 1 yes or no, 2 and 3 with a line");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataPopup);

void qvDataPopup::DefineProperties(Property::PropertyData& table) {
  table.Add("Type", &qvDataPopup::Type, kPopupType);
  table.Add("Message", &qvDataPopup::Message, FieldKind::kCaption);
}

PUMO_REGISTER_PERSISTENT(qvDataPopupList);

void qvDataPopupList::DefineProperties(Property::PropertyData& table) {
  table.Add("PopupList", &qvDataPopupList::Rows);
}
