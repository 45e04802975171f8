/*
 * Holds pictures to fixed sizes by their packaged path. SlotSizeMistake walks the table from the
 * top, and the first pattern that matches decides alone, so a narrow pattern must stand above a
 * wider one that covers it. A path that matches none may have any size.
 */
#include "pack/picture_slots.h"

#include <sstream>

namespace Pack {
namespace {

/// The size, in pixels, of the slot in which the game shows a kind of picture. The layouts and the code place these
/// pictures unscaled, so one of another size overflows its slot or leaves a gap in it. A "*" stands for any text.
struct PictureSlot {
  // Compared with the whole path, not a part of it.
  const char* pattern;
  int width;
  int height;
  // Opens the sentence of the mistake, so it carries its own article.
  const char* kind;
};

// The first that matches counts.
constexpr PictureSlot kSlots[] = {
    {"icon_skill/select.png", 132, 132, "the frame of the chosen skill"},
    {"icon_skill/*", 104, 104, "a skill icon"},
    {"icon_monster/*", 128, 128, "a monster icon"},
    {"portrait/*", 360, 360, "a portrait"},
    {"sprite_opt/slot/slot_*", 115, 115, "a slot machine's symbol"},
    {"icon/*_small.png", 48, 48, "a small icon"},
    {"icon/*", 96, 96, "an icon"},
    {"icon_stat/*", 96, 96, "a stat icon"},
    {"icon_play/*", 88, 88, "a play item's icon"},
    {"icon_achievement/*", 80, 80, "an achievement icon"},
    {"icon_product/*", 180, 160, "a product of the shop"},
    {"icon_item/*", 112, 112, "an item icon"},
    {"common_item/icon_card_*", 40, 40, "a stat symbol of an item card"},
    {"common_item/bg_icon_*", 136, 136, "an item icon's background"},
    {"common_item/bg_empty_*", 136, 136, "an item icon's background"},
    {"common_item/case_card_*", 240, 340, "an item card"},
    {"common_item/bg_card_*", 200, 140, "an item card's picture"},
    {"ui_main/main_pumo_img_*", 180, 180, "a puzzle piece"},
    {"ui_world/card_*", 250, 380, "a world card"},
    {"ui_slot/line_*", 640, 345, "a pay line"},
    {"ui_ingame_play/btn_left*", 116, 116, "a walking button"},
    {"ui_ingame_play/btn_right*", 116, 116, "a walking button"},
    {"ui_ingame_play/btn_attack*", 132, 132, "the attack button"},
    {"ui_ingame_play/btn_evade*", 108, 108, "the evade button"},
    {"ui_common/round_*", 76, 76, "a round button"},
    {"backdrop/*", 1136, 640, "a backdrop"},
    {"cutscene/*", 1136, 640, "a cut scene's set"},
    {"level/world_*/bg_*", 1136, 640, "a stage's background"},
};

bool Matches(std::string_view pattern, std::string_view text) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  const std::string_view rest = pattern.substr(star + 1);
  // The prefix is as long as the star's index, so the search starts right after it. The end of the
  // text is included, since a pattern that ends in a star leaves an empty rest, which matches only
  // there.
  for (size_t at = star; at <= text.size(); ++at) {
    if (Matches(rest, text.substr(at))) return true;
  }
  return false;
}

// A stream writes 104 as "104" and 104.5 as "104.5", where std::to_string would add six decimals.
std::string SizeText(double width, double height) {
  std::ostringstream text;
  text << width << "x" << height;
  return text.str();
}

}  // namespace

std::optional<std::string> SlotSizeMistake(std::string_view packaged, double width, double height) {
  for (const PictureSlot& slot : kSlots) {
    if (!Matches(slot.pattern, packaged)) continue;
    // The comparison is exact: a width of 104.5 is a mistake in a slot of 104.
    if (slot.width == width && slot.height == height) return std::nullopt;
    return std::string(slot.kind) + " is shown at " + SizeText(slot.width, slot.height) + " px, not at " +
           SizeText(width, height);
  }
  return std::nullopt;
}

}  // namespace Pack
