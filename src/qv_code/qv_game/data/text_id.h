#pragma once

/// The keys of the text table that the code asks for.
enum class TextId : int {
  RewardMessage = 1,

  MenuSkills = 10,
  MenuAchievements = 11,
  MenuInventory = 12,
  MenuSlots = 13,
  MenuExtra = 14,
  StartStage = 50,

  // The names of stats, and the word that ends each line of a spell's description.
  MaxHealth = 200,
  AttackPower = 201,
  DefencePower = 202,
  CriticalStrike = 203,
  MoveSpeed = 204,
  CoolTime = 205,
  SkillPower = 1000,
  SkillRange = 1001,
  SkillSpeed = 1002,
  SkillCoolTime = 1003,
  SpellLineEnding = 10000,

  StarList = 208,
  Equip = 209,
  Unequip = 210,
  Sell = 211,
};

/// The two texts of the inventory's help button with that tag.
constexpr TextId InventoryHelpTitle(int tag) { return static_cast<TextId>(100 + tag); }
constexpr TextId InventoryHelpBody(int tag) { return static_cast<TextId>(200 + tag); }
