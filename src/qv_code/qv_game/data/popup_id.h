#pragma once

#include <optional>
#include <string_view>

/// The keys of the popup table, each under the name by which the code and the play scripts call it. A popup whose
/// comment shows "%s" takes that argument.
#define PUMO_POPUPS(X)                                                \
  /* Logging in and the cloud copy. */                                \
  X(EnterName, 1)                                                     \
  X(LoginNotice, 3)                                                   \
  X(UpdateRequired, 6)                                                \
  X(RetryLoginCheck, 11)                                              \
  X(LoadFailed, 12)                                                   \
  X(ConfirmLogin, 14)                                                 \
  X(ConfirmCloudLoad, 16)                                             \
  X(CloudSaved, 17)                                                   \
                                                                      \
  /* The menus. */                                                    \
  X(NoPotion, 2)                                                      \
  X(ConfirmQuit, 4)                                                   \
  X(NotEnoughBones, 104)                                              \
  X(LevelGate, 106) /* %s: the level that is needed. */               \
  X(NoToken, 107)                                                     \
  X(ClearFirstWorld, 108) /* For the challenges and the companion. */ \
  X(NoChallengeEntries, 200)                                          \
                                                                      \
  /* Skills and stats. */                                             \
  X(ConfirmBuySkill, 101)                                             \
  X(ConfirmRaiseSkill, 102)                                           \
  X(ConfirmRaiseStat, 201) /* %s: what the next step gives. */        \
                                                                      \
  /* The inventory. */                                                \
  X(LevelTooLowToEquip, 2001)                                         \
  X(ConfirmSell, 2002) /* %s: the price. */                           \
  X(CannotSellEquipped, 2003)                                         \
  X(BagFull, 2010)                                                    \
                                                                      \
  /* The shop. */                                                     \
  X(ConfirmPurchase, 5000)                                            \
  X(CannotPay, 5002)                                                  \
  X(ConfirmWatchAd, 5004)                                             \
  X(AdFailed, 5005)

enum class Popup : int {
  None = -1,
#define PUMO_POPUP_KEY(name, key) name = key,
  PUMO_POPUPS(PUMO_POPUP_KEY)
#undef PUMO_POPUP_KEY
};

/// The popup of that name, as it is spelt in `Popup`.
constexpr std::optional<Popup> PopupNamed(std::string_view name) {
#define PUMO_POPUP_NAMED(popup, key) \
  if (name == #popup) return Popup::popup;
  PUMO_POPUPS(PUMO_POPUP_NAMED)
#undef PUMO_POPUP_NAMED
  return std::nullopt;
}
