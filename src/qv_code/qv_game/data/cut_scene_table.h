#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// One page of a cut scene.
class qvDataCutScene : public Core::RefCount {
  PUMO_CLASS(qvDataCutScene, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String FileName;      ///< Its layout.
  int NextCutScene = kNoKey;  ///< `kNoKey` ends the chain.
  Util::String BGM;           ///< Kept in the file; the cut-scene screen plays its own music.
};

/// The pages of all cut scenes, chained by key.
class qvDataCutSceneList : public KeyedTable<int, qvDataCutScene> {
  PUMO_CLASS(qvDataCutSceneList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_cutscene.xml";
  static void DefineProperties(Property::PropertyData& table);
};
