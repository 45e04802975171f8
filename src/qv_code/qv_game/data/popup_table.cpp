#include "qv_code/qv_game/data/popup_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataPopup);

void qvDataPopup::DefineProperties(Property::PropertyData& table) {
  table.Add("Type", &qvDataPopup::Type);
  table.Add("Message", &qvDataPopup::Message);
}

PUMO_REGISTER_PERSISTENT(qvDataPopupList);

void qvDataPopupList::DefineProperties(Property::PropertyData& table) {
  table.Add("PopupList", &qvDataPopupList::Rows);
}
