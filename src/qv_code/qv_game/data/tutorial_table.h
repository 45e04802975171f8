#pragma once

#include "framework/math/float2.h"
#include "framework/math/float4.h"
#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/data/tutorial_step.h"

/// A hint of the tutorial overlay.
class qvDataTutorial : public Core::RefCount {
  PUMO_CLASS(qvDataTutorial, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  LocalizedText Text;
  Math::float2 ArrowPos;  ///< (0, 0): no arrow.
  /// The left, top, right and bottom of the screen rectangle to touch, y up. All 0: anywhere.
  Math::float4 InputRect;
  TutorialStep NextTutorial = TutorialStep::None;
};

/// The tutorial's hints.
class qvDataTutorialList : public KeyedTable<TutorialStep, qvDataTutorial> {
  PUMO_CLASS(qvDataTutorialList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_tutorial.xml";
  static void DefineProperties(Property::PropertyData& table);
};
