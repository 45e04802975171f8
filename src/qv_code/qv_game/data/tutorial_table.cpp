/*
 * Binds the names in the tutorial file to the fields of a hint and of the hint list. Points and
 * rectangles are marked as screen positions.
 */
#include "qv_code/qv_game/data/tutorial_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

PUMO_REGISTER_PERSISTENT(qvDataTutorial);

void qvDataTutorial::DefineProperties(Property::PropertyData& table) {
  table.Add("Text", &qvDataTutorial::Text, FieldKind::kCaption);
  table.Add("ArrowPos", &qvDataTutorial::ArrowPos, FieldKind::kScreenPoint);
  table.Add("InputRect", &qvDataTutorial::InputRect, FieldKind::kScreenRect);
  // A hint may have no follower, which is `None`, the field's default.
  table.Add("NextTutorial", &qvDataTutorial::NextTutorial, FieldKind::kTutorialStepOrNone);
}

PUMO_REGISTER_PERSISTENT(qvDataTutorialList);

void qvDataTutorialList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataTutorialList::Rows);
}
