#pragma once

#include "framework/math/float2.h"
#include "qv_code/qv_game/data/design_table.h"

/// A page of the help popup.
class qvDataGuide : public Core::RefCount {
  PUMO_CLASS(qvDataGuide, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String ImageName;
  LocalizedText GuideText;
  Math::float2 GuideTargetPos;  ///< Where the arrow stands.
};

/// The help pages. This table has no file, and the game never loads one.
class qvDataGuideList : public KeyedTable<int, qvDataGuide> {
  PUMO_CLASS(qvDataGuideList, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);
};
