#pragma once

#include "framework/core/ref_count.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

/// The ten stats of a status block.
enum class Stat : int {
  MaxHealth = 0,
  AttackPower = 1,
  DefencePower = 2,
  CriticalStrikeRating = 3,
  MoveSpeed = 4,
  AttackSpeed = 5,
  CoolTimeReduceRating = 6,
  DoubleBone = 7,
  Weight = 8,
  Power = 9,
};
inline constexpr int kStatCount = 10;

/// The four rates that strengthen one state of an actor.
enum class SkillRate : int {
  AttackPower = 0,
  AttackRect = 1,
  AttackSpeed = 2,
  CoolTimeReduce = 3,
};
inline constexpr int kSkillRateCount = 4;

/// Ratings and rates count in thousandths.
inline constexpr float kPerMille = 1000;

/// A block of the numbers that make an actor strong. Characters, levels, items and spells each contribute one, and an
/// actor fights with their sum. It can be shared by SmartPtr or held and copied as a value.
class DataStatus : public Core::RefCount {
  PUMO_CLASS(DataStatus, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// A stat that does not exist reads as 0.
  float Get(Stat stat) const;
  void Set(Stat stat, float value);

  // Stat by stat.
  DataStatus& operator+=(const DataStatus& other);
  DataStatus& operator-=(const DataStatus& other);
  DataStatus& operator*=(const DataStatus& factors);
  friend DataStatus operator+(DataStatus a, const DataStatus& b) { return a += b; }
  friend DataStatus operator*(DataStatus a, const DataStatus& factors) { return a *= factors; }

  float MaxHealth = 0;
  float AttackPower = 0;           ///< 120 doubles the damage dealt.
  float DefencePower = 0;          ///< 60 halves the damage taken.
  float CriticalStrikeRating = 0;  ///< Thousandths of all hits.
  float MoveSpeed = 0;             ///< Pixels per second.
  float AttackSpeed = 0;           ///< Thousandths by which all animations run faster.
  float CoolTimeReduceRating = 0;  ///< Thousandths by which skills cool faster.
  float DoubleBone = 0;
  float Weight = 0;  ///< 70 is pushed with an attack's full force, 140 with half.
  float Power = 0;
};

/// What strengthens an actor in one of its states, usually a skill. All four are thousandths added on top.
class SkillDataStatus : public Core::RefCount {
  PUMO_CLASS(SkillDataStatus, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// A rate that does not exist reads as 0.
  float Get(SkillRate rate) const;
  SkillDataStatus& operator-=(const SkillDataStatus& other);

  float AttackPowerRate = 0;
  float AttackRectRate = 0;  ///< The size of the attack box.
  float AttackSpeedRate = 0;
  float CoolTimeReduceRate = 0;
};

/// Status blocks by name.
class DataStatusList : public Core::RefCount {
  PUMO_CLASS(DataStatusList, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::Map<Util::String, SmartPtr<DataStatus>> StatusInfoList;
};
