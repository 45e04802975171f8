#pragma once

#include <optional>
#include <string_view>

/// The keys of the popup table, each under the name by which the code and the play scripts call it, from
/// popup_keys.inc.
enum class Popup : int {
  None = -1,
#define PUMO_POPUP(name, key, type, arguments) name = key,
#include "qv_code/qv_game/data/popup_keys.inc"
#undef PUMO_POPUP
};

/// The popup of that name, as it is spelt in `Popup`.
constexpr std::optional<Popup> PopupNamed(std::string_view name) {
#define PUMO_POPUP(popup, key, type, arguments) \
  if (name == #popup) return Popup::popup;
#include "qv_code/qv_game/data/popup_keys.inc"
#undef PUMO_POPUP
  return std::nullopt;
}
