/*
 * Registers the fields of the stage records under their names and adds up the stars of the best
 * runs.
 */
#include "qv_code/qv_game/player/qv_info_world.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvInfoWorldUnit);

void qvInfoWorldUnit::DefineProperties(Property::PropertyData& table) {
  table.Add("IsOpen", &qvInfoWorldUnit::IsOpen);
  table.Add("ClearTime", &qvInfoWorldUnit::ClearTime);
  table.Add("StarCount", &qvInfoWorldUnit::StarCount);
}

PUMO_REGISTER_PERSISTENT(qvInfoWorld);

void qvInfoWorld::DefineProperties(Property::PropertyData& table) {
  table.Add("WorldList", &qvInfoWorld::WorldList);
  table.Add("ChallengeList", &qvInfoWorld::ChallengeList);
}

int qvInfoWorld::GetTotalStars() const {
  int total = 0;
  for (const auto& [index, world] : WorldList) {
    // Worlds that are not open count too. CanClaimStarReward holds this sum against the TotalStar
    // of the next step.
    for (const int stars : world->StarCount) total += stars;
  }
  return total;
}
