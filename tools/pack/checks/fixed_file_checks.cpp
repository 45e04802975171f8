#include "action/runtime/states/cmp_state_damage.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"

namespace Pack {
namespace {

/// Requires `prefix` + name + `suffix` for each of the names, which blanks separate.
void RequireEach(const Spot& spot, const Util::String& prefix, const Util::String& names, const Util::String& suffix) {
  for (const Util::String& name : names.Tokenize(" ")) spot.RequirePicture(prefix + name + suffix);
}

void CheckPictures(const ContentView& content) {
  const Spot spot = content.At({content.ContentFolder() / "pictures"});
  RequireEach(spot, "", "kelvologo base/intro_pumo sprite/etc/shadow7 ui_lobby/lobby_rank_defult_pic", ".png");
  RequireEach(spot, "icon_monster/icon_", "unknown_base question", ".png");
  RequireEach(spot, "ui_ingame_play/", "enemy_bar enemy_bar_bg", ".png");
  RequireEach(spot, "ui_common/btn_save_", "normal on dis", ".png");
  RequireEach(spot, "common_item/icon_card_", "hp attack defense cri move_speed attack_speed cool_time bone_double",
              ".png");
  RequireEach(spot, "sprite_opt/slot/slot_", "token mole alli rhino bat monkey racoon kyle deru pumo", ".png");
  for (int piece = 0; piece < kPuzzlePieceCount; ++piece) {
    spot.RequirePicture(Util::String::StaticFormat("ui_main/main_pumo_img_%02d.png", piece));
  }
  for (const Util::Array<Util::String>& tiles : content.Table<qvDataWorld>().TileImages) {
    for (const Util::String& tile : tiles) spot.RequireFile(tile);
  }
  for (const Rarity rarity : {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Unique}) {
    spot.RequirePicture(qvDataItem::GetCardFrameFileName(rarity) + ".png");
    for (const ItemType type : {ItemType::Glove, ItemType::Cloth, ItemType::Shoe, ItemType::Accessory}) {
      spot.RequirePicture(qvDataItem::GetIconBGFileName(rarity, type) + ".png");
      spot.RequirePicture(qvDataItem::GetCardBGFileName(rarity, type) + ".png");
    }
  }
}

void CheckSounds(const ContentView& content) {
  RequireEach(content.At({content.ContentFolder() / "music"}), "sound/bgm/bgm_",
              "main cutscene boss slot gacha result_success result_fail", ".ogg");
  for (const auto& [name, fx] : content.Table<qvDataFXList>().Rows)
    content.At(*fx, "Path").RequireFile(fx->GetFullPath());
  for (const std::string_view name :
       {kFxGetBone, CmpStateDamage::kBounceSound, kFxLevelUp, kFxAchievementComplete, kFxBoxOpen, kFxButtonYes}) {
    content.RequireRow<qvDataFXList>(name);
  }
}

void CheckLayouts(const ContentView& content) {
  RequireEach(content.At({content.ContentFolder() / "layouts"}), "ccb_data_opt/",
              "common_popup common_popup_item shop common_product common_connecting common_loading ingame_play ingame "
              "ingame_select_reward ingame_result ingame_result_inf ingame_popup_pause common_tutorial main "
              "common_achievement_popup common_achievement_list common_option_popup world select world_popup_enter "
              "common_lv_up_popup common_starlist_popup common_starlist_list challenge common_challenge_list "
              "slotmachine slotmachine_result slotmachine_payouts_popup gacha skill inven common_item_icon stat "
              "common_statslot common_statslot_deru lobby common_rank_list",
              ".ccbi");
}

}  // namespace

/// The files that the code asks for by a fixed name.
void CheckFixedFiles(const ContentView& content) {
  CheckPictures(content);
  CheckSounds(content);
  CheckLayouts(content);

  const Spot shaders = content.At({content.ContentFolder() / "shaders"});
  shaders.RequireFile("shader/PositionTextureColor.vsh");
  RequireEach(shaders, "shader/",
              "normal enemy enemy_indestruct indestruct freeze sssprite death red green black shadow", ".fsh");
}

}  // namespace Pack
