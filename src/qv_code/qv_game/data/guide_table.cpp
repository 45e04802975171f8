/*
 * Binds a help page's picture, text and arrow position to their names. The fields carry no range
 * or kind, as no file supplies rows for them.
 */
#include "qv_code/qv_game/data/guide_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataGuide);

void qvDataGuide::DefineProperties(Property::PropertyData& table) {
  table.Add("ImageName", &qvDataGuide::ImageName);
  table.Add("GuideText", &qvDataGuide::GuideText);
  table.Add("GuideTargetPos", &qvDataGuide::GuideTargetPos);
}

PUMO_REGISTER_PERSISTENT(qvDataGuideList);

void qvDataGuideList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataGuideList::Rows); }
