#include "action/data/data_status.h"

#include "framework/property/property_data.h"

namespace {

template <class Record>
struct Field {
  const char* name;
  float Record::*member;
};

// In the order of Stat and of SkillRate.
constexpr Field<DataStatus> kStats[kStatCount] = {
    {"MaxHealth", &DataStatus::MaxHealth},
    {"AttackPower", &DataStatus::AttackPower},
    {"DefencePower", &DataStatus::DefencePower},
    {"CriticalStrikeRating", &DataStatus::CriticalStrikeRating},
    {"MoveSpeed", &DataStatus::MoveSpeed},
    {"AttackSpeed", &DataStatus::AttackSpeed},
    {"CoolTimeReduceRating", &DataStatus::CoolTimeReduceRating},
    {"DoubleBone", &DataStatus::DoubleBone},
    {"Weight", &DataStatus::Weight},
    {"Power", &DataStatus::Power},
};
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
  for (const auto& [name, member] : kStats) table.Add(name, member);
}

float DataStatus::Get(Stat stat) const {
  const auto index = static_cast<unsigned>(stat);
  return index < kStatCount ? this->*kStats[index].member : 0;
}

void DataStatus::Set(Stat stat, float value) {
  const auto index = static_cast<unsigned>(stat);
  if (index < kStatCount) this->*kStats[index].member = value;
}

DataStatus& DataStatus::operator+=(const DataStatus& other) {
  for (const auto& [name, member] : kStats) this->*member += other.*member;
  return *this;
}

DataStatus& DataStatus::operator-=(const DataStatus& other) {
  for (const auto& [name, member] : kStats) this->*member -= other.*member;
  return *this;
}

DataStatus& DataStatus::operator*=(const DataStatus& factors) {
  for (const auto& [name, member] : kStats) this->*member *= factors.*member;
  return *this;
}

void SkillDataStatus::DefineProperties(Property::PropertyData& table) {
  for (const auto& [name, member] : kRates) table.Add(name, member);
}

float SkillDataStatus::Get(SkillRate rate) const {
  const auto index = static_cast<unsigned>(rate);
  return index < kSkillRateCount ? this->*kRates[index].member : 0;
}

SkillDataStatus& SkillDataStatus::operator-=(const SkillDataStatus& other) {
  for (const auto& [name, member] : kRates) this->*member -= other.*member;
  return *this;
}

void DataStatusList::DefineProperties(Property::PropertyData& table) {
  table.Add("StatusInfoList", &DataStatusList::StatusInfoList);
}
