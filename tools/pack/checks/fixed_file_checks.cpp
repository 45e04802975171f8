#include "action/runtime/states/cmp_state_damage.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_game/data/music.h"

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
  const Spot music = content.At({content.ContentFolder() / "music"});
  for (const char* file : Music::kAll) music.RequireFile(file);
  for (const std::string_view name :
       {kFxGetBone, CmpStateDamage::kBounceSound, kFxLevelUp, kFxAchievementComplete, kFxBoxOpen, kFxButtonYes}) {
    content.RequireRow<qvDataFXList>(name);
  }
}

/// The game rewrites paths that hold certain words.
void CheckFileNames(const ContentView& content) {
  for (const std::string& file : content.Files()) {
    const Spot spot = content.At({content.PackagedFolder() / file});
    spot.Require(file.find("onlyname") == file.npos, "the word \"onlyname\" drops the folders from a path");
    spot.Require(!file.starts_with("sprite_opt/") || file.find("sprite/") == file.npos,
                 "the game renames every folder that ends in \"sprite\"");
  }
}

}  // namespace

/// The files that the code asks for by a fixed name.
void CheckFixedFiles(const ContentView& content) {
  CheckPictures(content);
  CheckSounds(content);
  CheckFileNames(content);

  const Spot shaders = content.At({content.ContentFolder() / "shaders"});
  shaders.RequireFile("shader/PositionTextureColor.vsh");
  RequireEach(shaders, "shader/",
              "normal enemy enemy_indestruct indestruct freeze sssprite death red green black shadow", ".fsh");
}

}  // namespace Pack
