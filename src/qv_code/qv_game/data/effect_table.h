#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// A designer's note on an effect. The game loads these rows and reads none.
class qvDataEffect : public Core::RefCount {
  PUMO_CLASS(qvDataEffect, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String EffectName;
  Util::String EffectDesc;
  Util::String EffectType;
  Util::String EffectFX;
  int LoopCount = 1;
};

/// The effect rows, by name.
class qvDataEffectList : public KeyedTable<Util::String, qvDataEffect> {
  PUMO_CLASS(qvDataEffectList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_effect.xml";
  static void DefineProperties(Property::PropertyData& table);
};
