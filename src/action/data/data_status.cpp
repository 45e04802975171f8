/*
 * Holds the arithmetic of the stat and skill rate blocks. Two constant tables pair each field's
 * name with a pointer to the member and its range, and the property definitions, the lookups by
 * enum and the operators all run on them, so a field added to a table takes part everywhere at
 * once. The ranges serve only the definitions: Set and the operators neither check nor clamp.
 */
#include "action/data/data_status.h"

#include "framework/property/property_data.h"

namespace {

template <class Record>
struct Field {
  const char* name;
  // A pointer to a member, not to a value, so that one constant table serves every block.
  float Record::*member;
  Property::Range range = Property::AtLeast(0);
};

/// Every block in the tables adds strength: a base, a bonus or a buff. A rating beyond all hits adds nothing.
constexpr Property::Range kShareOfHits = Property::Between(0, kPerMille, "thousandths of all hits");

// In the order of Stat and of SkillRate.
constexpr Field<DataStatus> kStats[kStatCount] = {
    {"MaxHealth", &DataStatus::MaxHealth},
    {"AttackPower", &DataStatus::AttackPower},
    {"DefencePower", &DataStatus::DefencePower},
    {"CriticalStrikeRating", &DataStatus::CriticalStrikeRating, kShareOfHits},
    {"MoveSpeed", &DataStatus::MoveSpeed},
    {"AttackSpeed", &DataStatus::AttackSpeed},
    {"CoolTimeReduceRating", &DataStatus::CoolTimeReduceRating},
    {"DoubleBone", &DataStatus::DoubleBone},
    {"Weight", &DataStatus::Weight},
    {"Power", &DataStatus::Power},
};
// Get uses the enum's value as the index, so the order must match SkillRate. A row left out would
// still compile, but leave a null name and member at the end.
constexpr Field<SkillDataStatus> kRates[kSkillRateCount] = {
    {"AttackPowerRate", &SkillDataStatus::AttackPowerRate},
    {"AttackRectRate", &SkillDataStatus::AttackRectRate},
    {"AttackSpeedRate", &SkillDataStatus::AttackSpeedRate},
    {"CoolTimeReduceRate", &SkillDataStatus::CoolTimeReduceRate},
};

}  // namespace

PUMO_REGISTER_PERSISTENT(DataStatus);
PUMO_REGISTER_PERSISTENT(SkillDataStatus);
PUMO_REGISTER_PERSISTENT(DataStatusList);

void DataStatus::DefineProperties(Property::PropertyData& table) {
  for (const auto& [name, member, range] : kStats) table.Add(name, member, range);
}

float DataStatus::Get(Stat stat) const {
  // As unsigned, a negative value turns into a huge one, so the single comparison below rejects
  // both ends. An unknown stat reads as 0, and Set ignores it.
  const auto index = static_cast<unsigned>(stat);
  return index < kStatCount ? this->*kStats[index].member : 0;
}

void DataStatus::Set(Stat stat, float value) {
  const auto index = static_cast<unsigned>(stat);
  if (index < kStatCount) this->*kStats[index].member = value;
}

DataStatus& DataStatus::operator+=(const DataStatus& other) {
  for (const auto& [name, member, range] : kStats) this->*member += other.*member;
  return *this;
}

// Takes back what += added, though float rounding can leave a tiny remainder.
DataStatus& DataStatus::operator-=(const DataStatus& other) {
  for (const auto& [name, member, range] : kStats) this->*member -= other.*member;
  return *this;
}

// Multiplies field by field, so a factor of 0 wipes out its stat. Shares times stats give amounts:
// 0.1 times a MaxHealth of 200 is 20.
DataStatus& DataStatus::operator*=(const DataStatus& factors) {
  for (const auto& [name, member, range] : kStats) this->*member *= factors.*member;
  return *this;
}

void SkillDataStatus::DefineProperties(Property::PropertyData& table) {
  for (const auto& [name, member, range] : kRates) table.Add(name, member, range);
}

float SkillDataStatus::Get(SkillRate rate) const {
  const auto index = static_cast<unsigned>(rate);
  return index < kSkillRateCount ? this->*kRates[index].member : 0;
}

SkillDataStatus& SkillDataStatus::operator-=(const SkillDataStatus& other) {
  for (const auto& [name, member, range] : kRates) this->*member -= other.*member;
  return *this;
}

void DataStatusList::DefineProperties(Property::PropertyData& table) {
  table.Add("StatusInfoList", &DataStatusList::StatusInfoList);
}
