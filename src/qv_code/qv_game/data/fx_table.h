#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// A sound effect.
class qvDataFX : public Core::RefCount {
  PUMO_CLASS(qvDataFX, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// The packaged file.
  Util::String GetFullPath() const;

  Util::String Path;  ///< With its extension, below the folder of the sound effects.
};

/// The sound effects, by the name that code and data play them by.
class qvDataFXList : public KeyedTable<Util::String, qvDataFX> {
  PUMO_CLASS(qvDataFXList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_fx.xml";
  static void DefineProperties(Property::PropertyData& table);
};
