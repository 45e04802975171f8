#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/data/text_id.h"

/// The answer for a text that the table does not hold.
extern const Util::String CONST_EMPTY_STRING;

/// One text of the game, in every language.
class qvDataString : public Core::RefCount {
  PUMO_CLASS(qvDataString, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  LocalizedText Text;
};

/// The texts that the code asks for by number.
class qvDataStringTable : public KeyedTable<int, qvDataString> {
  PUMO_CLASS(qvDataStringTable, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_string.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// The text in the current language: empty for an unknown key, "???" when the row lacks that language.
  const Util::String& GetStringByKey(int key) const;
  const Util::String& GetStringByKey(TextId id) const { return GetStringByKey(static_cast<int>(id)); }
};
