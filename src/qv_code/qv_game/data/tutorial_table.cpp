#include "qv_code/qv_game/data/tutorial_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataTutorial);

void qvDataTutorial::DefineProperties(Property::PropertyData& table) {
  table.Add("Text", &qvDataTutorial::Text);
  table.Add("ArrowPos", &qvDataTutorial::ArrowPos);
  table.Add("InputRect", &qvDataTutorial::InputRect);
  table.Add("NextTutorial", &qvDataTutorial::NextTutorial);
}

PUMO_REGISTER_PERSISTENT(qvDataTutorialList);

void qvDataTutorialList::DefineProperties(Property::PropertyData& table) {
  table.Add("List", &qvDataTutorialList::Rows);
}
