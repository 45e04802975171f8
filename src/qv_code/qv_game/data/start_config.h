#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// What the application needs before anything else: which scenes to make, and which to enter first.
class qvDataConfig : public Core::RefCount {
  PUMO_CLASS(qvDataConfig, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// Unlike a table's, this is the name of the packaged file itself.
  static constexpr const char* kFileName = "data_ntp/data_config.bin";

  Util::String StartSceneName;
  bool DrawCollisionBox = false;        ///< Kept in the file; nothing acts on it.
  Util::Array<Util::String> SceneList;  ///< Class names, in the order of creation.
};
