#pragma once

#include "action/data/action_field_kinds.h"
#include "action/data/asset_type.h"
#include "framework/property/field_rules.h"
#include "platform/host/display.h"
#include "qv_code/qv_game/data/all_tables.h"
#include "qv_code/qv_game/data/table_keys.h"

/// Kinds of field that many tables share. A field declared with one is held to it wherever it is, by the reader of the
/// table's source and by `pumo-pack check`:
///
///     table.Add("OpenLevel", &qvDataSkillSlot::OpenLevel, FieldKind::kPlayerLevel);
namespace FieldKind {

/// A level that a player reaches. Any other makes a gate that never opens.
inline constexpr Property::Range kPlayerLevel = Property::Between(1, kMaxPlayerLevel, "a player's level");
/// A kind of reward, price or currency. Which kinds a field takes, the check says with the row.
inline constexpr Property::Range kAssetType = Property::Between(
    static_cast<int>(AssetType::None), static_cast<int>(AssetType::Advertisement), "a kind of asset, or -1 for none");

/// A place on the screen, in the pixels of the design size with y up.
inline constexpr Property::Components kScreenPoint{.x = Property::Between(0, Host::kDesignWidth),
                                                   .y = Property::Between(0, Host::kDesignHeight)};
/// Left, top, right and bottom on the screen.
inline constexpr Property::Components kScreenRect{.x = Property::Between(0, Host::kDesignWidth),
                                                  .y = Property::Between(0, Host::kDesignHeight),
                                                  .z = Property::Between(0, Host::kDesignWidth),
                                                  .w = Property::Between(0, Host::kDesignHeight)};

// Files, by their packaged paths. The sound system plays whatever it is given, so a bark would pass as music: the
// folder tells the kinds of sound apart.
inline constexpr Property::FileKind kMusic{.meaning = "music", .folder = "sound/bgm/", .extensions = ""};
inline constexpr Property::FileKind kMusicOrNone{
    .meaning = "music", .folder = "sound/bgm/", .extensions = "", .optional = true};
/// An effect's row names the file within the effects' folder.
inline constexpr Property::FileKind kSoundEffect{
    .meaning = "a sound effect", .folder = "sound/fx/", .extensions = "", .namesWithinFolder = true};
/// Found in the picture search paths as well; the path may begin with an assign such as "level:".
inline constexpr Property::FileKind kPicture{
    .meaning = "a picture", .folder = "", .extensions = ".png .jpg", .isPicture = true};
inline constexpr Property::FileKind kPictureOrNone{
    .meaning = "a picture", .folder = "", .extensions = ".png .jpg", .isPicture = true, .optional = true};
/// Found as a picture is, and likewise by a path that may begin with an assign.
inline constexpr Property::FileKind kMap{.meaning = "a map", .folder = "", .extensions = ".tmx", .isPicture = true};

// Rows of the game's tables.
inline constexpr Property::NameKind kCharacter{.meaning = "a character", .table = &qvDataCharacterList::ms_Rtti};
inline constexpr Property::NameKind kCharacterOrNone{
    .meaning = "a character", .table = &qvDataCharacterList::ms_Rtti, .none = kNoKey};
/// The check holds it to the monsters among the characters.
inline constexpr Property::NameKind kMonster{.meaning = "a monster, a character that the AI controller drives",
                                             .table = &qvDataCharacterList::ms_Rtti};
inline constexpr Property::NameKind kSkill{.meaning = "a skill", .table = &qvDataSkillList::ms_Rtti};
inline constexpr Property::NameKind kSkillOrNone{
    .meaning = "a skill", .table = &qvDataSkillList::ms_Rtti, .none = kNoKey};
inline constexpr Property::NameKind kItem{.meaning = "an item", .table = &qvDataItemList::ms_Rtti};
inline constexpr Property::NameKind kCutSceneOrNone{
    .meaning = "a page of a cut scene", .table = &qvDataCutSceneList::ms_Rtti, .none = kNoKey};
inline constexpr Property::NameKind kTutorialStepOrNone{.meaning = "a step of the tutorial",
                                                        .table = &qvDataTutorialList::ms_Rtti,
                                                        .none = static_cast<int>(TutorialStep::None)};

// Things that the content check looks up by name, each in its own way (field_checks.cpp).
inline constexpr Property::NameKind kCharacterSprite{.meaning = "a definition of the character sprite list"};
inline constexpr Property::NameKind kLookOrNone{.meaning = "a look of the row's sprite", .optional = true};
inline constexpr Property::NameKind kControllerClass{.meaning = "a class of controller"};
inline constexpr Property::NameKind kProjectileClass{.meaning = "a class of projectile"};
inline constexpr Property::NameKind kSkillClass{.meaning = "a class of skill state"};
inline constexpr Property::NameKind kSceneClass{.meaning = "a class of scene"};
inline constexpr Property::NameKind kLayout{.meaning = "a layout, by the name of its packaged file"};
inline constexpr Property::NameKind kSkillProperty{.meaning = "a property of the class of the row's skill"};
inline constexpr Property::NameKind kSkillPropertyValue{
    .meaning = "a value that the rule of the property that PropName names admits"};
/// Two numbers that a whole number is drawn between. A fraction is cut off.
inline constexpr Property::NameKind kRandomBounds{.meaning = "two whole numbers, the lower first"};
inline constexpr Property::NameKind kSpawnTags{
    .meaning = "spawn tags of the map, with commas; \"?\" is drawn from \"L\" and \"R\""};
inline constexpr Property::NameKind kStageData{
    .meaning = "\"BossIndex=KEY\" of a character in a kill-all stage, the defence key in a defence stage"};
inline constexpr Property::NameKind kTreasure{
    .meaning = "item-set keys with commas; in a defence stage, the item key of the reward"};

/// A text that players read, in every language, each held to its language's script.
inline constexpr Property::InLanguages kCaption{"players read it, in every language"};

}  // namespace FieldKind
