#pragma once

#include "qv_code/qv_game/data/string_table.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

// A text in the player's language: one of the text table, or one of another table's row.
inline const Util::String& GameText(TextId id) { return DesignTable<qvDataStringTable>().GetStringByKey(id); }
inline const Util::String& GameText(const LocalizedText& text) { return ResourceManager::GetLocalString(text); }
