/*
 * Spoils a copy of the game's own content one mistake at a time and demands that the build or its
 * checks name the mistake at the right file and line. Each entry of a long table says what to
 * change and what the report must say; Make() applies it and remembers the changed span, FillIn()
 * puts line numbers into the expected words, and Reports() looks for one error that has both. The
 * parameterised test runs these steps for each entry. The other tests cover unspoilt content,
 * names given by code, and compiled sprites.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

#include "action/data/data_spell.h"
#include "framework/io/fixed_file.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/property_xml.h"
#include "pack/support/pack_fixture.h"
#include "platform/engine/code_name.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/data/level_table.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

/// A mistake made in the game's own content, and the place where the build must name it. A case finds what it changes
/// by what it is, an element or a name, rather than by text around it that the content may change, and takes every
/// line that it expects from the text that it finds.
struct Mistake {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits, as the test framework requires of such names.
  const char* name;
  // Where the text is read from. Unless `copyTo` is set, the file is removed after the change and
  // written again under this name or under `moveTo`.
  const char* file;        ///< Below content/.
  // Plain text, with no special characters. The default, an empty text, is found at the very start
  // and cuts nothing; with an empty `replace` too, the content stays as it is, which suits the
  // cases that only rename or copy a file.
  const char* find = "";   ///< Its first occurrence is changed.
  // Wins over `find` when it is not empty. A dot does not cross a line break in this kind of
  // expression, so patterns that run over several lines use `[\s\S]*?`. The question mark keeps
  // such a run short; a greedy one would go on to the last fitting place in the file.
  const char* match = "";  ///< In place of `find`, a regular expression, whose first match is changed.
  /// What takes its place; with `match`, `$1` and so on are its groups, and `$&` the whole match.
  const char* replace = "";
  /// The file and the text whose line the report names: by default the changed line. A file below src/ is the code's.
  /// In the changed file the text is looked for apart from the change first, and then in it.
  const char* placeFile = "";
  const char* placeText = "";
  /// What the report says. With `match`, `$1` and so on are its groups. `{line of TEXT}` is the line of the first TEXT
  /// in the changed file apart from the change, `{line of TEXT in FILE}` that in another file below content/, and
  /// `{line of the change}` the changed line.
  std::vector<const char*> words = {};
  // The file no longer exists under its old name then. When the report should name the new one,
  // `placeFile` has to give it, as the entries that move a file to "sounds/voices.xml" do.
  const char* moveTo = "";  ///< The file then goes by this name.
  // `placeText` is not used in this case, and the report is matched by the file's name with no
  // line number after it.
  bool atFile = false;      ///< The report names the file alone, for something that it lacks.
  /// When given, what `find` or `match` finds is cut, and `replace` put before the first occurrence of this text.
  const char* before = "";
  // Takes precedence over `moveTo`. The original stays in place, so the pair can clash, as two
  // rigs that make the same picture would.
  const char* copyTo = "";  ///< The changed file is written by this name, beside the file as it was.
  /// A change that comes with the mistake and is made first, such as the row of a monster whose rig is copied.
  const Mistake* with = nullptr;
};

/// A monster of the rig "mule", in its plain look.
const Mistake kMuleRow{
    .name = "AMuleRow",
    .file = "tables/char.xml",
    .find = "</qvDataCharacterList>",
    .replace =
        "  <CharList key=\"1071\"><qvDataCharacter>\n"
        "    <CharName value=\"Mule\"/> <SpriteName value=\"mule\"/>\n"
        "    <CtrlClass value=\"qvCmpAIController\"/>\n"
        "    <IconName value=\"icon_monster/icon_mule.png\"/> <SkillIndexList value_0=\"100\"/>\n"
        "    <Status><DataStatus><MaxHealth value=\"100\"/> <Weight value=\"70\"/></DataStatus></Status>\n"
        "  </qvDataCharacter></CharList>\n"
        "</qvDataCharacterList>"};

// Fields are given in the order in which Mistake declares them, as the language demands. The
// `words` of an entry must all be found in a single report, in any order, so one can leave out the
// parts between them that vary. An example: in "music/town.abc" the loop of 96 beats becomes 64,
// the changed line is the place, and one report there must say both "the tune lasts" and "but its
// loop 26.7 s". A new entry needs nothing else: the test at the end picks it up from this table.
const Mistake kMistakes[] = {
    {.name = "ASceneClassThatSceneListLacks",
     .file = "tables/config.xml",
     .find = "\"qvSceneTestInGame\"",
     .replace = "\"qvSceneLogin\"",
     .placeText = "<SceneList",
     .words = {"lacks the scene class qvSceneTestInGame"}},
    {.name = "AStartSceneThatIsNotTheLogin",
     .file = "tables/config.xml",
     .match = R"re((<StartSceneName value=)"\w+")re",
     .replace = "$1\"qvSceneLobby\"",
     .words = {"StartSceneName: must be the login scene, qvSceneLogin: its splash states sign the player in"}},
    {.name = "ALayoutThatASceneReadsUnderAnotherName",
     .file = "layouts/gacha.xml",
     .find = "",
     .replace = "",
     .placeFile = "src/qv_code/qv_layer/draw/qv_ccb_layer_random.h",
     .placeText = "\"ccb_data/gacha.ccbi\"",
     .words = {"the game reads \"ccb_data/gacha.ccbi\", which no layout of content/layouts makes"},
     .moveTo = "layouts/galery.xml"},
    {.name = "AMonsterAttackThatFallsShortOfItsRange",
     .file = "cast/monsters/mole.rig",
     .find = "hit=401,handN,70,90,16,-10",
     .replace = "hit=401,handN,10,90,-30,-10",
     .placeText = "anim attack1",
     .words = {"\"attack1\" reaches", "must reach 120 px", "skill 100 from 150 px"}},
    {.name = "AnAttackRangeBeyondTheReachOfTheBlow",
     .file = "tables/skill_property.xml",
     .match = R"re((<BaseSkillKey value="200"/> <PropName value="SkillRange"/> <PropValue value=)"\d+")re",
     .replace = "$1\"400\"",
     .words = {"PropValue:", "skill 200 from 400 px", "\"attack1\" reaches", "must reach 370 px"}},
    {.name = "AnAnimNameThatAClassWithStepsPassesOver",
     .file = "tables/skill_property.xml",
     .find = "<!-- Twister Kick -->",
     .replace =
         "<SkillPropertyList><qvDataSkillProperty><BaseSkillKey value=\"12\"/>"
         "<PropName value=\"AnimName\"/><PropValue value=\"skill_kick\"/></qvDataSkillProperty></SkillPropertyList>",
     .words = {"PropName:", "qvCmpSkillNasunkick", "passes over AnimName"}},
    {.name = "ASkillRangeThatItsClassFixes",
     .file = "tables/skill_property.xml",
     .find = "</qvDataSkillPropertyList>",
     .replace =
         "<SkillPropertyList><qvDataSkillProperty><BaseSkillKey value=\"101\"/> <PropName value=\"SkillRange\"/> "
         "<PropValue value=\"450\"/></qvDataSkillProperty></SkillPropertyList>\n</qvDataSkillPropertyList>",
     .words = {"PropValue: qvCmpSkillRangeAI sets SkillRange to ", "itself, so the row does nothing"}},
    {.name = "AMonsterRigThatLacksTheAnimationOfItsSkill",
     .file = "cast/monsters/mole.rig",
     .find = "anim attack1\n",
     .replace = "anim attack9\n",
     .placeFile = "src/qv_code/qv_game/gameplay/skills/melee_skills.cpp",
     .placeText = "{\"attack1\"}",
     .words = {"cast/monsters/mole.rig has no animation \"attack1\", which the skill \"xjCmpSkillBaseAI\" "
               "(qvCmpSkillMeleeAI, tables/skill_base.xml:"}},
    {.name = "AHeroRigThatLacksAStepOfASkillClass",
     .file = "cast/heroes/pumo.rig",
     .find = "anim skill_uppercut_attack\n",
     .replace = "anim skill_uppercut_hit\n",
     .placeFile = "src/qv_code/qv_game/gameplay/skills/melee_skills.cpp",
     .placeText = "\"skill_uppercut_attack\"",
     .words = {"cast/heroes/pumo.rig has no animation \"skill_uppercut_attack\", which the skill \"Uppercut\" "
               "(qvCmpSkillUppercut, tables/skill_base.xml:"}},
    {.name = "SharedRigLinesThatLackWhatABlueprintStatePlays",
     .file = "cast/common/foe.inc",
     .find = "anim pain_grab_up\n",
     .replace = "anim pain_grab_high\n",
     .placeFile = "src/qv_code/qv_game/gameplay/skills/grab_states.cpp",
     .placeText = "\"pain_grab_up\"",
     .words = {"cast/monsters/mole.rig has no animation \"pain_grab_up\", which the state qvCmpStateGrabDmg of the "
               "blueprint \"character\" (blueprints.xml:"}},
    {.name = "AHitThatNamesAnAttackThatTheDamageTableLacks",
     .file = "cast/monsters/mole.rig",
     .find = "hit=401,handN,70,90,16,-10",
     .replace = "hit=409,handN,70,90,16,-10",
     .words = {"tables/damage.xml has no row 409"}},
    {.name = "ASkillRowThatGivesAFighterASecondStateOfAName",
     .file = "tables/skill_base.xml",
     .find = "<SkillClassName value=\"qvCmpSkillNasunkick\"/> <SkillStateName value=\"Twister\"/>",
     .replace = "<SkillClassName value=\"qvCmpSkillNasunkick\"/> <SkillStateName value=\"Uppercut\"/>",
     .words = {"SkillStateName: the character 1 has the skill at tables/skill_base.xml:", "by this name too"}},
    {.name = "AButtonWhoseSelectorNoLayerBinds",
     .file = "layouts/main.xml",
     .find = "on=\"onSceneSkill\"",
     .replace = "on=\"onSceneSkil\"",
     .words = {"selector onSceneSkil is not declared"}},
    {.name = "AMissingWordThatAUseOfASharedTemplatePasses",
     .file = "layouts/ingame_result.xml",
     .find = "title=\"@result.victory\"",
     .replace = "title=\"@result.victroy\"",
     .words = {"there is no word @result.victroy", "(through the template at layouts/shared/theme.xml:"}},
    {.name = "AMissingWordInASharedTemplate",
     .file = "layouts/shared/menu.xml",
     .find = "@reward.complete",
     .replace = "@reward.compleet",
     .words = {"there is no word @reward.compleet", "(in the template used at layouts/"}},
    {.name = "AMapValueThatTheMapReaderCannotRead",
     .file = "maps/world_town/stage_103.tmx",
     .find = "tintcolor=\"#ffd6c4\"",
     .replace = "tintcolor=\"#ffd6c\"",
     .words = {"tintcolor=\"#ffd6c\" must be a colour"}},
    {.name = "ANumberThatTheMapReaderCannotRead",
     .file = "maps/world_park/stage_205.tmx",
     .find = "offsety=\"8\"",
     .replace = "offsety=\"8px\"",
     .words = {"offsety=\"8px\" must be a number"}},
    {.name = "AParticlePictureThatIsNotPackaged",
     .file = "effects/pot_effect.xml",
     .find = "particle/gold_star.png",
     .replace = "particle/gold_stra.png",
     .words = {"particle/gold_stra.png"}},
    {.name = "AnEffectPictureThatIsNotPackaged",
     .file = "effects/effect2.xml",
     .find = "ui_common/rays.png",
     .replace = "ui_common/rayz.png",
     .words = {"ui_common/rayz.png"}},
    {.name = "APlatformLayerThatIsDrawn",
     .file = "maps/world_town/stage_101.tmx",
     .match = R"re((name="layer_platform"[^>]*) visible="0")re",
     .replace = "$1",
     .words = {"must be hidden with visible=\"0\""}},
    {.name = "APlatformLayerShownInAParkStage",
     .file = "maps/world_park/stage_205.tmx",
     .match = R"re((name="layer_platform"[^>]* visible=)"0")re",
     .replace = "$1\"true\"",
     .words = {"must be hidden with visible=\"0\""}},
    {.name = "AClassThatNoStyleSelects",
     .file = "pictures/ui_ingame_play/hud.sheet.svg",
     .find = "<use href=\"#pad-up\" class=\"navy-light\"/>",
     .replace = "<use href=\"#pad-up\" class=\"navy-lite\"/>",
     .words = {"selects the class \"navy-lite\""}},
    {.name = "AClassThatNoStyleSelectsInSharedArt",
     .file = "art/town.svg",
     .find = "class=\"peach-shade\"",
     .replace = "class=\"peach-shadow\"",
     .words = {"selects the class \"peach-shadow\""}},
    {.name = "ASkillIconOfAnotherSizeThanItsSlot",
     .file = "pictures/skills.sheet.svg",
     .match = R"re((data-file="icon_skill/mitt_on"[^>]*) width="104" height="104")re",
     .replace = "$1 width=\"140\" height=\"140\"",
     .words = {"a skill icon is shown at 104x104 px, not at 140x140"}},
    {.name = "AMonsterIconOfAnotherSizeThanItsSlot",
     .file = "cast/monsters/mole.rig",
     .find = "still icon_monster/icon_mole*.png 128x128",
     .replace = "still icon_monster/icon_mole*.png 120x128",
     .words = {"a monster icon is shown at 128x128 px, not at 120x128"}},
    {.name = "APictureThatCodeNamesAndNoSheetMakes",
     .file = "pictures/ui_ingame_play/hud.sheet.svg",
     .find = "data-file=\"enemy_bar_bg\"",
     .replace = "data-file=\"enemy_bar_back\"",
     .placeFile = "src/qv_code/qv_layer/ingame/enemy_health_bars.cpp",
     .placeText = "\"ui_ingame_play/enemy_bar_bg.png\"",
     .words = {"no source makes the file \"ui_ingame_play/enemy_bar_bg.png\""}},
    {.name = "APictureOfAFamilyThatCodeNamesByAPattern",
     .file = "pictures/icons.sheet.svg",
     .find = "data-file=\"icon_achievement/spins\"",
     .replace = "data-file=\"icon_achievement/spin\"",
     .placeFile = "src/qv_code/qv_layer/main/qv_achievement.cpp",
     .placeText = "\"icon_achievement/%s.png\"",
     .words = {"no source makes the file \"icon_achievement/spins.png\""}},
    {.name = "MusicThatCodeNamesAndNoSourceMakes",
     .file = "music/slot.abc",
     .find = "",
     .replace = "",
     .placeFile = "src/qv_code/qv_game/data/music.h",
     .placeText = "\"sound/bgm/bgm_slot.ogg\"",
     .words = {"no source makes the file \"sound/bgm/bgm_slot.ogg\""},
     .moveTo = "music/slots.abc"},
    {.name = "APopupThatCodeOpensAndThePopupTableLacks",
     .file = "tables/popup.xml",
     .find = "<PopupList key=\"104\">",
     .replace = "<PopupList key=\"1040\">",
     .placeFile = "src/qv_code/qv_game/data/popup_keys.inc",
     .placeText = "PUMO_POPUP(NotEnoughBones,",
     .words = {"tables/popup.xml has no row 104"}},
    {.name = "APopupOfAnotherTypeThanTheCodeExpects",
     .file = "tables/popup.xml",
     .match = R"re(<Type value="0"/>(\s*<Message value_0="You don’t have enough bones\."))re",
     .replace = "<Type value=\"1\"/>$1",
     .words = {"Type: must be 0 for Popup::NotEnoughBones (104) at ", "popup_keys.inc:"}},
    {.name = "APopupTextThatTakesOtherArgumentsThanItsEntry",
     .file = "tables/popup.xml",
     .find = "value_0=\"Sell this item for %s bones?\"",
     .replace = "value_0=\"Sell this item for bones?\"",
     .placeFile = "src/qv_code/qv_game/data/popup_keys.inc",
     .placeText = "PUMO_POPUP(ConfirmSell,",
     .words = {"Popup::ConfirmSell (2002): in its row at tables/popup.xml:{line of the change}, Message "
               "\"Sell this item for bones?\" must hold 1 \"%s\""}},
    {.name = "AProductThatCodePricesAndTheProductTableLacks",
     .file = "tables/product.xml",
     .find = "<ProductList key=\"401\">",
     .replace = "<ProductList key=\"409\">",
     .placeFile = "src/qv_code/qv_game/data/table_keys.h",
     .placeText = "kTokenPackProduct{",
     .words = {"tables/product.xml has no row 401"}},
    {.name = "AnAnimationEventThatNoCodeListensFor",
     .file = "cast/monsters/mole.rig",
     .find = "event=enemy_attack",
     .replace = "event=enemy_atack",
     .words = {"\"event=enemy_atack\" is no event that the game listens for", "enemy_attack"}},
    {.name = "AnEventOfAnotherRigThatNoCodeListensFor",
     .file = "cast/heroes/pumo.rig",
     .find = "event=time_delay_start",
     .replace = "event=time_delay",
     .words = {"\"event=time_delay\" is no event that the game listens for"}},
    {.name = "ARigSoundThatTheEffectTableLacks",
     .file = "cast/monsters/mole.rig",
     .find = "sound=fx_claw",
     .replace = "sound=fx_claws",
     .words = {"tables/fx.xml has no row \"fx_claws\""}},
    {.name = "ARigShotThatTheProjectileTableLacks",
     .file = "cast/monsters/monkey.rig",
     .find = "shoot=proj_banana",
     .replace = "shoot=proj_bananna",
     .words = {"tables/proj.xml has no row \"proj_bananna\""}},
    {.name = "ASoundThatTheEffectTableLacksInSharedRigLines",
     .file = "cast/common/boss.inc",
     .find = "sound=fx_roar",
     .replace = "sound=fx_raor",
     .words = {"tables/fx.xml has no row \"fx_raor\""}},
    {.name = "ARigPartThatTheArtLacks",
     .file = "cast/monsters/mole.rig",
     .find = "mouth:grit",
     .replace = "mouth:grin",
     .words = {"the art has neither \"teeth-grin\" nor \"grin\""}},
    {.name = "ALookOfAnotherRigThatWearsAPartThatTheArtLacks",
     .file = "cast/monsters/raccoon.rig",
     .find = "hat:sailor",
     .replace = "hat:sailer",
     .words = {"the art has neither \"hat-sailer\" nor \"sailer\""}},
    // What a bone draws at rest, what the art holds, and what nothing draws.
    {.name = "APartOfABoneRenamedInTheArt",
     .file = "cast/monsters/mole.svg",
     .find = "id=\"head\"",
     .replace = "id=\"hed\"",
     .placeFile = "cast/monsters/mole.rig",
     .placeText = "bone head",
     .words = {"the bone head draws \"head\", which the art of mole lacks", "says \"without head\""}},
    {.name = "APartOfABoneTakenAwayFromTheArt",
     .file = "cast/monsters/mole.svg",
     .find = "<path id=\"tail\"",
     .replace = "<path",
     .placeFile = "cast/monsters/mole.rig",
     .placeText = "bone tail",
     .words = {"the bone tail draws \"tail\", which the art of mole lacks"}},
    {.name = "APartThatNothingDraws",
     .file = "cast/monsters/mole.svg",
     .find = "id=\"head\"",
     .replace = "id=\"hed\"",
     .words = {"\"hed\" is a part that nothing draws: no bone, key, look, pose or still of mole asks for it",
               "is it the \"head\" that mole.rig:{line of bone head in cast/monsters/mole.rig} asks for?"}},
    {.name = "APartOfSharedArtThatNoRigDraws",
     .file = "cast/common/face.svg",
     .find = "id=\"bright\"",
     .replace = "id=\"brigth\"",
     .words = {"\"brigth\" is a part that nothing draws", "of a rig that reads this file",
               "is it the \"bright\" that"}},
    {.name = "APartThatARigGoesWithoutAndItsArtHas",
     .file = "cast/monsters/mole.rig",
     .match = R"re(without( \w+)+)re",
     .replace = "$& hat",
     .words = {"the art of mole has \"hat\", which the rig goes without"}},
    {.name = "APartThatARigGoesWithoutAndNoBoneDraws",
     .file = "cast/monsters/mole.rig",
     .match = R"re(without( \w+)+)re",
     .replace = "$& tial",
     .words = {"no bone of mole draws \"tial\" at rest"}},
    {.name = "AnIncludeOfAnotherMonstersRig",
     .file = "cast/monsters/raccoon.rig",
     .find = "include ../common/foe.inc\n",
     .replace = "include ../common/foe.inc\ninclude mole.rig\n",
     .words = {"is made by both mole and raccoon: this include of another rig makes its stills a second time"}},
    {.name = "AMisspeltLookOfARig",
     .file = "cast/monsters/mole.rig",
     .find = "look port",
     .replace = "look prot",
     .words = {"no character wears the look \"prot\"", "asks for \"port\", which the rig lacks"}},
    {.name = "AMisspeltLookOfAnotherRig",
     .file = "cast/monsters/raccoon.rig",
     .find = "look park",
     .replace = "look prak",
     .words = {"no character wears the look \"prak\""}},
    {.name = "ACharacterWhoseLookItsRigLacks",
     .file = "tables/char.xml",
     .match = R"re((<SpriteName value="mole"/> <CharType value=)"[^"]*")re",
     .replace = "$1\"sea\"",
     .words = {"CharType: the rig has no such look"}},
    {.name = "ARigArtFileThatIsMissing",
     .file = "cast/monsters/bat.rig",
     .find = "art bat.svg",
     .replace = "art bats.svg",
     .words = {"\"bats.svg\" is no file"}},
    {.name = "ALoopThatDisagreesWithItsTune",
     .file = "music/town.abc",
     .find = "N:loop 96 beats",
     .replace = "N:loop 64 beats",
     .words = {"the tune lasts", "but its loop 26.7 s"}},
    {.name = "ALoopThatDisagreesWithAnotherTune",
     .file = "music/park.abc",
     .find = "N:loop 96 beats",
     .replace = "N:loop 80 beats",
     .words = {"the tune lasts", "but its loop"}},
    {.name = "ALoopLongerThanItsTune",
     .file = "music/town.abc",
     .find = "N:loop 96 beats",
     .replace = "N:loop 128 beats",
     .words = {"the tune lasts ", " s, but its loop "}},
    {.name = "AKeyThatIsNoKey",
     .file = "music/town.abc",
     .match = R"re(\nK:\w+\n)re",
     .replace = "\nK:H\n",
     .words = {"K:H must be one of: C G D"}},
    {.name = "AVoiceThatStartsAfterAnEffectEnds",
     .file = "sounds/effects.xml",
     .find = "<voice at=\"0.06\">",
     .replace = "<voice at=\"60\">",
     .words = {"at=\"60\" must be a number from 0 to 5 (seconds from the start of the sound"}},
    {.name = "AVoiceInAnotherEffectFileThatStartsAfterTheEffectEnds",
     .file = "sounds/effects.xml",
     .find = "<voice at=\"0.06\">synth 0.06 whitenoise",
     .replace = "<voice at=\"6\">synth 0.06 whitenoise",
     .placeFile = "sounds/voices.xml",
     .words = {"at=\"6\" must be a number from 0 to 5"},
     .moveTo = "sounds/voices.xml"},
    {.name = "ASynthesisedEffectThatLastsTooLong",
     .file = "sounds/effects.xml",
     .find = "<voice at=\"0.06\">",
     .replace = "<voice at=\"4.9\">",
     .placeText = "<sound name=\"swing_heavy\"",
     .words = {" s, but an effect lasts 5.0 s at most"}},
    {.name = "AnEffectTuneThatLastsTooLong",
     .file = "sounds/ui_box_open.abc",
     .match = R"re(Q:1/4=\d+)re",
     .replace = "Q:1/4=20",
     .words = {" s, but an effect lasts 5.0 s at most"},
     .atFile = true},
    {.name = "AFragmentShaderThatDoesNotCompile",
     .file = "shaders/red.fsh",
     .find = "* v_color;",
     .replace = "* v_color",
     .placeText = "gl_FragColor",
     .words = {"syntax error"}},
    {.name = "AVaryingThatTheVertexShaderDoesNotWrite",
     .file = "shaders/red.fsh",
     .match = R"re((varying \w+ )v_color;([\s\S]*)v_color;)re",
     .replace = "$1v_colour;$2v_colour;",
     .words = {"does not link with PositionTextureColor.vsh: ", "v_colour"}},
    {.name = "AVertexShaderThatDoesNotCompile",
     .file = "shaders/PositionTextureColor.vsh",
     .find = "v_color = a_color;",
     .replace = "v_color = a_colour;",
     .words = {"a_colour"}},
    {.name = "ARigColourThatThePaletteLacks",
     .file = "cast/monsters/bat.rig",
     .find = "look port fur=navy",
     .replace = "look port fur=nvy",
     .words = {"\"nvy\" is no colour of the palette or of the rig"}},
    {.name = "ARigsOwnColourThatThePaletteLacks",
     .file = "cast/monsters/alligator.rig",
     .match = R"re((\ncolours [^\n]*?spikes=)\w+)re",
     .replace = "$1ornage",
     .words = {"\"ornage\" is no colour of the palette or of the rig"}},
    {.name = "ALimbColourThatThePaletteLacks",
     .file = "cast/monsters/raccoon.rig",
     .match = R"re((\nlimb \w+ [^\n]*?colour=)\w+)re",
     .replace = "$1maks",
     .words = {"\"maks\" is no colour of the palette or of the rig"}},
    {.name = "AStillThatAnotherRigMakesToo",
     .file = "cast/monsters/bat.rig",
     .find = "still icon_monster/icon_bat*.png",
     .replace = "still icon_monster/icon_mole*.png",
     .words = {"\"icon_monster/icon_mole.png\" is made by both bat and mole"}},
    {.name = "AStillThatAnotherRigMakesTooAtTheOtherRigsLine",
     .file = "cast/monsters/bat.rig",
     .find = "still icon_monster/icon_bat*.png",
     .replace = "still icon_monster/icon_mole*.png",
     .placeFile = "cast/monsters/mole.rig",
     .placeText = "still icon_monster/icon_mole*.png",
     .words = {"\"icon_monster/icon_mole.png\" is made by both bat and mole"}},
    {.name = "ASkillCooldownBelowZero",
     .file = "tables/skill_property.xml",
     .match = R"re((<BaseSkillKey value="11"/> <PropName value="CoolTime"/> <PropValue value=)"(\d+)")re",
     .replace = "$1\"-$2\"",
     .words = {"PropValue: is no value of CoolTime", "\"-$2\" must be at least 0"}},
    {.name = "AProjectileLifeTimeBelowZero",
     .file = "tables/proj.xml",
     .match = R"re(<LifeTime value="([\d.]+)"/>)re",
     .replace = "<LifeTime value=\"-$1\"/>",
     .words = {"<LifeTime>: value=\"-$1\" must be above 0"}},
    {.name = "APopupTextThatLacksItsArgumentInOneLanguage",
     .file = "tables/popup.xml",
     .find = "value_4=\"Se abre en el nivel %s.\"",
     .replace = "value_4=\"Se abre en el nivel.\"",
     .words = {"Message: \"Se abre en el nivel.\" must hold 1 \"%s\""}},
    {.name = "APopupTextWithAnotherFormatInOneLanguage",
     .file = "tables/popup.xml",
     .find = "value_7=\"%s\\nDiese Verbesserung kaufen?\"",
     .replace = "value_7=\"%d\\nDiese Verbesserung kaufen?\"",
     .words = {"Message: \"%d\\nDiese Verbesserung kaufen?\" must hold 1 \"%s\" and no other format"}},
    {.name = "AStringThatIsEmptyInOneLanguage",
     .file = "tables/string.xml",
     .find = "value_7=\"Eine Belohnung für dich!\"",
     .replace = "value_7=\"\"",
     .words = {"Text: the text is missing in de"}},
    {.name = "AnOfferThatABuyBackOutweighs",
     .file = "tables/product.xml",
     .find = "<PayType value=\"0\"/> <Price value=\"600\"/>",
     .replace = "<PayType value=\"0\"/> <Price value=\"250\"/>",
     .words = {"Price: 250 bones buy 5 rubies, which offer 102 turns back into 375 bones",
               "no offer may buy back more than it cost"}},
    {.name = "AStageClockThatEndsBeforeItsRankTimes",
     .file = "tables/world.xml",
     .find = "<LimitedTime value=\"180\"/> <ClearTimeRank value_0=\"60\" value_1=\"90\"/>",
     .replace = "<LimitedTime value=\"80\"/> <ClearTimeRank value_0=\"60\" value_1=\"90\"/>",
     .words = {"LimitedTime: the clock must outlast the rank times, the slowest of which is 90 s"}},
    {.name = "ASkillForSaleAtALevelThatNoPlayerReaches",
     .file = "tables/skill_slot.xml",
     .match = R"re((<SkillIndex value="14"/> <OpenLevel value=)"\d+")re",
     .replace = "$1\"61\"",
     .words = {"<OpenLevel>: value=\"61\" must be from 1 to 22 (a player's level)"}},
    {.name = "APlayItemForALevelThatNoPlayerReaches",
     .file = "tables/play_spell.xml",
     .match = R"re(<ReleaseLevel value="\d+"/>)re",
     .replace = "<ReleaseLevel value=\"0\"/>",
     .words = {"<ReleaseLevel>: value=\"0\" must be from 1 to 22 (a player's level)"}},
    {.name = "AStageThatPlaysASoundEffectAsItsMusic",
     .file = "tables/world.xml",
     .match = R"re(<BGMFile value="[^"]*"/>)re",
     .replace = "<BGMFile value=\"sound/fx/fx_bark.ogg\"/>",
     .words = {"<BGMFile>: value=\"sound/fx/fx_bark.ogg\" must name music, a file in sound/bgm/"}},
    {.name = "ACharacterIconThatIsNoPicture",
     .file = "tables/char.xml",
     .find = "<IconName value=\"icon_monster/icon_deru.png\"/>",
     .replace = "<IconName value=\"sound/bgm/bgm_boss.ogg\"/>",
     .words = {"<IconName>: value=\"sound/bgm/bgm_boss.ogg\" must name a picture"}},
    {.name = "ACutSceneMusicThatNoSourceMakes",
     .file = "tables/cutscene.xml",
     .find = "<FileName value=\"ccb_data/story/intro_kyle.ccbi\"/>",
     .replace = "<FileName value=\"ccb_data/story/intro_kyle.ccbi\"/> <BGM value=\"sound/bgm/bgm_kyle.ogg\"/>",
     .words = {"BGM: no source makes the file \"sound/bgm/bgm_kyle.ogg\""}},
    {.name = "AnAchievementForALevelThatNoPlayerReaches",
     .file = "tables/achievement.xml",
     .match = R"re((<CompleteType value="3"/>[^\n]*<CompleteArg value=)"(\d+,\d+),\d+")re",
     .replace = "$1\"$2,29\"",
     .words = {"CompleteArg: the target 29 must be from 1 to 22 (a player's level)"}},
    {.name = "ATimelineThatNothingPlays",
     .file = "layouts/ingame_result.xml",
     .find = "<timeline name=\"play_fail\">",
     .replace = "<timeline name=\"play_fial\">",
     .words = {"play_fial: nothing plays it"}},
    {.name = "AWidgetsTimelineThatNothingPlays",
     .file = "layouts/common_guide_arrow.xml",
     .find = "<timeline name=\"play_flipx\">",
     .replace = "<timeline name=\"play_flip\">",
     .words = {"play_flip: nothing plays it"}},
    {.name = "ATranslatedLabelWithoutABox",
     .file = "layouts/main.xml",
     .match = R"re((text="@main.challenges"[^>]*) box="[^"]*")re",
     .replace = "$1",
     .words = {"a label that shows a word needs a box"}},
    {.name = "ATranslatedLabelOfATemplateWithoutABox",
     .file = "layouts/stat.xml",
     .match = R"re((text="@hero.\{who\}"[^>]*) box="[^"]*")re",
     .replace = "$1",
     .placeText = "<character-tab member=\"btnPumo\"",
     .words = {"a label that shows a word needs a box", "(through the template at layouts/stat.xml:"}},
    {.name = "AWordKeyThatComesAgain",
     .file = "layouts/words/main.xml",
     .match = R"re(<word key="adventure"[^>]*/>)re",
     .replace = "$&\n  <word key=\"adventure\" en=\"Adventures\" ko=\"모험\" "
                "ja=\"ぼうけん\" zh=\"冒险\" es=\"Aventura\" pt=\"Aventura\" ru=\"Приключение\" de=\"Abenteuer\" "
                "fr=\"Aventure\" ar=\"المغامرة\"/>",
     .placeText = "en=\"Adventures\"",
     .words = {"the key \"adventure\" comes again"}},
    {.name = "AWordKeyThatComesAgainInAnotherCatalogue",
     .file = "layouts/words/common.xml",
     .find = "<word key=\"no\"",
     .replace =
         "<word key=\"yes\" en=\"Sure\" ko=\"예\" ja=\"はい\" zh=\"是\" es=\"Sí\" pt=\"Sim\" ru=\"Да\" de=\"Ja\" "
         "fr=\"Oui\" ar=\"نعم\"/>\n  <word key=\"no\"",
     .placeText = "en=\"Sure\"",
     .words = {"the key \"yes\" comes again"}},
    {.name = "AButtonThatNamesASelectorThatItsOwnerLacks",
     .file = "layouts/select.xml",
     .match = R"re(<button style="back" on="owner.onBack"[^>]*/>)re",
     .replace = "$& <button size=\"40,40\" on=\"owner.onNothing\" at=\"56, 420\"/>",
     .words = {"selector onNothing is not declared by the layer of any scene that shows the file"}},
    {.name = "AMisspeltSelectorOfTheOwner",
     .file = "layouts/ingame_play.xml",
     .find = "on=\"owner.onPause\"",
     .replace = "on=\"owner.onPuase\"",
     .words = {"selector onPuase is not declared by the layer of any scene that shows the file"}},
    {.name = "AMisspeltLanguage",
     .file = "layouts/words/result.xml",
     .find = " de=\"",
     .replace = " ge=\"",
     .words = {"\"ge\" is no language"}},
    {.name = "AMisspeltLanguageInAnotherCatalogue",
     .file = "layouts/words/common.xml",
     .find = " fr=\"OK\"",
     .replace = " fn=\"OK\"",
     .words = {"\"fn\" is no language"}},
    {.name = "ATimelineShorterThanItsKeys",
     .file = "layouts/ingame_treasure_box.xml",
     .match = R"re((<timeline name="box_01" length=)"[^"]*")re",
     .replace = "$1\"0.28\"",
     .words = {"\"box_01\" lasts 0.28 s, but its keys run to 1 s"}},
    {.name = "AScreensTimelineShorterThanItsKeys",
     .file = "layouts/main.xml",
     .match = R"re((<timeline name="puzzle_fx" length=)"[^"]*")re",
     .replace = "$1\"0.24\"",
     .words = {"\"puzzle_fx\" lasts 0.24 s, but its keys run to 2.4 s"}},
    {.name = "ATranslationTooLongForItsBox",
     .file = "layouts/words/shop.xml",
     .find = "de=\"Marken\"",
     .replace = "de=\"Wertmarken für den Glücksspielautomaten\"",
     .words = {"the German \"Wertmarken für den Glücksspielautomaten\" does not fit",
               "layouts/shop.xml:{line of text=\"@shop.{item}\" in layouts/shop.xml}"}},
    {.name = "ATranslationTooLongForABoxOfAnotherScreen",
     .file = "layouts/words/main.xml",
     .find = "de=\"Abenteuer\"",
     .replace = "de=\"Abenteuer in allen vier Welten der großen Stadt\"",
     .words = {"the German \"Abenteuer in allen vier Welten der großen Stadt\" does not fit",
               "layouts/main.xml:{line of text=\"@main.adventure\" in layouts/main.xml}"}},
    {.name = "AWordKeyWithABlank",
     .file = "layouts/words/shop.xml",
     .find = "key=\"ruby\"",
     .replace = "key=\"ruby \"",
     .words = {"the key \"ruby \" is no plain name"}},
    {.name = "AWordKeyWithABlankInside",
     .file = "layouts/words/world.xml",
     .find = "key=\"best_time\"",
     .replace = "key=\"best time\"",
     .words = {"the key \"best time\" is no plain name"}},
    {.name = "AMisspeltSelectorOfTheOwnerInAnIncludedFile",
     .file = "layouts/select_stage.xml",
     .find = "on=\"owner.onSelectStage\"",
     .replace = "on=\"owner.onSelectStag\"",
     .words = {"selector onSelectStag is not declared by the layer of any scene that shows the file"}},
    {.name = "AMapScriptEventThatNoCodeListensFor",
     .file = "maps/world_town/tutorial.tmx",
     .find = "occur_event?complete_move",
     .replace = "occur_event?complete_mvoe",
     .words = {"\"complete_mvoe\" is no event that the game listens for"}},
    {.name = "AStageBeyondItsWorldsTen",
     .file = "tables/world.xml",
     .find = "<StageList key=\"109\">",
     .replace = "<StageList key=\"110\">",
     .words = {"the key 110 lies beyond the 10 stages of world 0, which are 100 to 109"}},
    {.name = "ACharacterWithoutHealthNamedInItsStatus",
     .file = "tables/char.xml",
     .match = R"re(<MaxHealth value="\d+"/>)re",
     .replace = "<MaxHealth value=\"0\"/>",
     .words = {"Status.MaxHealth: must be at least 1"}},
    // Layouts and word catalogues: each value through its declaration, at its own line.
    {.name = "ACloseButtonOffTheScreen",
     .file = "layouts/inven.xml",
     .match = R"re((<button style="close"[^>]* at=)"\d+, *(\d+)")re",
     .replace = "$1\"1906,$2\"",
     .words = {"at=\"1906,$2\" places it at 1906, $2, off the screen of 1136 x 640"}},
    {.name = "ABackButtonAboveTheScreen",
     .file = "layouts/select.xml",
     .match = R"re((on="owner.onBack"[^>]* at=)"(\d+), *\d+")re",
     .replace = "$1\"$2, 700\"",
     .words = {"places it at $2, 700, off the screen"}},
    {.name = "AMemberThatComesAgain",
     .file = "layouts/common_popup.xml",
     .find = "member=\"btnNo\"",
     .replace = "member=\"btnYes\"",
     .placeText = "member=\"btnYes\"",
     .words = {"the member \"btnYes\" comes again", "layouts/common_popup.xml:{line of the change}"}},
    {.name = "AMemberThatComesAgainThroughATemplate",
     .file = "layouts/stat.xml",
     .find = "member=\"btnPumo\"",
     .replace = "member=\"btnZizi\"",
     .placeText = "member=\"btnZizi\"",
     .words = {"the member \"btnZizi\" comes again", "layouts/stat.xml:{line of the change}"}},
    {.name = "WorldButtonsWhoseTagsAreOneOff",
     .file = "layouts/world.xml",
     .find = "on=\"onEnterWorld\" tag=\"{i}\"",
     .replace = "on=\"onEnterWorld\" tag=\"{i + 1}\"",
     .words = {"onEnterWorld: its buttons must have the tags 0 1 2 3"}},
    {.name = "AnOpacityBeyondWhole",
     .file = "layouts/challenge.xml",
     .find = "opacity=\"0.35\"",
     .replace = "opacity=\"35\"",
     .words = {"opacity=\"35\" must be a number from 0 to 1"}},
    {.name = "AFontOfNoSize",
     .file = "layouts/common_popup.xml",
     .find = "style=\"red\" on=\"onNo\"",
     .replace = "style=\"red\" font=\"0\" on=\"onNo\"",
     .words = {"font=\"0\" must be a number from 1 to 200"}},
    {.name = "ATrackKeyBeyondItsRule",
     .file = "layouts/main.xml",
     .find = "opacity=\"0: 0;",
     .replace = "opacity=\"0: -1;",
     .words = {"must be a number from 0 to 1"}},
    {.name = "AParticleRateBelowNothing",
     .file = "layouts/main.xml",
     .find = "rate=\"1.2\"",
     .replace = "rate=\"-1.2\"",
     .words = {"rate=\"-1.2\" must be a number from 0 to 2000"}},
    {.name = "AnEmptyLanguage",
     .file = "layouts/words/world.xml",
     .find = "fr=\"Port Salé\"",
     .replace = "fr=\"\"",
     .words = {"the word \"port\" lacks fr"}},
    {.name = "AnEmptyLanguageInAnotherCatalogue",
     .file = "layouts/words/arcade.xml",
     .find = "fr=\"Lignes\"",
     .replace = "fr=\"\"",
     .words = {"lacks fr"}},
    // Rigs: each value of a key, a bone or a line through its declaration, at the line that writes it.
    {.name = "AHitWithItsSizeAndShiftSwapped",
     .file = "cast/monsters/mole.rig",
     .find = "hit=401,handN,70,90,16,-10",
     .replace = "hit=401,handN,16,-10,70,90",
     .words = {"\"hit=401,handN,16,-10,70,90\" W,H must be a number from 1 to 4096"}},
    {.name = "AHitOfNoWidthInAnotherRig",
     .file = "cast/monsters/bat.rig",
     .match = R"re(hit=431,(\w+),\d+,)re",
     .replace = "hit=431,$1,0,",
     .words = {"W,H must be a number from 1 to 4096"}},
    {.name = "AFlashBeyondWhole",
     .file = "cast/common/foe.inc",
     .find = "flash=0.85",
     .replace = "flash=85",
     .words = {"\"flash=85\" flash must be a number from 0 to 1"}},
    {.name = "ABodyBoxTurnedInsideOut",
     .file = "cast/heroes/pumo.rig",
     .match = R"re(box=(-?\d+),(-?\d+),(-?\d+),(-?\d+))re",
     .replace = "box=$3,$2,$1,$4",
     .words = {"must have its left before its right"}},
    {.name = "AFlagOfAnAnimationGivenAValue",
     .file = "cast/monsters/bat.rig",
     .find = "anim idle loop",
     .replace = "anim idle loop=2",
     .words = {"\"loop=2\" takes no value"}},
    {.name = "AWordThatNoDeclarationOfABoneTakes",
     .file = "cast/monsters/mole.rig",
     .match = R"re((\nbone body [^\n]*?)solid=)re",
     .replace = "$1sloid=",
     .words = {"\"sloid=", "is nothing that a bone has"}},
    // A move that the game cannot make, at the key that writes it.
    {.name = "ADashBackwards",
     .file = "cast/monsters/mole.rig",
     .match = R"re( dash=(\d+),(\d+))re",
     .replace = " dash=-$1,$2",
     .words = {"\"attack1\" of mole can only glide backwards, not dash"}},
    // Maps and tile sets.
    {.name = "ATriggerWithoutItsWidth",
     .file = "maps/world_town/tutorial.tmx",
     .match = R"re((name="trigger"[^>]*) width="\d+")re",
     .replace = "$1",
     .words = {"a \"trigger\" needs a width, a number at least 1 (pixels)"}},
    {.name = "ASpawnPointFlipThatIsNoFlag",
     .file = "maps/world_factory/challenge_5.tmx",
     .find = "<property name=\"flip_x\" value=\"false\"/>",
     .replace = "<property name=\"flip_x\" value=\"left\"/>",
     .words = {"flip_x=\"left\" must be 0 or 1"}},
    {.name = "AnEndlessSpawnPointWhoseTypeIsNoNumber",
     .file = "maps/world_park/endless_0.tmx",
     .find = "name=\"spawn_point\" type=\"1\"",
     .replace = "name=\"spawn_point\" type=\"first\"",
     .words = {"type=\"first\" must be a whole number at least 0", "for a \"spawn_point\""}},
    {.name = "ATileIdGivenTwice",
     .file = "maps/world_town/town.tsx",
     .find = "<tile id=\"5\">",
     .replace = "<tile id=\"4\">",
     .words = {"tile id 4 is given at line {line of <tile id=\"4\">} already"}},
    {.name = "ATileIdGivenTwiceInTheParksSet",
     .file = "maps/world_park/park.tsx",
     .find = "<tile id=\"5\">",
     .replace = "<tile id=\"4\">",
     .words = {"tile id 4 is given at line {line of <tile id=\"4\">} already"}},
    {.name = "ATilePropertyThatTheGameDoesNotRead",
     .file = "maps/world_town/town.tsx",
     .match = R"re(<tile id="\d+">)re",
     .replace = "$&<properties><property name=\"y_start\" value=\"8\"/></properties>",
     .words = {"the game reads no property \"y_start\" of a tile"}},
    {.name = "ALayerNarrowerThanItsData",
     .file = "maps/world_town/stage_101.tmx",
     .match = R"re((name="fence" width=)"(\d+)")re",
     .replace = "$1\"2\"",
     .words = {"width=\"2\" must be the map's $2"}},
    {.name = "ALayerLowerThanItsMap",
     .file = "maps/world_port/stage_302.tmx",
     .match = R"re((name="boats"[^>]* height=)"(\d+)")re",
     .replace = "$1\"2\"",
     .words = {"height=\"2\" must be the map's $2"}},
    {.name = "TwoLayersOfOneName",
     .file = "maps/world_town/stage_104.tmx",
     .find = "name=\"props\"",
     .replace = "name=\"ground\"",
     .words = {"a layer \"ground\" is at line {line of name=\"ground\"} already, and the game finds only that one"}},
    {.name = "APropertyGivenTwice",
     .file = "maps/world_port/challenge_3.tmx",
     .find = "<property name=\"spawn_tag\" value=\"L\"/>",
     .replace = "<property name=\"spawn_tag\" value=\"L\"/><property name=\"spawn_tag\" value=\"R\"/>",
     .words = {"\"spawn_tag\" is given at line"}},
    {.name = "TheCompanionPlacedAsAnEnemy",
     .file = "maps/world_park/stage_203.tmx",
     .match = R"re(name="enemy" type="\d+")re",
     .replace = "name=\"enemy\" type=\"2\"",
     .words = {"character 2 (\"Deru\") is driven by qvCmpDeruController, and must be a monster"}},
    {.name = "TheHeroPlacedAsABoss",
     .file = "maps/world_factory/stage_404.tmx",
     .match = R"re(name="boss" type="\d+")re",
     .replace = "name=\"boss\" type=\"1\"",
     .words = {"character 1 (\"Pumo\") is driven by qvCmpPlayerController, and must be a monster"}},
    {.name = "AMisspeltAttributeOfAMap",
     .file = "maps/world_port/stage_302.tmx",
     .find = " parallaxx=\"",
     .replace = " paralaxx=\"",
     .words = {"<layer> has no attribute paralaxx"}},
    {.name = "AMisspeltAttributeOfATileSet",
     .file = "maps/world_factory/factory.tsx",
     .find = "<image source=\"tile/f_1.png\"",
     .replace = "<image src=\"tile/f_1.png\"",
     .words = {"<image> has no attribute src"}},
    {.name = "AMisspeltElementOfAMap",
     .file = "maps/world_town/tutorial.tmx",
     .match = R"re(<properties>(\s*<property name="Command" value="create_event\?1"/>\s*)</properties>)re",
     .replace = "<propertys>$1</propertys>",
     .words = {"<propertys> is nothing that a map holds"}},
    {.name = "AMisspeltElementOfATileSet",
     .file = "maps/world_park/park.tsx",
     .find = "<tile id=\"5\"><image ",
     .replace = "<tile id=\"5\"><picture ",
     .words = {"<picture> is nothing that a tile set holds"}},
    {.name = "AMisspeltPropertyOfASpawnPoint",
     .file = "maps/world_port/challenge_3.tmx",
     .find = "<property name=\"spawn_tag\" value=\"L\"/>",
     .replace = "<property name=\"spawn_tga\" value=\"L\"/>",
     .words = {"the game reads no property \"spawn_tga\" of a \"spawn_point\""}},
    // Sound, pictures and effects: each value through its declaration, at its own line.
    {.name = "AnInstrumentBeyondGeneralMidi",
     .file = "sounds/ui_box_open.abc",
     .find = "%%MIDI program 46",
     .replace = "%%MIDI program 146",
     .words = {"%%MIDI program 146 must be a whole number from 0 to 127"}},
    {.name = "AnInstrumentBeyondGeneralMidiInATune",
     .file = "music/gacha.abc",
     .find = "%%MIDI program 70",
     .replace = "%%MIDI program 170",
     .words = {"%%MIDI program 170 must be a whole number from 0 to 127"}},
    {.name = "ADirectiveThatTheBuildDoesNotRead",
     .file = "music/boss.abc",
     .find = "%%MIDI drumon",
     .replace = "%%MIDI drumson",
     .words = {"the build reads no %%MIDI drumson"}},
    {.name = "AHeaderFieldThatTheBuildDoesNotRead",
     .file = "music/port.abc",
     .find = "T:Salty Paws\n",
     .replace = "T:Salty Paws\nR:shanty\n",
     .placeText = "R:shanty",
     .words = {"the build reads no field R:"}},
    {.name = "AChordLeftOpen",
     .file = "music/result_fail.abc",
     .find = "[C,,^D,]4",
     .replace = "[C,,^D,4",
     .words = {"the chord [C,,^D,4 is not closed with ]"}},
    {.name = "AChordLeftOpenInAnotherTune",
     .file = "music/result_success.abc",
     .find = "[C,,C,Gc]6",
     .replace = "[C,,C,Gc6",
     .words = {"the chord [C,,C,Gc6 is not closed with ]"}},
    {.name = "ABarOneEighthTooLong",
     .file = "music/result_fail.abc",
     .find = "A2 G2 C4 |]",
     .replace = "A2 G2 C4 C |]",
     .words = {"this bar holds 9 units of L:1/8, but M:4/4 holds 8"}},
    {.name = "ABarTooLongInALoop",
     .file = "music/main.abc",
     .find = "\"G\"d3 B G2 z2 |",
     .replace = "\"G\"d3 B G2 z3 |",
     .words = {"this bar holds 9 units of L:1/8, but M:4/4 holds 8"}},
    {.name = "ABarTooShortInTheMiddle",
     .file = "music/town.abc",
     .find = "\"D\"d e d c B A z2 |",
     .replace = "\"D\"d e d c B A z |",
     .words = {"this bar holds 7 units of L:1/8, but M:4/4 holds 8; only the first and the last may hold less"}},
    {.name = "AVoiceThatEndsBeforeTheOthers",
     .file = "music/cutscene.abc",
     .find = " | C,4 C,,4 |]",
     .replace = " |]",
     .words = {"voice 2 lasts 120 units of L:1/8 with its repeats, but voice 1 lasts 128"}},
    {.name = "AMisspeltAttributeOfASoundRecipe",
     .file = "sounds/effects.xml",
     .find = "<sound name=\"swing_light\" gain=\"-7\">",
     .replace = "<sound name=\"swing_light\" gian=\"-7\">",
     .words = {"<sound> has no attribute gian"}},
    {.name = "AMisspeltAttributeOfAVoiceInAnotherRecipe",
     .file = "sounds/effects.xml",
     .find = "<voice at=\"0.06\">",
     .replace = "<voice ta=\"0.06\">",
     .placeFile = "sounds/voices.xml",
     .words = {"<voice> has no attribute ta"},
     .moveTo = "sounds/voices.xml"},
    {.name = "AMisspeltElementOfASoundRecipe",
     .file = "sounds/effects.xml",
     .match = R"re(<voice>([^<]*)</voice>)re",
     .replace = "<vocie>$1</vocie>",
     .words = {"<vocie> is nothing that a sound recipe holds"}},
    {.name = "AGainBeyondFullScale",
     .file = "sounds/effects.xml",
     .find = "<sound name=\"swing_heavy\" gain=\"-4\">",
     .replace = "<sound name=\"swing_heavy\" gain=\"40\">",
     .placeFile = "sounds/voices.xml",
     .words = {"gain=\"40\" must be a number from -40 to 15"},
     .moveTo = "sounds/voices.xml"},
    {.name = "AVoiceOfNoLength",
     .file = "sounds/effects.xml",
     .find = "<voice>synth 0.2 pinknoise bandpass 1200",
     .replace = "<voice>synth -0.2 pinknoise bandpass 1200",
     .words = {"synth -0.2 must be a number from 0.001 to 5"}},
    {.name = "TwoSoundsOfOneName",
     .file = "sounds/effects.xml",
     .find = "<sound name=\"dodge\"",
     .replace = "<sound name=\"swing_light\"",
     .words = {"the sound \"swing_light\" is made at ",
               "sounds/effects.xml:{line of <sound name=\"swing_light\"} too"}},
    {.name = "AVoiceThatCannotBeHeard",
     .file = "sounds/effects.xml",
     .find = "fade h 0.03 0.14 0.1 vol 0.08</voice>",
     .replace = "fade h 0.03 0.14 0.1 vol 0</voice>",
     .words = {"this voice makes no sound that can be heard beside the others"}},
    {.name = "AFadeThatRunsPastItsVoice",
     .file = "sounds/effects.xml",
     .find = "fade h 0.05 0.14 0.09</voice>",
     .replace = "fade h 0.05 0.4 0.09</voice>",
     .words = {"sox WARN fade"}},
    {.name = "ANegativeRateOfParticles",
     .file = "effects/pot_effect.xml",
     .match = R"re((image="particle/flame.png"[^>]*? rate=)"(\d+)")re",
     .replace = "$1\"-$2\"",
     .words = {"rate=\"-$2\" must be a number from 0 to 2000"}},
    {.name = "ANegativeRateOfParticlesInAStyle",
     .file = "effects/pot_effect.xml",
     .find = "life=\"0.9 ~ 0.15\" rate=\"9\"",
     .replace = "life=\"0.9 ~ 0.15\" rate=\"-9\"",
     .words = {"rate=\"-9\" must be a number from 0 to 2000"}},
    {.name = "ParticlesThatLiveForMinutes",
     .file = "effects/pot_effect.xml",
     .find = "life=\"0.45 ~ 0.08\"",
     .replace = "life=\"450 ~ 80\"",
     .words = {"life=\"450 ~ 80\" must be a number from 0.02 to 20 (seconds"}},
    {.name = "ParticlesOfALayoutThatLiveForMinutes",
     .file = "layouts/main.xml",
     .find = "life=\"9 ~ 2\"",
     .replace = "life=\"90 ~ 20\"",
     .words = {"life=\"90 ~ 20\" must be a number from 0.02 to 20"}},
    {.name = "AnEffectThatPlaysForAMinute",
     .file = "effects/effect2.xml",
     .match = R"re((<effect name="effect004/flash" length=)"[^"]*")re",
     .replace = "$1\"60\"",
     .words = {"length=\"60\" must be a number from 0.02 to 10"}},
    {.name = "TwoEffectsOfOneName",
     .file = "effects/pot_effect.xml",
     .match = R"re(<effect name="effect_spell/speed" length="[^"]*")re",
     .replace = "<effect name=\"effect_spell/heal\" length=\"0.7\"",
     .words = {"the effect \"effect_spell/heal\" is on line {line of name=\"effect_spell/heal\"} too"}},
    {.name = "AViewBoxOfThreeNumbers",
     .file = "pictures/icons.sheet.svg",
     .match = R"re((data-file="icon/bone"[^>]*) viewBox="-50 -50 100 100")re",
     .replace = "$1 viewBox=\"-50 -50 100\"",
     .words = {"viewBox=\"-50 -50 100\" must be 4 numbers"}},
    {.name = "AViewBoxOfNoWidth",
     .file = "pictures/skills.sheet.svg",
     .match = R"re((data-file="icon_skill/saber"[^>]*) viewBox="-58 -58 116 116")re",
     .replace = "$1 viewBox=\"-58 -58 0 116\"",
     .words = {"viewBox=\"-58 -58 0 116\" must be 4 numbers: the left, the top, and a width and a height above 0"}},
    {.name = "APictureThatTwoSheetsMake",
     .file = "pictures/icons.sheet.svg",
     .find = "data-file=\"icon/ad\"",
     .replace = "data-file=\"icon_play/heal\"",
     .words = {"\"icon_play/heal.png\" is made at ",
               "pictures/skills.sheet.svg:{line of data-file=\"icon_play/heal\" in pictures/skills.sheet.svg} too"}},
    {.name = "APictureThatTwoSheetsMakeAtTheOtherSheetsLine",
     .file = "pictures/icons.sheet.svg",
     .find = "data-file=\"icon/ad\"",
     .replace = "data-file=\"icon_play/heal\"",
     .placeFile = "pictures/skills.sheet.svg",
     .placeText = "data-file=\"icon_play/heal\"",
     .words = {"\"icon_play/heal.png\" is made at ", "pictures/icons.sheet.svg:{line of the change} too"}},
    {.name = "APictureThatASheetMakesTwice",
     .file = "pictures/skills.sheet.svg",
     .find = "data-file=\"icon_play/attack\"",
     .replace = "data-file=\"icon_play/heal\"",
     .words = {"\"icon_play/heal.png\" is made at ",
               "pictures/skills.sheet.svg:{line of data-file=\"icon_play/heal\"} too"}},
    {.name = "AMisspeltAttributeOfAPicture",
     .file = "pictures/skills.sheet.svg",
     .match = R"re((<use href="#bone") transform=)re",
     .replace = "$1 transfrom=",
     .words = {"<use> has no attribute transfrom"}},
    {.name = "ATransformThatTheRasteriserCannotRead",
     .file = "pictures/skills.sheet.svg",
     .match = R"re(transform="([^"]*)rotate\((-?\d+)\)")re",
     .replace = "transform=\"$1rotate($2 2)\"",
     .words = {"transform=\"$1rotate($2 2)\" must be matrix, translate"}},
    {.name = "AnOpacityBeyondWholeInSharedArt",
     .file = "art/town.svg",
     .find = "class=\"shadow\" opacity=\".5\"",
     .replace = "class=\"shadow\" opacity=\"5\"",
     .words = {"opacity=\"5\" must be a number from 0 to 1"}},
    {.name = "PathDataThatLacksANumber",
     .file = "art/town.svg",
     .match = R"re((<path d="M-?[\d.]+)[ ,]-?[\d.]+)re",
     .replace = "$1",
     .words = {"must be path data"}},
    // The design tables: each field is held to its declared rule, and each name that it gives to what it names.
    {.name = "APotionOfferThatBuysMoreThanAFullStock",
     .file = "tables/product.xml",
     .find = "<BuyCount value=\"4\"/> <BuyBonus value=\"1\"/>",
     .replace = "<BuyCount value=\"8\"/> <BuyBonus value=\"1\"/>",
     .words = {"BuyCount: a potion offer gives 9 with its BuyBonus, beyond the 5 of a full stock"}},
    {.name = "AShareOfAStatWrittenAsAPercentage",
     .file = "tables/spell.xml",
     .find = "<MoveSpeed value=\"0.5\"/>",
     .replace = "<MoveSpeed value=\"50\"/>",
     .words = {"Status.MoveSpeed: must be from 0 to 1 (a share of the actor's own stat)"}},
    {.name = "ASoundEffectWithAnEmptyPath",
     .file = "tables/fx.xml",
     .find = "<Path value=\"fx_beam.ogg\"/>",
     .replace = "<Path value=\"\"/>",
     .words = {"<Path>: value=\"\" must name a sound effect, a file in sound/fx/"}},
    {.name = "AStageWhoseMusicIsLeftOut",
     .file = "tables/world.xml",
     .match = R"re((<StageList key="100">[\s\S]*?) <BGMFile value="[^"]*"/>)re",
     .replace = "$1",
     .placeText = "<StageList key=\"100\">",
     .words = {"BGMFile: must name music, a file in sound/bgm/"}},
    {.name = "AStatStepOfASpellThatTheSpellTableLacks",
     .file = "tables/stat.xml",
     .find = "value_4=\"3005\"",
     .replace = "value_4=\"3095\"",
     .words = {"SpellStep: tables/spell.xml has no row 3095"}},
    {.name = "ASkillClassThatIsNoClass",
     .file = "tables/skill_base.xml",
     .find = "<SkillClassName value=\"qvCmpSkillDodge\"/>",
     .replace = "<SkillClassName value=\"qvCmpSkillDoge\"/>",
     .words = {"SkillClassName: \"qvCmpSkillDoge\" is no class of the kind CmpStateSkill"}},
    {.name = "ACharacterSpriteThatNoRigMakes",
     .file = "tables/char.xml",
     .find = "<SpriteName value=\"mole\"/>",
     .replace = "<SpriteName value=\"mloe\"/>",
     .words = {"SpriteName: there is no sprite definition \"mloe\""}},
    {.name = "ASpellEffectThatTheEffectsLack",
     .file = "tables/spell.xml",
     .match = R"re(<SpellEffect value="effect_spell/(\w+)"/>)re",
     .replace = "<SpellEffect value=\"effect_spell/$1s\"/>",
     .words = {"SpellEffect: there is no effect \"effect_spell/$1s\""}},
    // Ladders rise and chains end.
    {.name = "AnExperienceLadderThatStopsRising",
     .file = "tables/level.xml",
     .match =
         R"re((<Level value="2"/>[^\n]*<TotalExp value="(\d+)"[\s\S]*?<Level value="3"/>[^\n]*<TotalExp value=)"\d+")re",
     .replace = "$1\"$2\"",
     .words = {"LevelExp: must be above 0, and the step from the TotalExp before"}},
    {.name = "AStoryWhoseLastPageLeadsBackToTheFirst",
     .file = "tables/cutscene.xml",
     .match = R"re((<List key="(\d+)">[\s\S]*?<NextCutScene value=)"-1")re",
     .replace = "$1\"$2\"",
     .words = {"NextCutScene: the chain never ends"}},
    {.name = "AHintArrowOffTheScreen",
     .file = "tables/tutorial.xml",
     .match = R"re(<ArrowPos value="(\d+),\d+"/>)re",
     .replace = "<ArrowPos value=\"$1,730\"/>",
     .words = {"<ArrowPos>: value=\"$1,730\" must be x from 0 to 1136; y from 0 to 640"}},
    {.name = "AProjectileSpreadWithItsBoundsSwapped",
     .file = "tables/proj.xml",
     .match = R"re(<ProjForceRandomX value="(-?\d+),(-?\d+)"/>)re",
     .replace = "<ProjForceRandomX value=\"$2,$1\"/>",
     .words = {"ProjForceRandomX: must be two whole numbers, the lower first"}},
    // What the game's reader of a table would pass over in silence.
    {.name = "AFieldThatTheRowsClassLacks",
     .file = "tables/char.xml",
     .match = R"re(<GiveBone (value="\d+"/>))re",
     .replace = "<GiveBones $1",
     .words = {"<GiveBones>: no such element belongs here"}},
    {.name = "ARowOfAnotherClass",
     .file = "tables/char.xml",
     .match = R"re((<CharList key="\d+"><qvDataCharacter)(>[\s\S]*?</qvDataCharacter)>)re",
     .replace = "$1r$2r>",
     .words = {"<qvDataCharacterr>: a <qvDataCharacter> belongs here"}},
    {.name = "AnAttributeThatNoFieldReads",
     .file = "tables/char.xml",
     .match = R"re(<GiveBone value="(\d+)"/>)re",
     .replace = "<GiveBone value=\"$1\" bonus=\"5\"/>",
     .words = {"<GiveBone>: the attribute \"bonus\" is never read"}},
    {.name = "AFieldGivenTwice",
     .file = "tables/char.xml",
     .match = R"re(<GiveBone value="(\d+)"/>)re",
     .replace = "$& <GiveBone value=\"$1\"/>",
     .words = {"<GiveBone>: given twice"}},
    {.name = "ARowKeyGivenTwice",
     .file = "tables/char.xml",
     .match = R"re(<CharList key="(\d+)">([\s\S]*?)<CharList key="\d+">)re",
     .replace = "<CharList key=\"$1\">$2<CharList key=\"$1\">",
     .words = {"<CharList>: the key $1 is repeated"}},
    {.name = "AGapInAList",
     .file = "tables/char.xml",
     .match = R"re((<SkillIndexList value_0="\d+" value_1="-?\d+" )value_2=)re",
     .replace = "$1value_3=",
     .words = {"<SkillIndexList>: the attribute \"value_3\" is never read"}},
    {.name = "AFlagWrittenAsANumber",
     .file = "tables/spell.xml",
     .find = "<bUseRelativeStatus value=\"true\"/>",
     .replace = "<bUseRelativeStatus value=\"1\"/>",
     .words = {"<bUseRelativeStatus>: value=\"1\" should be true or false"}},
    {.name = "AStageRankTimeBelowNothing",
     .file = "tables/world.xml",
     .match = R"re((<ClearTimeRank value_0="\d+" value_1=)"(\d+)")re",
     .replace = "$1\"-$2\"",
     .words = {"<ClearTimeRank>: value_1=\"-$2\" must be at least 0"}},
    // A name of a kind that the check looks up, with what the row must be besides.
    {.name = "AnEndlessRunCharacterThatIsNoMonster",
     .file = "tables/spawn.xml",
     .match = R"re(<SpawnIndex value_0="\d+")re",
     .replace = "<SpawnIndex value_0=\"2\"",
     .words = {"SpawnIndex: the character 2 is no monster"}},
    {.name = "ACutSceneLayoutThatNoSourceMakes",
     .file = "tables/cutscene.xml",
     .match = R"re((<FileName value="ccb_data/story/)(\w+)\.ccbi")re",
     .replace = "$1$2s.ccbi\"",
     .words = {"FileName: no source makes the file \"ccb_data_opt/story/$2s.ccbi\""}},
    {.name = "AnOffersPlainTitleInTheScriptOfAnotherLanguage",
     .file = "tables/product.xml",
     .match = R"re((<Title [^>]*?) value_9="[^"]*")re",
     .replace = "$1 value=\"미니\"",
     .words = {"<Title>: value=\"미니\" must be a text in Arabic"}},
    // The blueprints, and the names that code gives the content.
    {.name = "ABlueprintAttributeThatNoneDeclares",
     .file = "blueprints.xml",
     .find = "<GameComponent type=\"CmpShadow\"/>",
     .replace = "<GameComponent tpye=\"CmpShadow\"/>",
     .words = {"has no attribute \"tpye\""}},
    {.name = "ABlueprintElementThatNoneDeclares",
     .file = "blueprints.xml",
     .find = "<GameComponent type=\"qvCmpItem\"/>",
     .replace = "<GameComponet type=\"qvCmpItem\"/>",
     .words = {"a blueprint holds only <GameComponent>"}},
    {.name = "ABlueprintFlagThatIsNoFlag",
     .file = "blueprints.xml",
     .find = "<GameComponent type=\"qvCmpObstacle\"/>",
     .replace = "<GameComponent type=\"qvCmpObstacle\" m_bCreateRemote=\"yes\"/>",
     .words = {"m_bCreateRemote=\"yes\" must be 0 or 1"}},
    {.name = "AComponentListedTwiceInTheHerosBlueprint",
     .file = "blueprints.xml",
     .find = "<GameComponent type=\"qvCmpSpell\"/>",
     .replace = "<GameComponent type=\"CmpStatus\" />",
     .words = {"the component \"CmpStatus\" is given at line"}},
    {.name = "ABlueprintTypeGivenTwice",
     .file = "blueprints.xml",
     .find = "type=\"obstacle\" cppclass=\"GameObject\"",
     .replace = "type=\"item\"  cppclass=\"GameObject\"",
     .words = {"the type \"item\" is given at line"}},
    {.name = "AComponentClassThatIsNotRegistered",
     .file = "blueprints.xml",
     .find = "<GameComponent type=\"CmpShadow\"/>",
     .replace = "<GameComponent type=\"CmpShadw\"/>",
     .words = {"\"CmpShadw\" is no class of the kind Game::GameComponent"}},
    {.name = "ABlueprintTypeThatTheGameDoesNotMake",
     .file = "blueprints.xml",
     .find = "type=\"obstacle\"",
     .replace = "type=\"obstacles\"",
     .words = {"the game makes no object of the type \"obstacles\""}},
    {.name = "ABlueprintThatTheGameMakesMissing",
     .file = "blueprints.xml",
     .find = "type=\"obstacle\"",
     .replace = "type=\"obstacles\"",
     .placeFile = "src/action/data/blueprint_type.h",
     .placeText = "\"obstacle\"",
     .words = {"blueprints.xml has no blueprint \"obstacle\", whose objects the game makes"}},
    {.name = "TheDeadStateLeftOutOfTheFightersBlueprint",
     .file = "blueprints.xml",
     .match = R"re((<GameObject type="character"[\s\S]*?)<GameComponent type="CmpStateDead"/>\s*)re",
     .replace = "$1",
     .placeText = "<GameObject type=\"character\"",
     .words = {"needs the state \"StateDead\" among its components, since CmpStateDamage changes to it "
               "(src/action/runtime/states/cmp_state_damage.cpp:"}},
    {.name = "TheCheerLeftOutOfTheHerosBlueprint",
     .file = "blueprints.xml",
     .find = "<GameComponent type=\"qvCmpStateWin\"/>",
     .replace = "",
     .placeText = "<GameObject type=\"pumo\"",
     .words = {"needs the state \"StateWin\"", "(src/qv_code/qv_scene/in_game_states.cpp:"}},
    {.name = "AComponentThatAnItemNeedsLeftOut",
     .file = "blueprints.xml",
     .match = R"re((<GameObject type="item"[\s\S]*?)<GameComponent type="CmpBox2DCollision"/>\s*)re",
     .replace = "$1",
     .placeText = "<GameObject type=\"item\"",
     .words = {"needs the component CmpBox2DCollision (src/qv_code/qv_game/gameplay/objects/qv_cmp_item.cpp:"}},
    {.name = "TheShadowBeforeTheAnimation",
     .file = "blueprints.xml",
     .match =
         R"re((<GameObject type="pumo"[\s\S]*?)(<GameComponent type="CmpAnimation"/>[\s\S]*?)<GameComponent type="CmpShadow"/>)re",
     .replace = "$1<GameComponent type=\"CmpShadow\"/>$2",
     .placeText = "<GameObject type=\"pumo\"",
     .words = {"needs the component CmpAnimation before CmpShadow (src/action/runtime/components/cmp_shadow.cpp:"}},
    {.name = "AnEffectThatCodePlaysRenamed",
     .file = "effects/pot_effect.xml",
     .find = "name=\"effect_levelup1/anime_1\"",
     .replace = "name=\"effect_levelup1/anime_2\"",
     .placeFile = "src/qv_code/qv_layer/ingame/qv_ccb_layer_play_messages.cpp",
     .placeText = "\"effect_levelup1/anime_1\"",
     .words = {"effects/pot_effect.xml has no effect \"effect_levelup1/anime_1\""}},
    {.name = "AnotherEffectThatCodePlaysRenamed",
     .file = "effects/pot_effect.xml",
     .find = "name=\"effect_get_bone/anim\"",
     .replace = "name=\"effect_get_bone/anime\"",
     .placeFile = "src/qv_code/qv_game/gameplay/objects/qv_cmp_item.cpp",
     .placeText = "\"effect_get_bone/anim\"",
     .words = {"effects/pot_effect.xml has no effect \"effect_get_bone/anim\""}},
    {.name = "AnAnimationThatTheJumpPlaysRenamed",
     .file = "cast/heroes/pumo.rig",
     .find = "anim jump_fly_attack\n",
     .replace = "anim jump_fly_atack\n",
     .placeFile = "src/qv_code/qv_game/gameplay/skills/movement_skills.cpp",
     .placeText = "\"jump_fly_attack\"",
     .words = {"cast/heroes/pumo.rig has no animation \"jump_fly_attack\", which the skill \"Jump\""}},
    {.name = "AnAnimationThatCodeAsksOfAnObjectRenamed",
     .file = "cast/objects/effect.rig",
     .find = "anim lightning",
     .replace = "anim lightnin",
     .placeFile = "src/qv_code/qv_game/gameplay/skills/pose_states.cpp",
     .placeText = "\"lightning\"",
     .words = {"cast/objects/effect.rig has no animation \"lightning\""}},
    {.name = "AnAnimationThatCodeAsksOfAnotherObjectRenamed",
     .file = "cast/objects/item.rig",
     .find = "anim clock",
     .replace = "anim clack",
     .placeFile = "src/qv_code/qv_game/rules/stage_rewards.cpp",
     .placeText = "\"clock\"",
     .words = {"cast/objects/item.rig has no animation \"clock\""}},
    {.name = "AnAnimationOfEveryFightersStatesRenamed",
     .file = "cast/common/biped.inc",
     .find = "anim rise\n",
     .replace = "anim rize\n",
     .placeFile = "src/action/runtime/states/state_names.h",
     .placeText = "\"rise\"",
     .words = {"cast/monsters/mole.rig has no animation \"rise\", which the state CmpStateRise"}},
    {.name = "AShaderAttributeThatTheGameBindsRenamed",
     .file = "shaders/PositionTextureColor.vsh",
     .match = R"re((attribute \w+ )a_texCoord;([\s\S]*= )a_texCoord;)re",
     .replace = "$1a_texcoord;$2a_texcoord;",
     .placeText = "a_texcoord",
     .words = {"the game binds no attribute \"a_texcoord\", and it binds \"a_texCoord\" "
               "(src/platform/engine/shader_program.h:"}},
    {.name = "AShaderAttributeThatTheGameBindsLeftOut",
     .file = "shaders/PositionTextureColor.vsh",
     .match = R"re(attribute \w+ a_texCoord;\n([\s\S]*= )a_texCoord;)re",
     .replace = "$1vec2(0.0);",
     .placeFile = "src/platform/engine/shader_program.h",
     .placeText = "\"a_texCoord\"",
     .words = {"every program binds the vertex attribute \"a_texCoord\", which PositionTextureColor.vsh lacks"}},
    {.name = "AnotherShaderAttributeThatTheGameBindsRenamed",
     .file = "shaders/PositionTextureColor.vsh",
     .match = R"re((attribute \w+ )a_color;([\s\S]*= )a_color;)re",
     .replace = "$1a_colour;$2a_colour;",
     .placeText = "a_colour",
     .words = {"the game binds no attribute \"a_colour\", and it binds \"a_color\""}},
    // Sounds that the code plays by a name of its own.
    {.name = "ASoundThatAStatePlaysRenamed",
     .file = "tables/fx.xml",
     .find = "key=\"fx_battle_hit_wall\"",
     .replace = "key=\"fx_battle_hit_wal\"",
     .placeFile = "src/action/runtime/states/cmp_state_damage.cpp",
     .placeText = "\"fx_battle_hit_wall\"",
     .words = {"fx_battle_hit_wall"}},
    {.name = "ASoundThatAMenuPlaysRenamed",
     .file = "tables/fx.xml",
     .find = "key=\"fx_ui_button_yes\"",
     .replace = "key=\"fx_ui_button_ok\"",
     .placeFile = "src/qv_code/qv_game/data/table_keys.h",
     .placeText = "\"fx_ui_button_yes\"",
     .words = {"fx_ui_button_yes"}},
    // Layout files that the code opens: each required at its declaration, and each file's rules through it.
    {.name = "ALayoutThatALayerOpensRenamed",
     .file = "layouts/slotmachine_result.xml",
     .find = "",
     .replace = "",
     .placeFile = "src/qv_code/qv_layer/slot/qv_ccb_layer_slot.h",
     .placeText = "\"ccb_data/slotmachine_result.ccbi\"",
     .words = {"the game reads \"ccb_data/slotmachine_result.ccbi\", which no layout of content/layouts makes"},
     .moveTo = "layouts/slotmachine_bigwin.xml"},
    {.name = "APauseWhoseResumeButtonIsHidden",
     .file = "layouts/ingame_popup_pause.xml",
     .find = "text=\"@ingame.resume\" on=\"owner.onResume\"",
     .replace = "text=\"@ingame.resume\" visible=\"false\" on=\"owner.onResume\"",
     .words = {"must be in reach before any timeline has run"}},
    {.name = "ALayoutThatTheGameOpensWithoutTheClassOfALayer",
     .file = "layouts/common_loading.xml",
     .find = "<layout class=\"CCBLayerBaseLoader\" autoplay=\"play\">",
     .replace = "<layout autoplay=\"play\">",
     .words = {"needs the class of one of the game's layers, since the game opens it "
               "(src/qv_code/qv_scene/qv_scene_loading.cpp:"}},
    // The sprite definitions that the rigs compile to, held to the game's rules.
    {.name = "ARigDrawOrderThatHidesItsObjectBehindTheMap",
     .file = "cast/objects/obstacle.rig",
     .find = "anim crates loop z=50",
     .replace = "anim crates loop z=-50",
     .words = {"ZOrder=\"-50\" must be at least -1 (a draw order in front of the map"}},
    // An animation that a skill's row names, which the rig lacks: at the row, since either may be wrong.
    {.name = "AnAnimationThatASkillRowNamesMisspelt",
     .file = "tables/skill_property.xml",
     .find = "<PropValue value=\"skill_meteor\"/>",
     .replace = "<PropValue value=\"skill_meteo\"/>",
     .words = {"cast/heroes/pumo.rig has no animation \"skill_meteo\", which the skill"}},
    // Members and selectors that a layer's code declares and its file lacks: at the code's line, naming the file.
    {.name = "AMemberThatTheCodeBindsRenamed",
     .file = "layouts/inven.xml",
     .find = "member=\"nodeEmpty\"",
     .replace = "member=\"nodeEmpy\"",
     .placeFile = "src/qv_code/qv_layer/inventory/qv_ccb_layer_inven.cpp",
     .placeText = "\"nodeEmpty\"",
     .words = {"member nodeEmpty is not in the layout layouts/inven.xml"}},
    {.name = "ASelectorThatTheCodeDeclaresRenamed",
     .file = "layouts/inven.xml",
     .find = "on=\"onRemove\"",
     .replace = "on=\"onRemvoe\"",
     .placeFile = "src/qv_code/qv_layer/inventory/qv_ccb_layer_inven.cpp",
     .placeText = "\"onRemove\"",
     .words = {"selector onRemove is not in the layout layouts/inven.xml"}},
    // A timeline that a layer's class runs: at the line that registers the class with its timelines.
    {.name = "ATimelineThatALayerRunsRenamed",
     .file = "layouts/gacha.xml",
     .find = "<timeline name=\"result\">",
     .replace = "<timeline name=\"results\">",
     .placeFile = "src/qv_code/qv_layer/draw/qv_ccb_layer_random.cpp",
     .placeText = "registerLoader<qvCCBLayerRandom>",
     .words = {"the game runs a timeline \"result\", which layouts/gacha.xml lacks"}},
    // A skill that a character's row gives and its rig cannot play: at the row too, since either may be wrong.
    {.name = "AMonsterGivenASkillThatItsRigCannotPlay",
     .file = "tables/char.xml",
     .match = R"re((<SpriteName value="mole"/>[\s\S]*?<SkillIndexList value_0=)"\d+")re",
     .replace = "$1\"11\"",
     .words = {"SkillIndexList: gives the skill \"Uppercut\"", "cast/monsters/mole.rig lacks"}},
    // A button of no width or height, which no touch can land in.
    {.name = "AButtonOfNoWidth",
     .file = "layouts/inven.xml",
     .match = R"re((on="onHelpStat"[^>]* size=)"\d+,(\d+)")re",
     .replace = "$1\"0,$2\"",
     .words = {"size=\"0,$2\" must be 2 numbers, each from 1 to"}},
    {.name = "AStartButtonOfNoHeight",
     .file = "layouts/challenge.xml",
     .match = R"re((member="btnStart"[^>]* size=)"(\d+),\d+")re",
     .replace = "$1\"$2,0\"",
     .words = {"size=\"$2,0\" must be 2 numbers, each from 1 to"}},
    // What a key's line writes once, given twice: the second would take the place of the first.
    {.name = "ASecondAttackOnOneKey",
     .file = "cast/monsters/mole.rig",
     .find = "hit=401,handN,70,90,16,-10",
     .replace = "hit=401,handN,70,90,16,-10 hit=402,handN,70,90,16,-10",
     .words = {"\"hit=402,handN,70,90,16,-10\" comes again on one key"}},
    {.name = "ASecondMoveOnOneKey",
     .file = "cast/heroes/pumo.rig",
     .match = R"re( dash=\d+,\d+)re",
     .replace = "$& glide=40,5",
     .words = {"\"glide=40,5\" comes again on one key, which moves the actor once"}},
    // A stage whose three-star clear earns fewer bones than a slower one.
    {.name = "AClearBonusThatRisesForASlowerClear",
     .file = "tables/world.xml",
     .match = R"re(<ClearBonusBone value_0="(\d+)" value_1="(\d+)" value_2="(\d+)"/>)re",
     .replace = "<ClearBonusBone value_0=\"$3\" value_1=\"$2\" value_2=\"$1\"/>",
     .words = {"ClearBonusBone: must not rise: the first is for three stars"}},
    // A slot machine that pays back more than it takes, which makes bones without end.
    {.name = "ASlotPayoutThatPaysBackMoreThanTheBets",
     .file = "tables/reward_slot.xml",
     .match = R"re(<RewardMultiplier value="\d+"/>)re",
     .replace = "<RewardMultiplier value=\"500\"/>",
     .words = {"RewardMultiplier: the machine pays back", "it must pay back less than it takes"}},
    // A projectile that vanishes as it is shot.
    {.name = "AProjectileWithNoLifeTime",
     .file = "tables/proj.xml",
     .match = R"re(<LifeTime value="[\d.]+"/>)re",
     .replace = "<LifeTime value=\"0\"/>",
     .words = {"<LifeTime>: value=\"0\" must be above 0"}},
    {.name = "AProjectileWithNoRange",
     .file = "tables/proj.xml",
     .match = R"re(<MaxRange value="[\d.]+"/>)re",
     .replace = "<MaxRange value=\"0\"/>",
     .words = {"MaxRange: must be above 0, or the projectile vanishes at once"}},
    // How a state plays an animation: whether it may loop, and what it must hold.
    {.name = "AWalkThatDoesNotLoop",
     .file = "cast/common/biped.inc",
     .find = "anim walk loop",
     .replace = "anim walk",
     .words = {"\"walk\" must loop: the state CmpStateMove of the blueprint \"character\"",
               "(named at src/action/runtime/states/state_names.h:"}},
    {.name = "AnAnimationWhoseEndAStateAwaitsMadeToLoop",
     .file = "cast/common/biped.inc",
     .find = "anim rise\n",
     .replace = "anim rise loop\n",
     .words = {"\"rise\" must not loop: the state CmpStateRise of the blueprint \"character\"", "waits for its end"}},
    {.name = "AMonstersAttackMadeToLoop",
     .file = "cast/monsters/mole.rig",
     .find = "anim attack1\n",
     .replace = "anim attack1 loop\n",
     .words = {"\"attack1\" must not loop: the skill",
               "(named at src/qv_code/qv_game/gameplay/skills/melee_skills.cpp:"}},
    {.name = "AnAnimationThatASkillRowNamesMadeToLoop",
     .file = "cast/monsters/alligator.rig",
     .find = "anim skill_tail\n",
     .replace = "anim skill_tail loop\n",
     .words = {"\"skill_tail\" must not loop: the skill \"Tail\" (qvCmpSkillMelee, ", "waits for its end"}},
    {.name = "ADodgeThatIsNotUntouchable",
     .file = "cast/heroes/pumo.rig",
     .match = R"re((anim dodge\n[\s\S]*?) untouchable)re",
     .replace = "$1",
     .placeText = "anim dodge\n",
     .words = {"\"dodge\" must be untouchable, or the skill", "escapes nothing"}},
    {.name = "ARangedAttackThatDoesNotShoot",
     .file = "cast/monsters/monkey.rig",
     .match = R"re((anim attack_range\n[\s\S]*?) shoot=proj_banana,\w+)re",
     .replace = "$1",
     .placeText = "anim attack_range\n",
     .words = {"\"attack_range\" must shoot, or the skill",
               "(named at src/qv_code/qv_game/gameplay/skills/ranged_skills.cpp:"}},
    // Buttons in reach: a node in front of a button that is shown at rest takes its touch. At the node, naming it.
    {.name = "AShieldMovedInFrontOfTheButtonThatLeavesTheResult",
     .file = "layouts/ingame_result.xml",
     .match = R"re([ \t]*<shield/>\n)re",
     .replace = "$&",
     .placeText = "<shield/>",
     .words = {"the <shield> covers the button onNext (layouts/ingame_result.xml:{line of on=\"onNext\"})",
               "which takes no touch at its centre"},
     .before = "</layout>"},
    {.name = "AButtonOfAPopupMovedOverAnother",
     .file = "layouts/ingame_popup_pause.xml",
     .match = R"re((on="owner.onResume"[^>]* at=")([^"]*)("[\s\S]*?on="owner.onMainMenu"[^>]* at=")[^"]*")re",
     .replace = "$1$2$3$2\"",
     .words = {"the <button> covers the button onResume "
               "(layouts/ingame_popup_pause.xml:{line of on=\"owner.onResume\"})"}},
    // States in full: each timeline of a state sets what another changes. At the track that changes it.
    {.name = "TheNextButtonThatOnlyAWonStageFadesIn",
     .file = "layouts/ingame_result.xml",
     .match = R"re((<button member="btnNext"[^>]*)/>)re",
     .replace = "$1 opacity=\"0\"><track in=\"play_success\" opacity=\"0: 0; 1.4: 0; 1.7: 1\"/></button>",
     .words = {"the opacity of \"btnNext\" is set here, and play_fail leaves it as it was"}},
    {.name = "ASkillForSaleThatStaysDisabledAfterItsLock",
     .file = "layouts/common_skillslot.xml",
     .match = R"re((<timeline name="open">[\s\S]*?)\n\s*<track node="btnSkill" enabled="true"/>)re",
     .replace = "$1",
     .placeText = "enabled=\"false\"",
     .words = {"the enabled of \"btnSkill\" is set here, and open leaves it as it was"}},
    // Buttons in sight: after each timeline, a button that takes a touch shows on the screen. At the button.
    {.name = "AButtonThatATimelineFadesOut",
     .file = "layouts/common_popup.xml",
     .match = R"re((<timeline name="play_normal_ok play_edit_ok">\s*<track node="btnOk" visible="true")/>)re",
     .replace = "$1 opacity=\"0: 1; 0.3: 0\"/>",
     .placeText = "member=\"btnOk\"",
     .words = {"the button onOk is wholly transparent, with its parents, after", "play_normal_ok"}},
    {.name = "AButtonScaledToNothing",
     .file = "layouts/ingame_popup_pause.xml",
     .find = "on=\"owner.onResume\"",
     .replace = "on=\"owner.onResume\" scale=\"0\"",
     .words = {"the button onResume is of no size on the screen (0, 0) after play"}},
    {.name = "ButtonsThatATimelineSlidesOffTheScreen",
     .file = "layouts/common_popup.xml",
     .match = R"re((<track node="btnYes btnNo" visible="true")/>)re",
     .replace = "$1 offset=\"0: 0,0; 0.3: 0,-700\"/>",
     .placeText = "member=\"btnNo\"",
     .words = {"the button onNo lies wholly off the screen of 1136 x 640", "after", "play_normal_yesno"}},
    // The checks take what the game's readers make; the fields that a skill's row sets; the hero out of reach.
    {.name = "AMapPropertyWrittenAsItsText",
     .file = "maps/world_town/stage_101.tmx",
     .match = R"re((<object [^>]*name="enemy") type="\d+"([^>]*)/>)re",
     .replace = "$1$2>\n   <properties>\n    <property name=\"spawn_type\">1</property>\n   </properties>\n  </object>",
     .placeText = "<property name=\"spawn_type\">1</property>",
     .words = {"character 1 (\"Pumo\") is driven by qvCmpPlayerController, and must be a monster"}},
    {.name = "AnEffectThatCodePlaysLeftOutByItsCondition",
     .file = "effects/pot_effect.xml",
     .match = R"re((<effect name="effect_get_bone/anim"[^>]*?)(/?>))re",
     .replace = "$1 if=\"0\"$2",
     .placeFile = "src/qv_code/qv_game/gameplay/objects/qv_cmp_item.cpp",
     .placeText = "\"effect_get_bone/anim\"",
     .words = {"effects/pot_effect.xml has no effect \"effect_get_bone/anim\""}},
    {.name = "ASkillIconThatIsNotPackaged",
     .file = "tables/skill_property.xml",
     .match = R"re((<BaseSkillKey value="12"/> <PropName value=)"CoolTime"/> <PropValue value="[^"]*"/>)re",
     .replace = "$1\"SkillIconName\"/> <PropValue value=\"no_such_icon\"/>",
     .words = {"PropValue:", "icon_skill/no_such_icon.png"}},
    {.name = "ASkillSlotBeyondTheSlots",
     .file = "tables/skill_property.xml",
     .match = R"re((<BaseSkillKey value="11"/> <PropName value=)"CoolTime"/> <PropValue value="[^"]*"/>)re",
     .replace = "$1\"SkillSlot\"/> <PropValue value=\"-99\"/>",
     .words = {"PropValue:", "is no value of SkillSlot in qvCmpSkillUppercut: \"-99\"", "from 0 to 5"}},
    {.name = "AHeroBehindTheObstacles",
     .file = "maps/world_town/stage_100.tmx",
     .match = R"re((<object [^>]*name="player"[^>]* x=)"[^"]*")re",
     .replace = "$1\"42\"",
     .words = {"the hero cannot get to all that comes here: ", " things lie beyond an obstacle"}},
    // Rigs and the shorthand of their drawings: every value through its declaration, and nothing beyond what a line or
    // a word takes.
    {.name = "ACelShadeDepthThatIsNoNumber",
     .file = "cast/monsters/mole.svg",
     .match = R"re((<ellipse cel="pink" depth=)"[^"]*")re",
     .replace = "$1\"abc\"",
     .words = {"depth=\"abc\" must be a number from 0 to 64"}},
    {.name = "AStrokeWidthThatIsNoNumber",
     .file = "cast/monsters/mole.svg",
     .match = R"re((<path line=)"[^"]*")re",
     .replace = "$1\"oops\"",
     .words = {"line=\"oops\" must be a number from 0 to 64"}},
    {.name = "AScaleLineWithWordsAfterTheFactor",
     .file = "cast/monsters/mole.rig",
     .match = R"re((\nscale [\d.]+)\n)re",
     .replace = "$1 7 whatever\n",
     .words = {"\"7 whatever\" is more than a line \"scale\" takes"}},
    {.name = "AnArtLineWithASecondFile",
     .file = "cast/monsters/mole.rig",
     .find = "art mole.svg\n",
     .replace = "art mole.svg extra.svg\n",
     .words = {"\"extra.svg\" is more than a line \"art\" takes"}},
    {.name = "ABonePlaceOfThreeNumbers",
     .file = "cast/monsters/mole.rig",
     .match = R"re(bone tail (at=-?[\d.]+,-?[\d.]+))re",
     .replace = "$&,999",
     .words = {"\"$1,999\" takes no more than 2 values"}},
    {.name = "ABoneSizeOfThreeNumbers",
     .file = "cast/monsters/bat.rig",
     .match = R"re((bone eyes [^\n]*?)size=[\d.,]+)re",
     .replace = "$1size=1,1,5",
     .words = {"\"size=1,1,5\" takes no more than 2 values"}},
    // A name that code plays, renamed in the content: at the code's line, and the nearest that nothing asks for at its.
    {.name = "AnAnimationThatTheJumpPlaysRenamedIsNamedWhereItIsWritten",
     .file = "cast/heroes/pumo.rig",
     .find = "anim jump_fly_attack\n",
     .replace = "anim jump_attack\n",
     .words = {"\"jump_attack\" is asked for by nothing; is it the \"jump_fly_attack\" that the skill \"Jump\"",
               "(src/qv_code/qv_game/gameplay/skills/movement_skills.cpp:"}},
    {.name = "AnEffectThatCodePlaysRenamedIsNamedWhereItIsWritten",
     .file = "effects/pot_effect.xml",
     .find = "name=\"effect_levelup1/anime_1\"",
     .replace = "name=\"effect_level_up/anime_1\"",
     .words = {"\"effect_level_up/anime_1\" is asked for by nothing; is it the \"effect_levelup1/anime_1\" that "
               "src/qv_code/qv_layer/ingame/qv_ccb_layer_play_messages.cpp:"}},
    // Names in code, sounds that can be heard, and the keys that the players' saves hold.
    {.name = "AUniformThatTheEngineLooksUpRenamedInTheVertexShader",
     .file = "shaders/PositionTextureColor.vsh",
     .match = R"re(uniform mat4 u_projection;([\s\S]*?)u_projection)re",
     .replace = "uniform mat4 u_proj;$1u_proj",
     .placeText = "uniform mat4 u_proj;",
     .words = {"the game looks up no uniform \"u_proj\", and it looks up \"u_projection\" (src/platform/engine/"}},
    {.name = "ASpellOfTheDeveloperKeysThatTheSpellTableLacks",
     .file = "tables/spell.xml",
     .find = "<MapList key=\"13\">",
     .replace = "<MapList key=\"913\">",
     .placeFile = "src/qv_code/qv_game/data/table_keys.h",
     .placeText = "CodeKey<int>{13}",
     .words = {"tables/spell.xml has no row 13"}},
    {.name = "ATextThatCodeShowsAndTheTextTableLacks",
     .file = "tables/string.xml",
     .find = "<List key=\"50\">",
     .replace = "<List key=\"55\">",
     .placeFile = "src/qv_code/qv_game/data/text_keys.inc",
     .placeText = "PUMO_TEXT(StartStage,",
     .words = {"tables/string.xml has no row 50"}},
    {.name = "ATutorialStepThatTheHintTableLacks",
     .file = "tables/tutorial.xml",
     .find = "<List key=\"402\">",
     .replace = "<List key=\"404\">",
     .placeFile = "src/qv_code/qv_game/data/tutorial_steps.inc",
     .placeText = "PUMO_STEP(AwaitAttack,",
     .words = {"tables/tutorial.xml has no row 402"}},
    {.name = "AToneAboveHalfTheSampleRate",
     .file = "sounds/effects.xml",
     .match = R"re((synth [\d.]+ sine) 2349 )re",
     .replace = "$1 23490 ",
     .words = {"synth 23490 must be a frequency in Hz", "below 22050, half the sample rate of the recording"}},
    {.name = "AFilterCornerAboveHalfTheSampleRate",
     .file = "sounds/effects.xml",
     .match = R"re(lowpass \d+)re",
     .replace = "lowpass 27000",
     .words = {"lowpass 27000 must be a frequency in Hz", "below 22050"}},
    {.name = "AnEffectThatSoxDoesNotKnow",
     .file = "sounds/effects.xml",
     .match = R"re((bandpass \d+ [\d.]+q) fade )re",
     .replace = "$1 fad ",
     .words = {"sox failed: sox FAIL"}},
    {.name = "AStatRowThatThePlayersSavesHoldRenumbered",
     .file = "tables/stat.xml",
     .find = "<List key=\"15\">",
     .replace = "<List key=\"13\">",
     .placeText = "<qvDataStatList>",
     .words = {"tables/stat.xml has no row 15, which a player's save holds:",
               "tests/fuzz/corpus/save/new_player.svr (Stats.ZiziList.5.DataIndex)"}},
    // A row cut short of the step, level or count that a save has reached within it.
    {.name = "AnAchievementCutShortOfTheStepThatAPlayersSaveWaitsAt",
     .file = "tables/achievement.xml",
     .match = R"re((<CompleteType value="0"/> <MaxLevel value=)"3"(/> <CompleteArg value="\d+,\d+),\d+("/>\s*)re"
              R"re(<RewardType value="\d+"/> <RewardArg value="\d+,\d+),\d+")re",
     .replace = "$1\"2\"$2$3\"",
     .words = {"MaxLevel: tables/achievement.xml has no step 3 in the row 0, which a player's save has reached:",
               "tests/fuzz/corpus/save/at_the_top.svr (Achievements.AchievementList.0.CurLevel)"}},
    {.name = "ASkillCutShortOfTheLevelThatAPlayersSaveHasReached",
     .file = "tables/skill_level.xml",
     .match = R"re(\s*<SkillLevelList><qvDataSkillLevel>\s*<BaseSkillKey value="14"/> <Level value="5"/>.*\s*)re"
              R"re(</qvDataSkillLevel></SkillLevelList>)re",
     .replace = "",
     .placeText = "<BaseSkillKey value=\"14\"/> <Level value=\"4\"/>",
     .words = {"Level: tables/skill_level.xml has no level 5 of the skill 14, which a player's save has reached:",
               "tests/fuzz/corpus/save/at_the_top.svr (SkillSlots.SkillSlotList.3.SkillLevel)"}},
    {.name = "ACompanionsStatCutShortOfTheStepThatAPlayersSaveHasReached",
     .file = "tables/stat.xml",
     .match = R"re((<List key="12">[\s\S]*?<SpellStep(?: value_[0-3]="\d+")+) value_4="\d+"(/>\s*)re"
              R"re(<CostStep(?: value_[0-3]="\d+")+) value_4="\d+")re",
     .replace = "$1$2",
     .words = {"SpellStep: tables/stat.xml has no step 5 in the row 12, which a player's save has reached:",
               "tests/fuzz/corpus/save/at_the_top.svr (Stats.ZiziList.2.CurStep)"}},
    // Style sheets, held as the attributes are, and pictures that show.
    {.name = "APropertyOfThePaletteThatNoPictureDraws",
     .file = "art/palette.css",
     .match = R"re((\.inked, \.toon \{[^}]*?)stroke-width:)re",
     .replace = "$1strok-width:",
     .words = {"the property strok-width is nothing that a picture draws"}},
    {.name = "ALineJoinOfThePaletteThatIsNoneOfItsWords",
     .file = "art/palette.css",
     .match = R"re((\.scenery \{[^}]*?stroke-linejoin: )\w+)re",
     .replace = "$1rond",
     .words = {"stroke-linejoin: rond must be one of: miter round bevel"}},
    {.name = "AnOpacityOfThePaletteBeyondWhole",
     .file = "art/palette.css",
     .match = R"re((\.gloss \{[^}]*?fill-opacity:) [\d.]+)re",
     .replace = "$1 7",
     .words = {"fill-opacity: 7 must be a number from 0 to 1"}},
    {.name = "ANegativeStrokeWidthInAPicturesStyle",
     .file = "pictures/skills.sheet.svg",
     .match = R"re(<use href="#icon-meat"([^>]*?)/>)re",
     .replace =
         "<style>\n      .meat {\n        stroke-width:-3 }\n    </style><use href=\"#icon-meat\"$1 class=\"meat\"/>",
     .placeText = "stroke-width:-3",
     .words = {"stroke-width: -3 must be a number at least 0"}},
    {.name = "ARuleOfThePaletteLeftOpen",
     .file = "art/palette.css",
     .match = R"re((\.shade \{[^}]*?)\s*\})re",
     .replace = "$1",
     .words = {"the rule \".shade\" is not closed with }"}},
    {.name = "ASemicolonMissingInThePalette",
     .file = "art/palette.css",
     .match = R"re((\.inked, \.toon \{ )(stroke: [^;}]*); (stroke-width: [^;}]*);)re",
     .replace = "$1$2 $3;",
     .words = {"a ; is missing between \"$2 $3\""}},
    {.name = "ASelectorOfThePaletteById",
     .file = "art/palette.css",
     .find = ".outlined {",
     .replace = "#outlined {",
     .words = {"the selector \"#outlined\" selects by \"#\""}},
    {.name = "TheHealIconsMeatMovedOffItsCanvas",
     .file = "pictures/skills.sheet.svg",
     .match =
         R"re((data-file="icon_play/heal"[^>]* width="(\d+)" height="(\d+)"[\s\S]*?<use href="#icon-meat" transform="))re",
     .replace = "$1translate(0 342) ",
     .words = {"this is drawn wholly beside the picture's canvas of $2x$3 px"}},
    {.name = "APictureThatShowsNothing",
     .file = "pictures/skills.sheet.svg",
     .match = R"re((data-file="icon_play/heal"[^>]*>)[\s\S]*?(\s*</svg>))re",
     .replace = "$1$2",
     .placeText = "data-file=\"icon_play/heal\"",
     .words = {"the picture shows nothing: every pixel of it is transparent"}},
    {.name = "AVariantOfAPictureThatShowsNothing",
     .file = "pictures/ui_lobby/lobby.sheet.svg",
     .match = R"re((<svg id="medal_gold"[^>]*>)[\s\S]*?(\s*</svg>))re",
     .replace = "$1$2",
     .placeText = "<variant id=\"medal_silver\"",
     .words = {"the picture shows nothing: every pixel of it is transparent"}},
    {.name = "AStillOfARigThatShowsNothing",
     .file = "cast/monsters/mole.rig",
     .match = R"re((still sprite_opt/slot/slot_mole.png \d+x\d+ [^\n]*?at=)(\d+),\d+)re",
     .replace = "$1$2,900",
     .words = {"the picture \"sprite_opt/slot/slot_mole.png\" shows nothing"}},
    {.name = "AnAnimationOfARigThatShowsNothing",
     .file = "cast/objects/obstacle.rig",
     .match = R"re((anim logs[^\n]*\n\s*key \d+ \w+:)logs)re",
     .replace = "$1none",
     .placeText = "anim logs",
     .words = {"the picture \"sprite_opt/object/obstacle/logs_00.png\" shows nothing"}},
    // What a picture names and its files lack, and what its values are once its variables have theirs.
    {.name = "AMisspeltElementOfAPicture",
     .file = "pictures/skills.sheet.svg",
     .find = "<use href=\"#bone\"",
     .replace = "<usee href=\"#bone\"",
     .words = {"<usee> is nothing that a picture holds"}},
    {.name = "APictureOfAFractionOfAPixel",
     .file = "pictures/ui_lobby/lobby.sheet.svg",
     .match = R"re((<svg id="medal_gold"[^>]* width=)"(\d+)")re",
     .replace = "$1\"$2.5\"",
     .words = {"width=\"$2.5\" must be a whole number"}},
    {.name = "AnIdThatNoFileDefines",
     .file = "pictures/skills.sheet.svg",
     .find = "<use href=\"#bone\"",
     .replace = "<use href=\"#boen\"",
     .words = {"\"#boen\" refers to no id of this file or of the shared art"}},
    {.name = "AVariableThatNoFileSets",
     .file = "pictures/skills.sheet.svg",
     .find = "stroke=\"var(--ink)\"",
     .replace = "stroke=\"var(--inc)\"",
     .words = {"unknown variable --inc"}},
    {.name = "AVariableThatGivesAnAttributeAValueThatBreaksItsRule",
     .file = "pictures/level/world_town/town.sheet.svg",
     .find = "style=\"--sand: var(--brick-light)\"",
     .replace = "style=\"--sand: 12\"",
     .placeFile = "art/town.svg",
     .placeText = "fill=\"var(--sand)\"",
     .words = {"fill=\"12\" must be none, a colour"}},
    {.name = "AVariableThatGivesAStyleAValueThatBreaksItsRule",
     .file = "pictures/skills.sheet.svg",
     .match = R"re(<use href="#icon-meat"([^>]*?)/>)re",
     .replace = "<style>\n      .meat {\n        stroke-width: var(--red) }\n    </style><use href=\"#icon-meat\"$1 "
                "class=\"meat\"/>",
     .placeText = "stroke-width: var(--red)",
     .words = {"stroke-width: #", "must be a number"}},
    {.name = "AVariableSetInAPicturesStyle",
     .file = "pictures/skills.sheet.svg",
     .match = R"re(<use href="#icon-meat"([^>]*?)/>)re",
     .replace = "<style>\n      :root { --meat: red }\n    </style><use href=\"#icon-meat\"$1/>",
     .placeText = ":root",
     .words = {"the selector \":root\" sets variables only in art/palette.css"}},
    // Pictures that something asks for.
    {.name = "ASlotPictureThatACopiedMonsterRigBringsAlong",
     .file = "cast/monsters/mole.rig",
     .match = R"re(icon_mole(\*\.png[\s\S]*?still sprite_opt/slot/slot_)mole)re",
     .replace = "icon_mule$1mule",
     .placeFile = "cast/monsters/mule.rig",
     .placeText = "still sprite_opt/slot/slot_mule.png",
     .words = {"nothing shows \"sprite_opt/slot/slot_mule.png\": no field of a table",
               "the code asks for \"sprite_opt/slot/slot_%s.png\" only with the names that it lists, at "
               "src/qv_code/qv_layer/slot/slot_reel.cpp:"},
     .copyTo = "cast/monsters/mule.rig",
     .with = &kMuleRow},
    {.name = "ALookThatNoCharacterWears",
     .file = "cast/monsters/mole.rig",
     .match = R"re(look captain [^\n]*\n)re",
     .replace = "$&look desert fur=brown cloth=red\n",
     .words = {"no character wears the look \"desert\", so nothing shows its ",
               "a row of tables/char.xml with the SpriteName \"mole\" and the CharType \"desert\" would ask for them"}},
    {.name = "AVariantOnASheetThatNothingShows",
     .file = "pictures/ui_lobby/lobby.sheet.svg",
     .match = R"re(<variant id="medal_bronze"[^>]*/>)re",
     .replace = "$&\n  <variant id=\"medal_wood\" of=\"medal_gold\" style=\"--metal: var(--orange-shade)\"/>",
     .placeText = "<variant id=\"medal_wood\"",
     .words = {"nothing shows \"ui_lobby/medal_wood.png\""}},
    {.name = "ACopyOfAPictureFileThatNothingShows",
     .file = "pictures/base/intro_pumo.svg",
     .placeFile = "pictures/base/intro.svg",
     .placeText = "<svg",
     .words = {"nothing shows \"base/intro.png\""},
     .copyTo = "pictures/base/intro.svg"},
    // Layouts, word catalogues and effects: what their readers spell out, and the forms of a colour.
    {.name = "ALayoutConditionThatIsNoExpression",
     .file = "layouts/select.xml",
     .match = R"re((if="\{col != )[^}"]*\}")re",
     .replace = "$1}\"",
     .words = {"if=\"{col != }\" must be an expression"}},
    {.name = "AStyleThatNoFileDefines",
     .file = "layouts/common_popup.xml",
     .find = "style=\"green\"",
     .replace = "style=\"gren\"",
     .words = {"there is no style \"gren\""}},
    {.name = "AnImportOfNoSharedFile",
     .file = "layouts/story/intro_kyle.xml",
     .find = "import=\"comic\"",
     .replace = "import=\"comics\"",
     .words = {"cannot import \"comics\""}},
    {.name = "TextInASprite",
     .file = "layouts/main.xml",
     .find = "<sprite image=\"backdrop/main.png\"/>",
     .replace = "<sprite image=\"backdrop/main.png\">backdrop</sprite>",
     .words = {"<sprite> holds no text: \"backdrop\" would be lost"}},
    {.name = "ACustomPropertyThatNoClassReads",
     .file = "layouts/main.xml",
     .find = "<layout class=\"CCBLayerMainLoader\"",
     .replace = "<layout class=\"CCBLayerMainLoader\" custom-bogus=\"x\"",
     .words = {"<layout> has no attribute custom-bogus"}},
    {.name = "ALayoutColourOfSevenDigits",
     .file = "layouts/inven.xml",
     .match = R"re(color="#([0-9a-fA-F]{7})[0-9a-fA-F]")re",
     .replace = "color=\"#$1\"",
     .words = {"color=\"#$1\" must be a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\""}},
    // A track's colour is a tint: an alpha in it would be lost.
    {.name = "ATrackColourWithAnAlpha",
     .file = "layouts/ingame_ani_combo.xml",
     .match = R"re((<track [^>]*color="[\d.]+: )[a-z]+)re",
     .replace = "$1#ff953080",
     .words = {"each value a colour \"#rgb\" or \"#rrggbb\" (a tint; the opacity is a track of its own)"}},
    {.name = "AnAttributeOfAWordCatalogue",
     .file = "layouts/words/common.xml",
     .find = "<words>",
     .replace = "<words lang=\"en\">",
     .words = {"<words> has no attribute lang"}},
    {.name = "AnElementInsideAWord",
     .file = "layouts/words/common.xml",
     .match = R"re((<word key="ok"[^>]*?)/>)re",
     .replace = "$1><ko>확인</ko></word>",
     .words = {"a <word> holds no <ko>"}},
    {.name = "TextInsideAWord",
     .file = "layouts/words/arcade.xml",
     .match = R"re((<word key="lines"[^>]*?)/>)re",
     .replace = "$1>Lines</word>",
     .words = {"<word> holds no text: \"Lines\" would be lost"}},
    {.name = "AnAttributeOfTheEffectsRoot",
     .file = "effects/pot_effect.xml",
     .find = "<effects>",
     .replace = "<effects speed=\"2\">",
     .words = {"<effects> has no attribute speed"}},
    // Files as their format says, and words in their language.
    {.name = "AnEntityThatXmlLacks",
     .file = "layouts/words/result.xml",
     .find = "fr=\"Victoire !\"",
     .replace = "fr=\"Victoire&nbsp;!\"",
     .words = {"not well-formed XML: Entity 'nbsp' not defined"}},
    {.name = "TwoHyphensInsideAComment",
     .file = "tables/char.xml",
     .match = R"re(<!-- ([^\n]*?) -->)re",
     .replace = "<!-- $1 -- the plain ones. -->",
     .words = {"not well-formed XML: Double hyphen within comment"}},
    {.name = "AControlCharacterInAComment",
     .file = "tables/skill_base.xml",
     .match = R"re((<!-- [^\n]*?) -->)re",
     .replace = "$1\x01 -->",
     .words = {"not well-formed XML: xmlParseComment: invalid xmlChar value 1"}},
    {.name = "ASecondRootElement",
     .file = "layouts/main.xml",
     .find = "</layout>\n",
     .replace = "</layout>\n<layout class=\"CCBLayerMainLoader\"/>\n",
     .words = {"there must be one root element"}},
    {.name = "AnElementClosedOutOfItsOrder",
     .file = "tables/char.xml",
     .match = R"re(</DataStatus>(\s*)</Status>)re",
     .replace = "</Status>$1</DataStatus>",
     .placeText = "<Status><DataStatus>",
     .words = {"not valid XML: XML_ERROR_MISMATCHED_ELEMENT"}},
    {.name = "ALatin1LetterInAnXmlFile",
     .file = "layouts/words/main.xml",
     .match = R"re((fr="[^"]*?)é)re",
     .replace = "$1\xE9",
     .words = {"the byte 0xE9 is not UTF-8"}},
    {.name = "ALatin1LetterInAFileThatSaysItIsLatin1",
     .file = "tables/fx.xml",
     .match = R"re(encoding="UTF-8"(\?>\s*<!-- )The)re",
     .replace = "encoding=\"ISO-8859-1\"$1Caf\xE9: the",
     .placeText = "Caf\xE9",
     .words = {"the byte 0xE9 is not UTF-8"}},
    {.name = "AByteThatIsNotUtf8InARig",
     .file = "cast/monsters/mole.rig",
     .match = R"re((# [^\n]*?):)re",
     .replace = "$1\xB7",
     .words = {"the byte 0xB7 is not UTF-8"}},
    {.name = "StatNamesPastedOneColumnOff",
     .file = "tables/stat.xml",
     .match = R"re(value_1="[^"]*" value_2="([^"]*)" value_3="([^"]*)" value_4="([^"]*)")re",
     .replace = "value_1=\"$1\" value_2=\"$2\" value_3=\"$3\" value_4=\"$3\"",
     .words = {"value_1=\"$1\" must be a text in Korean: Hangul, with no kana, Han"}},
    {.name = "ALayoutWordInTheScriptOfAnotherLanguage",
     .file = "layouts/words/result.xml",
     .match = R"re((<word key="victory"[^>]*? ko=)"[^"]*")re",
     .replace = "$1\"勝利!\"",
     .words = {"the word \"victory\": ko=\"勝利!\" must be a text in Korean: Hangul"}},
};

