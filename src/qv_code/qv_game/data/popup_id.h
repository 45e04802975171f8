#pragma once

/// The keys of the popup table. A popup whose comment shows "%s" takes that argument.
enum class Popup : int {
  None = -1,

  // Logging in and the cloud copy.
  EnterName = 1,
  LoginNotice = 3,
  UpdateRequired = 6,
  RetryLoginCheck = 11,
  LoadFailed = 12,
  ConfirmLogin = 14,
  ConfirmCloudLoad = 16,
  CloudSaved = 17,

  // The menus.
  NoPotion = 2,
  ConfirmQuit = 4,
  NotEnoughBones = 104,
  LevelGate = 106,  ///< %s: the level that is needed.
  NoToken = 107,
  ClearFirstWorld = 108,  ///< For the challenges and the companion.
  NoChallengeEntries = 200,

  // Skills and stats.
  ConfirmBuySkill = 101,
  ConfirmRaiseSkill = 102,
  ConfirmRaiseStat = 201,  ///< %s: what the next step gives.

  // The inventory.
  LevelTooLowToEquip = 2001,
  ConfirmSell = 2002,  ///< %s: the price.
  CannotSellEquipped = 2003,
  BagFull = 2010,

  // The shop.
  ConfirmPurchase = 5000,
  CannotPay = 5002,
  ConfirmWatchAd = 5004,
  AdFailed = 5005,
};
