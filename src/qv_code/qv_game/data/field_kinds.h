#pragma once

#include "framework/property/field_rules.h"
#include "qv_code/qv_game/data/table_keys.h"

/// Kinds of field that many tables share. A field declared with one is held to it wherever it is, by the reader of the
/// table's source and by `pumo-pack check`:
///
///     table.Add("OpenLevel", &qvDataSkillSlot::OpenLevel, FieldKind::kPlayerLevel);
namespace FieldKind {

/// A level that a player reaches. Any other makes a gate that never opens.
inline constexpr Property::Range kPlayerLevel = Property::Between(1, kMaxPlayerLevel, "a player's level");

// Files, by their packaged paths. The sound system plays whatever it is given, so a bark would pass as music: the
// folder tells the kinds of sound apart.
inline constexpr Property::FileKind kMusic{.meaning = "music", .folder = "sound/bgm/", .extensions = ""};
/// An effect's row names the file within the effects' folder.
inline constexpr Property::FileKind kSoundEffect{
    .meaning = "a sound effect", .folder = "sound/fx/", .extensions = "", .namesWithinFolder = true};
/// Found in the picture search paths as well; the path may begin with an assign such as "level:".
inline constexpr Property::FileKind kPicture{
    .meaning = "a picture", .folder = "", .extensions = ".png .jpg", .isPicture = true};

}  // namespace FieldKind