int LineAt(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

int LineOf(const std::string& text, const std::string& piece) {
  const size_t at = text.find(piece);
  return at == std::string::npos ? 0 : LineAt(text, at);
}

/// A file with its mistake made: the text, the span of what changed in it, and the words of the report.
struct Change {
  // The whole file after the change. The offsets below refer to this text, not to the one that was
  // read.
  std::string text;
  // Where the new text begins to differ from the old one, which can be later than where the match
  // began. Make() moves it past the part that stayed the same.
  size_t at = 0;
  // The length of the new part. It is 0 when something was only cut away, as when ` visible="0"`
  // is dropped from a layer; `at` is then the spot where it stood.
  size_t size = 0;
  // The expected words with the groups of `match` filled in. Places such as `{line of ...}` are
  // still open here, since they need the finished text and sometimes another file.
  std::vector<std::string> words;

  // Gives the line on which the difference begins, even when the new text spans several lines.
  int Line() const { return LineAt(text, at); }

  /// The line of the first `piece` that lies apart from what changed, or 0.
  int LineApart(const std::string& piece) const {
    // Goes on from one character after the last find, so occurrences that overlap each other are
    // looked at too.
    for (size_t found = text.find(piece); found != std::string::npos; found = text.find(piece, found + 1)) {
      // Compares two half-open spans: the piece must end at or before `at`, or begin at or after
      // the end of the change. Take `<tile id="5">` changed to `<tile id="4">`: the first 10
      // characters are the same, so the change is the 3 characters `4">`. The changed tag reaches
      // into that span and is passed over, and the tag that had the id 4 all along is found.
      if (found + piece.size() <= at || found >= at + size) return LineAt(text, found);
    }
    // The caller may then look in the whole text, the change included, or treat 0 as a place that
    // is missing.
    return 0;
  }
};

/// Makes the mistake in `text`, or gives nothing when its text is not there.
std::optional<Change> Make(const Mistake& mistake, const std::string& text) {
  Change change;
  // With a plain `find` this is used as it is, so a dollar sign in it stays a dollar sign. With
  // `match` it is only a pattern, and is replaced further down by its filled-in form.
  std::string put = mistake.replace;
  // How much of the old text is cut. For an entry with `match` the length of the actual match
  // takes its place, since that is known only after the search.
  size_t length = std::strlen(mistake.find);
  if (*mistake.match) {
    // Holds iterators into `text` and copies nothing. The groups can be read only while `text`
    // stays unchanged, which is why the mistake is made in a copy, after the last use of `found`.
    std::smatch found;
    // Giving nothing tells the test that the content has moved on and the entry no longer fits it.
    // The test then fails with the pattern in its message, where an unchanged file would have
    // given a puzzling lack of reports. A pattern that is malformed throws instead.
    if (!std::regex_search(text, found, std::regex(mistake.match))) return std::nullopt;
    // Group 0 is the whole match, so position and length cover the groups too, also those that
    // only serve to find the right row.
    change.at = static_cast<size_t>(found.position(0));
    length = static_cast<size_t>(found.length(0));
    // Fills in `$1`, `$2` and `$&`. If the cooldown of skill 11 were written as "8", the
    // replacement `$1"-$2"` would become the row's text up to the value, followed by "-8" in
    // quotes.
    put = found.format(mistake.replace);
    // The same groups go into the expected words. In that example `"-$2" must be at least 0`
    // becomes `"-8" must be at least 0`, so the entry keeps working when the game's numbers are
    // tuned.
    for (const char* word : mistake.words) change.words.push_back(found.format(word));
  } else {
    // Takes the first occurrence, so a text that stands in several places changes only the topmost
    // one. An entry that means a later one needs a `match` that begins at something unique.
    change.at = text.find(mistake.find);
    if (change.at == std::string::npos) return std::nullopt;
    // There are no groups to fill in here, so the words are taken over letter by letter.
    change.words.assign(mistake.words.begin(), mistake.words.end());
  }
  change.text = text;
  // Chooses between moving a text and changing it where it stands. The two differ in what counts
  // as the change: after a move it is the whole inserted text, after a replacement only what
  // differs from before.
  if (*mistake.before) {
    // Moved: cut where it was found, and put where it goes.
    change.text.erase(change.at, length);
    // Searched after the cut, for two reasons: the offset must fit the shortened text, and the
    // text that was cut must not serve as its own destination.
    const size_t to = change.text.find(mistake.before);
    // The destination is as necessary as the text to move, so its absence is treated like a
    // mistake that cannot be made.
    if (to == std::string::npos) return std::nullopt;
    // Inserted right before the destination. For the shield of the result screen this is just
    // before `</layout>`, which makes it the last element of the file, and so in front of the
    // button that it used to lie behind.
    change.text.insert(to, put);
    // The offset where the text was found means nothing any more once it has been put elsewhere,
    // so the line of the change becomes the line of its new place.
    change.at = to;
    change.size = put.size();
    // Leaves before the comparison with the old text below. That text stood at another place, so a
    // shared beginning would say nothing about what changed.
    return change;
  }
  // Only the copy changes. The comparison that follows needs the old text at the same offset, and
  // takes it from the parameter `text`.
  change.text.replace(change.at, length, put);
  // What it keeps of the text at its start, such as a group that finds its row, is no part of the change.
  const auto kept = std::ranges::mismatch(put, std::string_view(text).substr(change.at, length)).in1 - put.begin();
  // Moves the start past the shared beginning. In the entry about the experience ladder, `$1` runs
  // from the row of level 2 to the total of level 3, several characters of text that stay as they
  // were. Without this step Line() would name the row of level 2, while the report stands at level
  // 3. The old `at` has to be used for the comparison first, so this addition comes after it.
  change.at += static_cast<size_t>(kept);
  // Counts only what is new. For `$& hat` the whole match is kept and the change is the four
  // characters " hat". When the new text is just the beginning of the old one, nothing is left and
  // the size is 0.
  change.size = put.size() - static_cast<size_t>(kept);
  return change;
}

/// Fills in the places in `word` that `{line of ...}` names, reading another file with `read`; an empty text names a
/// place that is not there.
std::string FillIn(std::string word, const Change& change, const std::function<std::string(const std::string&)>& read) {
  // The fixed start of a place, 9 characters long. What follows it, up to the brace that closes
  // it, says what to look for.
  static constexpr std::string_view kOpen = "{line of ";
  // Each round replaces one place and then searches on from the same offset. The number that was
  // put there holds no brace, so the search moves on to the next place and the loop ends when none
  // is left.
  for (size_t open = word.find(kOpen); open != std::string::npos; open = word.find(kOpen, open)) {
    // A text may hold braces of its own, as a template's does.
    size_t close = open;
    // The number of braces that are open at the current character. It reaches 1 at the opening
    // brace and comes back to 0 at the one that closes the place.
    int depth = 0;
    // The test stands at the end because the depth is 0 before the first character has been read.
    // With the test at the start, the loop would not run at all.
    do {
      // In `{line of text="@shop.{item}" in layouts/shop.xml}` the depth goes from 1 to 2 at
      // `{item`, back to 1 behind it, and to 0 at the last brace. Stopping at the first closing
      // brace would cut the text off after "item".
      depth += word[close] == '{' ? 1 : word[close] == '}' ? -1 : 0;
    } while (++close < word.size() && depth > 0);
    // The word ended while a brace was still open. The empty result makes the test fail with the
    // word in its message, as it does for a text that is not found.
    if (depth != 0) return "";
    // At this point `close` is one past the closing brace, hence the 1. For `{line of
    // on="onNext"}` at offset 0, `close` is 21, and the piece is the 21 - 1 - 9 = 11 characters
    // `on="onNext"`.
    std::string piece = word.substr(open + kOpen.size(), close - 1 - open - kOpen.size());
    int line = 0;
    // The last " in " is taken, since the file stands at the end and the text before it may hold
    // the same word.
    const size_t in = piece.rfind(" in ");
    // Skips the 4 characters of " in ". Without one the name is empty, and the piece is looked for
    // in the changed file.
    const std::string file = in == std::string::npos ? "" : piece.substr(in + 4);
    if (piece == "the change") {
      // These exact words are reserved for the changed line, and are tested before anything is
      // searched for. They serve entries whose report stands elsewhere and points back at the
      // change, such as two members of one name.
      line = change.Line();
    } else if (!file.empty() && file.find_first_of(" \"") == std::string::npos) {
      // Reached only when the name has no blank and no quote. A text like `title="Stay in town"`
      // would give the name `town"`, so the quote shows that " in " belongs to the text and that
      // no file is meant. In the other file the first occurrence counts, since nothing in it has
      // to be kept apart from the change.
      line = LineOf(read(file), piece.substr(0, in));
    } else {
      // The change itself is left out on purpose. When a name is given twice, the report at the
      // new one refers to the old one, and a plain search could find the new one first.
      line = change.LineApart(piece);
    }
    // A line of 0 would go into the expected words as a number that no report holds. The empty
    // text tells the caller the real reason.
    if (line == 0) return "";
    word.replace(open, close - open, std::to_string(line));
  }
  // A word without a place comes back unchanged. An empty word could not be told from a failure,
  // so entries have none.
  return word;
}

/// The game's content, and the packaged folder that the build made of it, in folders where a case may spoil a file.
/// The packaged files are links to the build's, and the build replaces a link rather than write through it.
class ContentMistakes : public Testing::PackFixture, public testing::WithParamInterface<Mistake> {
 protected:
  // Runs anew for each test and each entry of the table, so a case cannot see what another one
  // spoilt. The content is really copied, since the cases write to it, while the packaged files
  // are linked, which is much cheaper for files that mostly stay as they are.
  ContentMistakes() {
    fs::copy(Testing::SourceDir() + "content", m_dir.path("content"), fs::copy_options::recursive);
    const fs::path assets = Host::assetRoot();
    // Goes through the packaged files one by one, because the folders have to be real ones: a
    // linked folder would let the build put new files among those of the real build.
    for (const fs::path& file : Pack::ListFiles(assets)) {
      // Keeps the path below the assets folder, so the packaged folder of the case has the same
      // layout as the real one.
      const fs::path link = m_dir.path("out") / file.lexically_relative(assets);
      // A link cannot be made in a folder that does not exist. A folder that is there already is
      // no error for this call.
      fs::create_directories(link.parent_path());
      fs::create_symlink(file, link);
    }
    // A real copy, so what this case's build writes to it stays in the case. `copy_file` fails
    // when its target exists, so the list above must not have linked this file already.
    fs::copy_file(assets / ".manifest", m_dir.path("out/.manifest"));
  }

  /// What `pumo-pack check` reports: the build's mistakes, or else the checks'.
  std::string Check() {
    // With the build's cache, in which the pictures of a changed rig are mostly drawn already.
    m_diagnostics = {};
    // The cache is shared with other runs, while the content and the packaged folder are the
    // case's own. The recipes can report mistakes of their own, such as bad syntax or values out
    // of range.
    Pack::Build({m_dir.path("content"), m_dir.path("out"), Testing::PackCache()}, Pack::AllRecipes(), m_diagnostics);
    // The checks read what the build has packaged. After a failed build some of that is old or
    // absent, so they would add reports that only follow from the first mistake. An entry must
    // therefore expect words from one of the two stages, never from both.
    if (!m_diagnostics.HasErrors()) {
      // The last argument gives the folder with saved games. The entries about rows and steps that
      // a player's save holds need it, and expect file names from it in their words.
      Pack::CheckContent(m_dir.path("content"), m_dir.path("out"), m_diagnostics,
                         Testing::SourceDir() + "tests/fuzz/corpus");
    }
    // Each error is one line of this text. The tests rely on that when they count line breaks to
    // learn how many errors there are.
    return Errors();
  }

  /// Whether one report names that place, as "FILE:LINE", and says all of `words`.
  static bool Reports(const std::string& errors, const std::string& place, const std::vector<std::string>& words) {
    std::istringstream lines(errors);
    // Each line is judged alone. Words that are spread over two reports do not count, even if both
    // stand at the same place.
    for (std::string line; std::getline(lines, line);) {
      // Splits a report into its place and what it says. A line without this mark, such as a note
      // or the rest of a longer message, is passed over below.
      const size_t end = line.find(": error: ");
      const std::string named = line.substr(0, end);
      // Accepts the place on its own or behind a longer path. The slash before it makes sure that
      // a whole name is compared, and because the line number ends the text, `tables/char.xml:12`
      // does not fit a report at `tables/char.xml:112`.
      if (end == std::string::npos || (named != place && !named.ends_with("/" + place))) continue;
      const auto says = [&line](const std::string& word) {
        // Begins at the mark, so a word that only occurs in the file's name does not count. This
        // matters for entries whose words name a file themselves.
        return line.find(word, line.find(": error: ")) != line.npos;
      };
      // The order of the words is not tested, and they may overlap. An empty list would accept any
      // error at the place.
      if (std::all_of(words.begin(), words.end(), says)) return true;
    }
    return false;
  }
};

// The ground that the other cases stand on. If the content had an error of its own, a case could
// pass because of it, and the tests that count errors would be off. When this test fails, look at
// it before the others.
TEST_F(ContentMistakes, TheContentAsItIsHasNone) { EXPECT_EQ(Check(), ""); }

// What follows a comment that is left open is lost, and is not reported thing by thing.
TEST_F(ContentMistakes, ACommentOfThePaletteLeftOpenIsOneError) {
  const std::string palette = m_dir.path("content/art/palette.css");
  // A file that cannot be read becomes an empty text, which the assertion two lines below then
  // reports.
  std::string text = Pack::ReadFile(palette).value_or("");
  const std::string comment = "/* Bright colours: fighters, pick-ups and the interface. */";
  // Stops here when the palette's comment has been reworded. The calls after this would otherwise
  // work with an offset that does not exist.
  ASSERT_NE(text.find(comment), std::string::npos);
  text.replace(text.find(comment), comment.size(), comment.substr(0, comment.size() - 3));
  // The old file goes first, so the text is written to a new file and not into the existing one.
  fs::remove(palette);
  m_dir.write("content/art/palette.css", text);

  const std::string errors = Check();
  EXPECT_TRUE(Reports(errors, "art/palette.css:" + std::to_string(LineOf(text, comment.substr(0, 20))),
                      {"this comment is not closed with */"}))
      << errors;
  // The point of the test. The rest of the palette is lost with the comment, and pictures ask for
  // its variables and classes, so one slip could easily give a long list of errors.
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

// The two objects are handed to nothing in this test, yet the checks know of them: making one is
// enough to enter it, along with its line of code. They have to exist before Check() is called.
TEST_F(ContentMistakes, AFileThatCodeNamesIsRequiredAtTheLineThatNamesIt) {
  // Of the first family, only the last is missing; of the second, all four.
  const IO::FixedFile bars{IO::FixedFile::Picture, "ui_ingame_play/enemy_bar%s.png", {{"", "_bg", "_rim"}}};
  // Refers to the line right above, so nothing may be put between the two, and the declaration has
  // to end there.
  const int barsLine = __LINE__ - 1;
  // Two names and two numbers give 2 x 2 = 4 files: main00, main01, boss00 and boss01. None of
  // them exists, since the game's own music has no such numbers.
  const IO::FixedFile tunes{
      IO::FixedFile::File, "sound/bgm/bgm_%s%02d.ogg", {{"main", "boss"}, IO::FilePart::Numbers(0, 2)}};
  // The declaration takes two lines, and the report names the second of them. A formatter that
  // joins or splits them leaves this right only as long as the line above is the last one of the
  // declaration.
  const int tunesLine = __LINE__ - 1;
  // Builds a place from this file's path within the source tree, which is also how the reports
  // name a file of code.
  const auto at = [](int line) { return "tests/pack/content_mistakes_test.cpp:" + std::to_string(line); };

  const std::string errors = Check();
  EXPECT_TRUE(Reports(errors, at(barsLine), {"no source makes the file \"ui_ingame_play/enemy_bar_rim.png\""}))
      << errors;
  EXPECT_TRUE(Reports(errors, at(tunesLine), {"no source makes the file \"sound/bgm/bgm_boss01.ogg\""})) << errors;
  // One missing picture and four missing tunes. The exact number shows that the two pictures of
  // the first family that do exist are not reported.
  EXPECT_EQ(std::ranges::count(errors, '\n'), 5) << errors;
}

// Four kinds of names, each with one slip. Three are reported at the line of code that gives them.
// The state is different: it is required of blueprints, so the report stands at each blueprint
// that lacks it, and only mentions the line of code.
TEST_F(ContentMistakes, ANameThatCodeGivesIsRequiredAtTheLineThatGivesItOrAtTheBlueprintThatLacksIt) {
  using Engine::CodeName;
  // Differs by one letter from the effect "effect_get_bone/anim", which the content has. It shows
  // that a near name is not accepted in place of the right one.
  const CodeName sparkle{CodeName::Effect, "effect_get_bone/anime"};
  // As with the other lines noted in this test, it has to follow its declaration directly.
  const int sparkleLine = __LINE__ - 1;
  // The name is no registered class at all, so the mistake is in the code and is reported there,
  // whatever the blueprint "projectile" holds.
  const CodeName status{CodeName::Component, "CmpStatuss", {"projectile"}};
  const int statusLine = __LINE__ - 1;
  // Says that a blueprint with CmpStateDamage among its components also needs this state. Two
  // blueprints are expected to be named for it, which makes this one slip worth two errors.
  const CodeName death{CodeName::State, "StateDaed", {"CmpStateDamage"}};
  const int deathLine = __LINE__ - 1;
  // The list names the rig in which the animation is looked for, here "cast/objects/effect.rig".
  const CodeName spark{CodeName::ObjectAnimation, "lightnin", {"effect"}};
  const int sparkLine = __LINE__ - 1;
  const auto at = [](int line) { return "tests/pack/content_mistakes_test.cpp:" + std::to_string(line); };
  // Read from the source tree. The copy in the case's folder has not been changed, so the lines
  // are the same.
  const std::string blueprints = Host::readFile(Testing::SourceDir() + "content/blueprints.xml");
  const auto blueprint = [&](const char* type) {
    // The quote after the type ends the name, so a blueprint whose type merely begins with the
    // same letters is not found by mistake.
    return "blueprints.xml:" + std::to_string(LineOf(blueprints, std::string("<GameObject type=\"") + type + "\""));
  };

  // The content is as it was built, so no rig is built again, and the checks find what the code lacks.
  const std::string errors = Check();
  EXPECT_TRUE(Reports(errors, at(sparkleLine), {"effects/pot_effect.xml has no effect \"effect_get_bone/anime\""}))
      << errors;
  EXPECT_TRUE(Reports(errors, at(statusLine), {"\"CmpStatuss\" is no class of the kind Game::GameComponent"}))
      << errors;
  for (const char* fighter : {"pumo", "character"}) {
    // Both words have to be in one report: what is needed and why, and the line of code that asks
    // for it. A maintainer can then start from either end.
    EXPECT_TRUE(Reports(errors, blueprint(fighter),
                        {"needs the state \"StateDaed\" among its components, since CmpStateDamage changes to it",
                         at(deathLine).c_str()}))
        << errors;
  }
  EXPECT_TRUE(Reports(errors, at(sparkLine), {"cast/objects/effect.rig has no animation \"lightnin\""})) << errors;
  // The effect, the component, the animation, and the state once for "pumo" and once for
  // "character" make five. A sixth would mean that a name is reported both at the code and at the
  // content, or that one more blueprint is held to the state.
  EXPECT_EQ(std::ranges::count(errors, '\n'), 5) << errors;
}

// Calls the check for one table directly, with a list of keys made here, so no build runs and no
// other check adds to the errors.
TEST_F(ContentMistakes, AKeyThatCodeGivesIsRequiredAtTheLineThatGivesIt) {
  // The list starts two lines further down: the line in between opens the array. The entries have
  // to stay one to a line, since an entry's line is this number plus its index.
  const int first = __LINE__ + 2;
  // Entry 0 and entry 3 have the same key under different names, entry 1 has a key that the table
  // lacks, and entry 2 is right. One list thus shows a doubled key, a missing row and a key that
  // passes.
  const CodeKey<Popup> ids[] = {
      {Popup::NoPotion, "NoPotion", {__FILE__, __LINE__}},
      {Popup{9999}, "Nowhere", {__FILE__, __LINE__}},
      {Popup::ConfirmQuit, "ConfirmQuit", {__FILE__, __LINE__}},
      {Popup::NoPotion, "AgainNoPotion", {__FILE__, __LINE__}},
  };
  const auto at = [first](int entry) {
    return "tests/pack/content_mistakes_test.cpp:" + std::to_string(first + entry);
  };

  // A separate object, so that only what this call reports is counted.
  Pack::Diagnostics diagnostics;
  // The view lives only until the end of this statement. Its reports go into `diagnostics`, which
  // outlives it and can be read afterwards.
  Pack::RequireRowsOf<qvDataPopupList, Popup>(Pack::ContentView(m_dir.path("content"), m_dir.path("out"), diagnostics),
                                              "Popup", ids);
  const std::string errors = diagnostics.Text();
  EXPECT_TRUE(Reports(errors, at(1), {"tables/popup.xml has no row 9999"})) << errors;
  // Of a pair with one key, either may be the wrong one, so both lines are named, each with a
  // pointer to the other.
  EXPECT_TRUE(Reports(errors, at(0), {"Popup::NoPotion (2) shares its key with Popup::AgainNoPotion (2) at "}))
      << errors;
  EXPECT_TRUE(Reports(errors, at(3), {"Popup::AgainNoPotion (2) shares its key with Popup::NoPotion (2) at "}))
      << errors;
  // One error for the missing row and two for the pair. Nothing is left for ConfirmQuit, which has
  // a row and a key of its own.
  EXPECT_EQ(std::ranges::count(errors, '\n'), 3) << errors;
}

// Guards the checks themselves. A check names a field by a text, which the compiler cannot compare
// with the row's class, so a misspelt one has to show up as an error and not as a place that is
// merely vague.
TEST_F(ContentMistakes, ACheckThatNamesAFieldThatItsRowLacksStopsTheBuild) {
  Pack::Diagnostics diagnostics;
  const Pack::ContentView content(m_dir.path("content"), m_dir.path("out"), diagnostics);
  // The row of level 2 is used without a test for null, so the table must have it. It is looked up
  // in the view, since At() finds a place by the row object that it is given.
  const qvDataLevel& level = *content.Table<qvDataLevelList>().Find(2);
  // Row 10 of the spells. Its fields include a nested Status, which is needed for the names with a
  // dot below.
  const DataSpell& spell = *content.Table<DataSpellList>().MapList[10];
  // The results are not used; only what the calls write to `diagnostics` matters. The two names
  // are a plain field and one that ends in a number.
  for (const char* field : {"TotalExp", "RewardValue1"}) content.At(level, field);
  // A dot leads into a field of a nested object, and both parts have to be right.
  content.At(spell, "Status.MaxHealth");
  // Must be empty before the wrong names are tried, or the errors below could not be put down to
  // them.
  EXPECT_EQ(diagnostics.Text(), "");

  // One slip in the letters and one in the number. RewardValue1 is accepted above and RewardValue9
  // is refused here, so the number at the end is compared too and not just the name before it.
  for (const char* field : {"TotalXP", "RewardValue9"}) content.At(level, field);
  // Only the part after the dot is wrong, which shows that the check goes on into the nested
  // object.
  content.At(spell, "Status.MaxHealht");
  const std::string errors = diagnostics.Text();
  // Each at its row.
  const auto row = [this](const std::string& table, const std::string& start) {
    // Gives the place of a row by the opening tag of its list entry. The field does not exist, so
    // the row is the nearest place that there is.
    return table + ":" + std::to_string(LineOf(m_dir.read("content/" + table), start));
  };
  // The quotes belong to the text that is looked for, so the name has to be given whole and not as
  // a part of another one.
  for (const char* field : {"\"TotalXP\"", "\"RewardValue9\""}) {
    EXPECT_TRUE(
        Reports(errors, row("tables/level.xml", "<LevelList key=\"2\">"), {"the content check names a field ", field}))
        << errors;
  }
  EXPECT_TRUE(Reports(errors, row("tables/spell.xml", "<MapList key=\"10\">"),
                      {"names a field \"Status.MaxHealht\", which DataSpell"}))
      << errors;
}

// Values that the rig's own rules keep it from making, or that it does not name: a fault of the rig compiler.
TEST_F(ContentMistakes, WhatTheRigCompilerWritesIsHeldToTheGamesRulesAtTheRigsLine) {
  // Starts from the packaged sprite that the real build made, and not from the rig, since the
  // rig's own rules would refuse the values that are set below.
  const std::string packaged = m_dir.path("out/data_ntp/sprite/mole.bin");
  tObjectInfo mole;
  // A file that is missing or cannot be read gives an empty text and ends the test here, before an
  // empty object is used.
  ASSERT_TRUE(Pack::FromScrambledBin(Pack::ReadFile(packaged).value_or(""), mole));
  // A reference into `mole`, so the changes below are made in the object that is written back at
  // the end.
  tAnimInfo& attack = *mole.AnimInfo.Find("attack1")->Get();
  // A frame that strikes has its attack from the `hit=`, and the rest from the animation.
  const auto strikes = std::ranges::find(attack.FrameInfo, 401, [](const auto& frame) { return frame->AtkInfo; });
  // Without a frame that has the attack 401 there would be nothing to spoil, and the next lines
  // would use an iterator that points past the end.
  ASSERT_NE(strikes, attack.FrameInfo.end());
  (*strikes)->Delay = 0;
  (*strikes)->AttackBox.z = -3;
  // A picture in the right folder with a number that no rig makes. The report writes it with
  // "sprite_opt/" in front, the path under which such a picture is packaged, and not with the
  // "sprite:" used here.
  attack.FrameInfo[1]->Frame = "sprite:character/mole/attack1_99.png";
  // Frames 1 and 2 are used by their index, so the animation needs at least three of them. The
  // values are put into different frames or fields, so that one does not hide another.
  attack.FrameInfo[2]->BoundBox.z = -5;
  // The list holds events of several classes. Each downcast gives null for an event of another
  // class, so an event is touched only by the line that is meant for it.
  for (const SmartPtr<tAnimNotify>& notify : attack.NotifyInfo) {
    // Only a move with a force above 0 is changed. For such a forward move a reduction above 0
    // breaks the rule that it be at most 0.
    if (const auto move = notify.Downcast<tAnimNotify_Move>(); move && move->MoveForce > 0) move->Reduction = 5;
    if (const auto sound = notify.Downcast<tAnimNotify_PlaySound>()) sound->SoundName = "fx_clawz";
    // This event belongs to the strike, and its values come from the `hit=` of the rig. The report
    // about it is therefore awaited at that line, and not at the animation.
    if (const auto change = notify.Downcast<tAnimNotify_ChangeAttackInfoIndex>()) change->Time = -3;
  }
  // The packaged file is a link to the build's.
  fs::remove(packaged);
  // The link is removed before this, since writing through it would spoil the sprite of the real
  // build, and with it the cases that run later.
  m_dir.write("out/data_ntp/sprite/mole.bin", Pack::ToScrambledBin(mole));

  const std::string rig = Host::readFile(Testing::SourceDir() + "content/cast/monsters/mole.rig");
  // The lines come from the rig's text, though the faulty values stand only in the compiled file.
  // The check has to find its way back from a frame or an event to the line that it came from.
  const auto at = [&](const char* text) { return "cast/monsters/mole.rig:" + std::to_string(LineOf(rig, text)); };
  // Reports into the fixture's own diagnostics, because Errors() reads from there.
  const Pack::ContentView content(m_dir.path("content"), m_dir.path("out"), m_diagnostics);
  // Called on its own and not through Check(), which would run the build before it and report what
  // the other checks find as well.
  Pack::CheckSpriteDefinitions(content);
  const std::string errors = Errors();
  // A value of a frame that no word of the rig gives directly is reported at the start of its
  // animation.
  EXPECT_TRUE(Reports(errors, at("anim attack1"), {"Delay=\"0\" must be above 0 (seconds"})) << errors;
  // The name stops before the ending, so the report may go on with it in any form.
  EXPECT_TRUE(Reports(errors, at("anim attack1"), {"no rig makes the picture \"sprite_opt/character/mole/attack1_99"}))
      << errors;
  EXPECT_TRUE(Reports(errors, at("anim attack1"), {"BoundBox=\"", "must be z at least 0 (the width)"})) << errors;
  EXPECT_TRUE(Reports(errors, at("anim attack1"), {"Reduction=\"5\" must be at most 0"})) << errors;
  // The rig names no such sound, so the animation stands for it.
  EXPECT_TRUE(Reports(errors, at("anim attack1"), {"tables/fx.xml has no row \"fx_clawz\""})) << errors;
  // The box of the strike is written in the rig by `hit=401`, so this goes to the more exact
  // place. The frame's own delay, though set on the same frame, is reported at the animation.
  EXPECT_TRUE(Reports(errors, at("hit=401"), {"AttackBox=\"", "must be z at least 0 (the width)"})) << errors;
  EXPECT_TRUE(Reports(errors, at("hit=401"), {"Time=\"-3\" must be at least 0"})) << errors;
  // Seven values were spoilt: the delay, the picture, the body box, the reduction, the sound, the
  // attack box and the time. Each must be reported once, and nothing else of the mole.
  EXPECT_EQ(std::ranges::count(errors, '\n'), 7) << errors;
}

// For each entry: makes the mistake that goes with it, if there is one, then the mistake itself,
// works out the place and the words from the changed text, and only then runs the build and the
// checks. The expectations never depend on a fixed line number, so the content can grow without
// changes here.
TEST_P(ContentMistakes, AreNamedWhereTheyWereMade) {
  const Mistake& mistake = GetParam();
  // Used for the entry and for the change that goes with it. It writes the changed file and hands
  // back the change, whose text and span are needed later to find lines.
  const auto make = [this](const Mistake& made) {
    const std::string file = m_dir.path("content/") + made.file;
    // An unreadable file counts as empty. A `find` or `match` with some text in it is then not
    // found, and the assertion after the call names the file.
    std::optional<Change> change = Make(made, Pack::ReadFile(file).value_or(""));
    // Returns before anything is removed or written, so the content is still whole when the test
    // reports the failure.
    if (!change) return change;
    // After a move the old file must be gone, or the content would hold both names. For a copy it
    // has to stay, since the point of such an entry is the second file.
    if (!*made.copyTo) fs::remove(file);
    // A copy comes before a move, and a move before the file's own name, so an entry should set at
    // most one of the two.
    const char* to = *made.copyTo ? made.copyTo : *made.moveTo ? made.moveTo : made.file;
    m_dir.write(std::string("content/") + to, change->text);
    return change;
  };
  // Comes before the mistake, so that the content is complete but for the one thing that is
  // tested. The monster "mule" shows why: its row in the character table asks for the rig and its
  // icon, so the copied rig has a use, and what is left to report is the slot picture that nothing
  // shows.
  if (mistake.with) {
    // Fails on its own and names the file, so a companion change that no longer fits is not
    // mistaken for a fault of the entry.
    ASSERT_TRUE(make(*mistake.with)) << mistake.with->file << " has no " << mistake.with->find;
  }
  const std::optional<Change> change = make(mistake);
  ASSERT_TRUE(change) << mistake.file << " has no " << (*mistake.match ? mistake.match : mistake.find);

  // The report may stand in another file than the change. A part renamed in "mole.svg" is missed
  // by the bone in "mole.rig", and the bone's line is then the place to name.
  const std::string placeFile = *mistake.placeFile ? mistake.placeFile : mistake.file;
  std::string place = placeFile;
  if (!mistake.atFile) {
    // The default: the line where the new text begins to differ. Most entries need nothing more,
    // since their mistake is a value on one line.
    int line = change->Line();
    if (placeFile.starts_with("src/")) {
      // Code is not copied to the case's folder, so its lines are read from the source tree. The
      // first occurrence counts, which is why such entries give a text with its quotes or with the
      // start of the macro or call around it.
      line = LineOf(Host::readFile(Testing::SourceDir() + placeFile), mistake.placeText);
    } else if (placeFile != mistake.file) {
      // Read after the change was written, so a file that was moved or copied is found under its
      // new name. When an entry with a moved file gives no `placeText`, the replacement itself is
      // looked for: it stands in the new file and nowhere else by design of the entry.
      line = LineOf(m_dir.read("content/" + placeFile), *mistake.placeText ? mistake.placeText : mistake.replace);
    } else if (*mistake.placeText) {
      // Looks outside the change first. When `member="btnNo"` is made a second `member="btnYes"`,
      // the report is awaited at the button that had the name before, and a search from the top
      // could stop at either of them.
      line = change->LineApart(mistake.placeText);
      // Only when the text stands nowhere else is the change searched as well. This serves a
      // replacement of several lines: in the one that opens a `<style>`, then a rule, then
      // `stroke-width:-3`, the change begins at the first line, and the report belongs two lines
      // further down.
      if (line == 0) line = LineOf(change->text, mistake.placeText);
    }
    ASSERT_GT(line, 0) << placeFile << " has no " << mistake.placeText;
    place += ":" + std::to_string(line);
  }
  std::vector<std::string> words;
  for (const std::string& word : change->words) {
    // The reader takes files from the changed content, so a line in another file is right even
    // when the companion change has moved it.
    words.push_back(FillIn(word, *change, [this](const std::string& name) { return m_dir.read("content/" + name); }));
    // Also ends the test when a brace was left open in the word. The message holds the word before
    // it was filled in, which is the form that stands in the table, apart from its groups.
    ASSERT_NE(words.back(), "") << "no place for " << word;
  }

  const std::string errors = Check();
  // Other reports are allowed, since one mistake may well have several consequences. On failure
  // the message shows the expected place and the full list, which is often enough to see whether
  // the line or the wording has changed.
  EXPECT_TRUE(Reports(errors, place, words)) << "expected at " << place << ":\n" << errors;
}

// Makes one test of each entry and names it after the entry, so a single mistake can be run alone
// with a filter. Two entries with the same name would be refused when the tests are registered.
INSTANTIATE_TEST_SUITE_P(Content, ContentMistakes, testing::ValuesIn(kMistakes),
                         [](const testing::TestParamInfo<Mistake>& info) { return info.param.name; });

}  // namespace
