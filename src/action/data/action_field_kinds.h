#pragma once

#include "action/data/action_ids.h"
#include "action/data/attack_info.h"
#include "action/data/data_spell.h"
#include "framework/property/field_rules.h"

/// Kinds of field that the attack and spell tables share with the game's tables. `qv_game/data/field_kinds.h` adds
/// the game's own.
namespace FieldKind {

// Rows of the tables of this layer.
inline constexpr Property::NameKind kAttack{.meaning = "an attack", .table = &tAttackInfoList::ms_Rtti};
inline constexpr Property::NameKind kAttackOrNone{
    .meaning = "an attack", .table = &tAttackInfoList::ms_Rtti, .none = kNoAttack};
inline constexpr Property::NameKind kSpell{.meaning = "a spell", .table = &DataSpellList::ms_Rtti};
inline constexpr Property::NameKind kSpellOrNone{
    .meaning = "a spell", .table = &DataSpellList::ms_Rtti, .none = kNoSpell};

// Things that the content check looks up by name.
/// The sound table belongs to the game, so the check looks its rows up.
inline constexpr Property::NameKind kSoundEffectRow{.meaning = "a sound effect, a key of the table fx"};
inline constexpr Property::NameKind kSoundEffectOrNone{.meaning = "a sound effect, a key of the table fx",
                                                       .optional = true};
/// The projectile table belongs to the game too.
inline constexpr Property::NameKind kProjectile{.meaning = "a projectile, a key of the table proj"};
inline constexpr Property::NameKind kHeardEvent{.meaning = "an event that the game listens for, of GameEvent::kHeard"};
/// The game finds "sprite:PATH" as sprite_opt/PATH.
inline constexpr Property::NameKind kSpritePicture{
    .meaning = "a picture of sprite_opt/, as sprite:PATH, or ./toolres/noimage.jpg to hide the actor"};
inline constexpr Property::NameKind kSpritePictureOrNone{.meaning = "a picture of sprite_opt/, as sprite:PATH",
                                                         .optional = true};
/// The game loads data/sprite/NAME.xml, packaged as data_ntp/sprite/NAME.bin, whatever the folder of the value.
inline constexpr Property::NameKind kSpriteDefinitionFile{
    .meaning = "the file of a sprite definition, of which only the name counts"};
inline constexpr Property::NameKind kSpriteDefinitionName{
    .meaning = "the name by which actors ask for the definition, that of its rig"};
inline constexpr Property::NameKind kEffectAnimationOrNone{
    .meaning = "an animation of the sprite definition \"effect\"", .optional = true};
inline constexpr Property::NameKind kProjectileAnimation{.meaning =
                                                             "an animation of the sprite definition \"projectile\""};
inline constexpr Property::NameKind kSpellEffectOrNone{.meaning = "an effect of effects/pot_effect.xml",
                                                       .optional = true};
/// A skill's row names its state and its icon, in the skill's table and in the fields of the state that it makes.
inline constexpr Property::NameKind kSkillIconOrNone{
    .meaning = "the base name of a skill's two pictures in icon_skill/", .optional = true};
inline constexpr Property::NameKind kStateName{
    .meaning = "the name of a state in a fighter's state machine, which no other of its states has"};

/// What a spell that holds shares of an actor's own stats may give: 0.5 adds half of a stat. A share is a fraction;
/// the spell's status is held to it by the content check, since amounts share the field.
inline constexpr Property::Range kShareOfStat = Property::Between(0, 1, "a share of the actor's own stat");

/// A box of a picture: x, y, width and height in pixels from its top left corner. Four zeros are no box.
inline constexpr Property::Components kPictureBox{.z = Property::AtLeast(0, "the width"),
                                                  .w = Property::AtLeast(0, "the height")};

// Values that no rule fits.
inline constexpr Property::FreeText kUnread{"the game reads it nowhere"};
inline constexpr Property::FreeText kDesignersNote{"it is a note for designers, which the game reads nowhere"};
inline constexpr Property::FreeText kPointOfPicture{"a point that a picture is placed by may lie beyond its edges"};
inline constexpr Property::FreeText kStateAnimation{
    "the checks of the rigs look it up in each fighter that has the state"};

}  // namespace FieldKind
