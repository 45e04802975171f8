#pragma once

/// The kind of an item, in the item table and lying on a stage's floor alike.
enum class ItemType : int {
  None = -1,

  // Equipment. The value is the slot that it is worn in.
  Glove = 0,
  Cloth = 1,
  Shoe = 2,
  Accessory = 3,

  Bone = 4,
  Ruby = 5,
  SilverToken = 6,
  Potion = 7,
  Clock = 8,  ///< Picked up in a stage, it adds play time.
  GoldToken = 9,
  SilverBone = 10,
  GoldBone = 11,
};

/// The play time that a picked-up clock adds, in seconds. The HUD's notice shows this figure too, rather than a round
/// 10, so that what the player reads is what he gets.
inline constexpr int kClockSeconds = 12;

/// How many bones a dropped item is worth when it is picked up.
constexpr int DroppedBoneValue(ItemType type) {
  switch (type) {
    case ItemType::Bone: return 1;
    case ItemType::SilverBone: return 10;
    case ItemType::GoldBone: return 100;
    default: return 0;
  }
}
