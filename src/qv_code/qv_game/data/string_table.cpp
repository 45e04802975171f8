/*
 * Binds the text table to its file and looks texts up by number. A lookup finds the row first, and
 * the resource manager then picks the language.
 */
#include "qv_code/qv_game/data/string_table.h"

#include "action/runtime/managers/resource_manager.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

// Needs to outlive every call, since `GetStringByKey` hands out a reference to it.
const Util::String CONST_EMPTY_STRING;

PUMO_REGISTER_PERSISTENT(qvDataString);

void qvDataString::DefineProperties(Property::PropertyData& table) {
  table.Add("Text", &qvDataString::Text, FieldKind::kCaption);
}

PUMO_REGISTER_PERSISTENT(qvDataStringTable);

void qvDataStringTable::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataStringTable::Rows); }

const Util::String& qvDataStringTable::GetStringByKey(int key) const {
  const qvDataString* row = Find(key);
  return row ? ResourceManager::GetLocalString(row->Text) : CONST_EMPTY_STRING;
}
