#pragma once

/// The keys of the text table that the code asks for, from text_keys.inc.
enum class TextId : int {
#define PUMO_TEXT(name, key) name = key,
#include "qv_code/qv_game/data/text_keys.inc"
#undef PUMO_TEXT
};

/// The two texts of the inventory's help button with that tag.
constexpr TextId InventoryHelpTitle(int tag) { return static_cast<TextId>(100 + tag); }
constexpr TextId InventoryHelpBody(int tag) { return static_cast<TextId>(200 + tag); }
