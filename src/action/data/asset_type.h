#pragma once

/// The kind of a reward, price or currency.
enum class AssetType : int {
  None = -1,
  Bone = 0,
  Ruby = 1,
  SilverToken = 2,
  Potion = 3,
  Skill = 4,
  Puzzle = 5,
  GoldToken = 7,
  Advertisement = 8,
};
