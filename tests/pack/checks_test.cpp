/*
 * Runs the content checks over tiny tables, maps and packaged files written for each test, and
 * looks for single reports in the error text. ContentChecks turns a few rows into a complete set
 * of tables, runs Pack::CheckContent on the folder and returns the errors. Most cases come in
 * pairs, one that breaks a rule and one that keeps it, so a check that always complains fails just
 * as one that never does. A last test covers Pack::NearestName, which picks the written name that
 * a misspelt one most likely meant.
 */
#include "pack/checks/checks.h"

#include <cstring>
#include <map>
#include <regex>

#include "pack/checks/nearest_name.h"
#include "pack/support/pack_fixture.h"
#include "pack/table_kinds.h"
#include "platform/engine/image.h"

namespace {

/// The property and the row class of the tables that the cases use.
const std::map<std::string, std::pair<std::string, std::string>> kForms = {
    {"achievement", {"List", "qvDataAchievement"}},
    {"char", {"CharList", "qvDataCharacter"}},
    {"cutscene", {"List", "qvDataCutScene"}},
    {"damage", {"AttackInfoList", "tAttackInfo"}},
    {"defense", {"List", "qvDataDefence"}},
    {"defense_stage", {"List", "qvDataDefenceStage"}},
    {"fx", {"List", "qvDataFX"}},
    {"item", {"ItemList", "qvDataItem"}},
    {"itemset", {"List", "qvDataItemSet"}},
    {"level", {"LevelList", "qvDataLevel"}},
    {"popup", {"PopupList", "qvDataPopup"}},
    {"product", {"ProductList", "qvDataProduct"}},
    {"proj", {"ProjList", "qvDataProjectile"}},
    {"skill_base", {"SkillList", "qvDataSkill"}},
    {"skill_level", {"SkillLevelList", "qvDataSkillLevel"}},
    {"skill_property", {"SkillPropertyList", "qvDataSkillProperty"}},
    {"spawn", {"SpawnList", "qvDataSpawn"}},
    {"spell", {"MapList", "DataSpell"}},
    {"star", {"List", "qvDataStar"}},
    {"string", {"List", "qvDataString"}},
    {"tutorial", {"List", "qvDataTutorial"}},
    {"world", {"StageList", "qvDataStage"}},
};

// One entry of a table as raw XML text. Check() pastes the parts between tags without escaping
// them, so quotes and angle brackets have to be written as XML wants them.
struct Row {
  // Has to equal the name of a table kind, and to have an entry in kForms: a row of an unknown
  // table is left out, and a known table without an entry makes `at` throw.
  std::string table;
  std::string key;  ///< The entry's attributes.
  // Stays on one line in the cases here. A line break within it would move what follows away from
  // the line that the expected reports name.
  std::string fields;
};

/// A rule, with a row that breaks it and the fields that mend it.
struct Case {
  Row broken;
  // Takes the place of `broken.fields` alone. The table, the key and the neighbours stay, so
  // nothing but these fields can make the report go away.
  std::string mended;
  // The start of what follows "error: ". It is looked for as part of the text, so it may stop
  // before wording that the case has no interest in.
  std::string message;
  // Rows that the rule looks up or compares with, such as the skill that a property belongs to.
  // They may be of the same table as the broken row.
  std::vector<Row> neighbours = {};
};

// Check() writes the tables and then judges them, while Recheck() judges what is on the disk. A
// test that has to spoil or remove a file calls Check() first, then changes the file, then calls
// Recheck().
class ContentChecks : public Testing::PackFixture {
 protected:
  /// Checks content whose tables are empty but for these rows. A table's first row has its fields on line 3.
  std::string Check(const std::vector<Row>& rows) {
    // Each known kind gets a file, even when no row is given for it. Otherwise the missing file
    // would itself be reported and would silence the reports about keys into that table.
    for (const Pack::TableKind& kind : Pack::AllTableKinds()) {
      std::string xml = "<" + kind.root->GetName().Str() + ">\n";
      for (const Row& row : rows) {
        if (row.table != kind.name) continue;
        const auto& [property, rowClass] = kForms.at(row.table);
        xml += "<" + property + " " + row.key + "><" + rowClass + ">\n" + row.fields + "</" + rowClass + "></" +
               property + ">\n";
      }
      Source(kind.SourcePath(), xml + "</" + kind.root->GetName().Str() + ">");
    }
    return Recheck();
  }

  std::string Recheck() {
    // Without this the errors of an earlier call would still be there, and a mended row would seem
    // to be reported.
    m_diagnostics = {};
    Pack::CheckContent(m_dir.path("content"), m_dir.path("out"), m_diagnostics);
    return Errors();
  }
};

bool Mentions(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST_F(ContentChecks, ABrokenRuleIsReportedAtItsFieldAndAMendedOneIsNot) {
  // These files only have to exist at their packaged paths, so empty ones do. The mended rows
  // below name "hit.ogg" and "level:town/1.tmx".
  m_dir.write("out/sound/fx/hit.ogg", "");
  m_dir.write("out/level/town/1.tmx", "");
  // The checks take the effects as the game reads them, from the packaged copy of the source.
  Source("effects/pot_effect.xml", "<effects><effect name='spell/heal'/></effects>");
  m_dir.write("out/effect/pot_effect.ssbp", "<effects><effect name='spell/heal'/></effects>");
  const Row skill{"skill_base", "key='7'", "<SkillClassName value='CmpStateSkill'/>"};
  // Many pairs sit on either side of a limit. A stage clock of 90 s fails against a slowest rank
  // time of 90 s, and 91 s passes. A potion offer of 5 with a bonus of 1 gives 6 and fails, while
  // 4 and 1 give 5. The step from 100 to 250 experience must be 150. 250 bones buy 5 rubies, and 5
  // rubies buy 250 bones with a bonus of 50, which is 300 and more than was paid; at a price of
  // 300 the two are even, and that is allowed.
  const Case cases[] = {
      {{"skill_property", "", "<BaseSkillKey value='7'/><PropName value='CoolTme'/>"},
       "<BaseSkillKey value='7'/><PropName value='AnimName'/>",
       "PropName: CmpStateSkill has no",
       {skill}},
      {{"skill_property", "", "<BaseSkillKey value='7'/><PropName value='IsTargetToSameTeam'/><PropValue value='1'/>"},
       "<BaseSkillKey value='7'/><PropName value='IsTargetToSameTeam'/><PropValue value='true'/>",
       "PropValue: is no value",
       {skill}},
      {{"skill_property", "", "<BaseSkillKey value='7'/><PropName value='SkillRange'/><PropValue value='300'/>"},
       "<BaseSkillKey value='7'/><PropName value='SkillRange'/><PropValue value='600'/>",
       "PropValue: qvCmpSkillRangeAI sets SkillRange to",
       {{"skill_base", "key='7'", "<SkillClassName value='qvCmpSkillRangeAI'/>"}}},
      {{"skill_property", "", "<BaseSkillKey value='7'/><PropName value='MaxAction'/><PropValue value='6'/>"},
       "<BaseSkillKey value='7'/><PropName value='MaxAction'/><PropValue value='3'/>",
       "PropValue: qvCmpSkillMeleeAction sets MaxAction to \"4\" itself",
       {{"skill_base", "key='7'", "<SkillClassName value='qvCmpSkillMeleeAction'/>"}}},
      {{"skill_base", "key='7'", "<SkillClassName value='qvCmpSkillMeleeAI'/><SkillStateName value='Poke'/>"},
       "<SkillClassName value='qvCmpSkillMeleeAI'/><SkillStateName value='xjCmpSkillBaseAI'/>",
       "SkillStateName: must be \"xjCmpSkillBaseAI\""},
      {{"skill_base", "key='7'", "<SkillClassName value='qvCmpSkillMelee'/>"},
       "<SkillClassName value='qvCmpSkillDeru'/>",
       "SkillClassName: this class needs an AnimName row"},
      {{"spell", "key='1'", "<SpellEffect value='spell/hael'/>"},
       "<SpellEffect value='spell/heal'/>",
       "SpellEffect: there is no effect"},
      {{"fx", "key='hit'", "<Path value='hat.ogg'/>"}, "<Path value='hit.ogg'/>", "Path: no source makes the file"},
      {{"fx", "key='hit'", "<Path value='../fx/hit.ogg'/>"},
       "<Path value='hit.ogg'/>",
       "<Path>: value=\"../fx/hit.ogg\" must name a sound effect"},
      {{"damage", "key='1'", "<HitSound value='hti'/>"},
       "<HitSound value='hit'/>",
       "HitSound: tables/fx.xml has no row",
       {{"fx", "key='hit'", ""}}},
      {{"damage", "key='1'", "<Force value='200,0,0'/>"},
       "<Force value='-200,0,0'/>",
       "<Force>: value=\"200,0,0\" must be x at most 0"},
      {{"spell", "key='1001'", "<DefaultSpellTime value='2'/>"}, "", "DefaultSpellTime: must be 0"},
      {{"proj", "key='proj_pumo_meteo_1'", "<ProjForce value='90,0,0'/>"},
       "<ProjForce value='90,0,-1'/>",
       "ProjForce: a meteor must fall"},
      {{"char", "key='5'", "<CtrlClass value='qvDataFX'/>"}, "<CtrlClass value='CmpController'/>", "CtrlClass: "},
      {{"char", "key='5'", "<Status><DataStatus/></Status>"},
       "<Status><DataStatus><Weight value='70'/></DataStatus></Status>",
       "Status.Weight: must be above 0"},
      {{"char", "key='5'", "<BaseStatusChar value='5'/>"},
       "<BaseStatusChar value='6'/>",
       "BaseStatusChar: that character has a base",
       {{"char", "key='6'", ""}}},
      {{"char", "key='5'", "<SkillIndexList value_0='7' value_1='7'/>"},
       "<SkillIndexList value_0='7'/>",
       "SkillIndexList: two skills are named",
       {{"skill_base", "key='7'", ""}}},
      {{"skill_level", "", "<BaseSkillKey value='8'/>"},
       "<BaseSkillKey value='7'/>",
       "BaseSkillKey: tables/skill_base.xml has no row 8",
       {{"skill_base", "key='7'", ""}}},
      {{"world", "key='100'", "<MapList value_0='level:town/2.tmx'/>"},
       "<MapList value_0='level:town/1.tmx'/>",
       "MapList: no source makes"},
      {{"world", "key='100'", "<RollType value='0'/><ClearTimeRank value_0='90' value_1='60'/>"},
       "<RollType value='0'/><ClearTimeRank value_0='60' value_1='90'/>",
       "ClearTimeRank: needs two rising"},
      {{"defense", "key='0' step='5'", "<StartWave value='4'/>"},
       "<StartWave value='3'/>",
       "StartWave: is no wave",
       {{"defense_stage", "key='0'", "<play_wave value='3'/>"}}},
      {{"cutscene", "key='0'", "<NextCutScene value='0'/>"},
       "<NextCutScene value='1'/>",
       "NextCutScene: the chain never ends",
       {{"cutscene", "key='1'", ""}}},
      {{"level", "key='2'", "<LevelExp value='250'/><TotalExp value='250'/>"},
       "<LevelExp value='150'/><TotalExp value='250'/>",
       "LevelExp: must be above 0, and the step",
       {{"level", "key='1'", "<TotalExp value='100'/>"}}},
      {{"itemset", "key='1'", "<SetList value='4;5'/>"},
       "<SetList value='4, 5'/>",
       "SetList: \"4;5\" is no whole number"},
      {{"itemset", "key='1'", "<SetList value='9'/>"},
       "<SetList value='5'/>",
       "SetList: a draw cannot show",
       {{"item", "key='9'", "<ItemType value='9'/>"}, {"item", "key='5'", "<ItemType value='5'/>"}}},
      {{"achievement", "key='10'", "<CompleteArg value='10,5'/>"},
       "<CompleteArg value='5,10'/>",
       "CompleteArg: targets are totals"},
      {{"star", "key='0'", "<RewardType value='5'/><RewardCount value='12'/>"},
       "<RewardType value='5'/><RewardCount value='11'/>",
       "RewardCount: there is no puzzle piece 12"},
      {{"string", "key='1'", "<Text value_0='a' value_1=''/>"},
       "<Text value_0='a' value_1='b'/>",
       "Text: the text is missing in ko"},
      {{"product", "key='100'", "<Title value_0='Mini'/>"},
       "<Title value_0='M' value_1='M' value_2='M' value_3='M' value_4='M' value_5='M' value_6='M' value_7='M' "
       "value_8='M' value_9='M'/>",
       "Title: the text is missing in ko ja zh es pt ru de fr ar"},
      {{"product", "key='100'", "<Title value='' value_1='미니'/>"},
       "<Title value='Mini'/>",
       "Title: the text is missing in en ja zh es pt ru de fr ar"},
      {{"product", "key='100'", "<Title value='Mini' value_1=''/>"},
       "<Title value='Mini' value_1='미니'/>",
       "Title: the text is missing in ko"},
      {{"popup", "key='2002'", "<Message value_0='Sell for %d?'/>"},
       "<Message value_0='Sell for %s?'/>",
       "Message: \"Sell for %"},
      {{"world", "key='100'",
        "<RollType value='0'/><LimitedTime value='90'/><ClearTimeRank value_0='60' value_1='90'/>"},
       "<RollType value='0'/><LimitedTime value='91'/><ClearTimeRank value_0='60' value_1='90'/>",
       "LimitedTime: the clock must outlast the rank times, the slowest of which is 90 s"},
      {{"product", "key='200'",
        "<EnableSell value='true'/><PayType value='0'/><Price value='250.9'/><BuyType value='1'/><BuyCount "
        "value='5'/>"},
       "<EnableSell value='true'/><PayType value='0'/><Price value='300'/><BuyType value='1'/><BuyCount value='5'/>",
       "Price: 250 bones buy 5 rubies, which offer 100 turns back into 300 bones",
       {{"product", "key='100'",
         "<EnableSell value='true'/><PayType value='1'/><Price value='5'/><BuyType value='0'/><BuyCount value='250'/>"
         "<BuyBonus value='50'/>"}}},
      {{"tutorial", "key='101'", "<InputRect value='0,10,90,80'/>"},
       "<InputRect value='0,80,90,10'/>",
       "InputRect: must be left, top"},
      {{"proj", "key='rock'", "<ProjForceRandomX value='20,-20'/>"},
       "<ProjForceRandomX value='-20,20'/>",
       "ProjForceRandomX: must be two whole numbers, the lower first"},
      {{"world", "key='2000'", "<RollType value='1'/><StrRewardList value_0='9'/>"},
       "<RollType value='1'/><StrRewardList value_0='5'/>",
       "StrRewardList: tables/item.xml has no row 9",
       {{"itemset", "key='9'", ""}, {"item", "key='5'", ""}}},
      {{"spell", "key='1'",
        "<bUseRelativeStatus value='true'/><Status><DataStatus><MoveSpeed value='50'/></DataStatus></Status>"},
       "<bUseRelativeStatus value='true'/><Status><DataStatus><MoveSpeed value='0.5'/></DataStatus></Status>",
       "Status.MoveSpeed: must be from 0 to 1"},
      {{"product", "key='302'", "<BuyType value='3'/><BuyCount value='5'/><BuyBonus value='1'/>"},
       "<BuyType value='3'/><BuyCount value='4'/><BuyBonus value='1'/>",
       "BuyCount: a potion offer gives 6"},
      {{"skill_base", "key='7'", "<SkillIcon value='bark'/>"}, "", "SkillIcon: no source makes the file"},
      {{"spawn", "key='0'", "<BossIndex value='5'/>"},
       "<BossIndex value='6'/>",
       "BossIndex: the character 5 is no monster",
       {{"char", "key='5'", "<CtrlClass value='qvCmpDeruController'/>"},
        {"char", "key='6'", "<CtrlClass value='qvCmpAIController'/>"}}},
  };
  for (const Case& each : cases) {
    // The line is fixed at 3, which holds only while the broken row comes first in its table.
    const std::string expected = "tables/" + each.broken.table + ".xml:3: error: " + each.message;
    std::vector<Row> rows = each.neighbours;
    rows.insert(rows.begin(), each.broken);
    const std::string found = Check(rows);
    EXPECT_TRUE(Mentions(found, expected)) << expected << "\n" << found;
    // Check() writes the tables anew on each call, so changing the first row in place is enough
    // for the second run.
    rows.front().fields = each.mended;
    // Only this one report has to be gone. Tables this small lack many rows that the code asks
    // for, so other errors are bound to remain and are not looked at.
    EXPECT_FALSE(Mentions(Check(rows), expected)) << expected;
  }
}

// The map is one text whose lines matter: the map on 1, the tile set on 2, the layer with its
// whole data on 3, the hero on 4, the companion on 5 and the enemy on 6. Each case changes one
// piece of it and expects the report at the line where that piece stands.
TEST_F(ContentChecks, AMapThatWouldStrandThePlayerIsReportedAtItsLine) {
  std::string cells;
  // Writes 40 x 20 cells in one line. The cells of row 16, counted from 0, are solid, so the
  // floor's top lies at 16 x 32 = 512 px. The hero at y=496 stands exactly 16 px above it, the
  // least that is allowed.
  for (int cell = 0; cell < 40 * 20; ++cell) cells += cell / 40 == 16 ? "1," : "0,";
  // The enemy stands at 495 and not at 496 like the others, so that the case which replaces "495"
  // by "500" hits it alone. At 500 it is 12 px above the floor, which is too near.
  const std::string sound = R"(<map width="40" height="20" tilewidth="32" tileheight="32">
    <tileset firstgid="1"><tile id="0"><image source="solid.png"/></tile></tileset>
    <layer name="layer_platform" visible="0"><data encoding="csv">)" +
                            cells + R"(</data></layer>
    <objectgroup name="object_spawn"><object name="player" type="1" x="200" y="496"/>
      <object name="player_ai" type="2" x="300" y="496"/>
      <object name="enemy" type="3" x="900" y="495"/>
    </objectgroup></map>)";
  EXPECT_TRUE(Engine::Image(32, 32, Engine::kWhite).savePng(m_dir.write("out/level/solid.png", "")));
  // Writes the map both as a source and as a packaged file, then checks it with the characters
  // that its object types 1, 2 and 3 name: a player, a companion and a monster. `mode` becomes the
  // RollType of the one stage that uses the map.
  const auto check = [&](const std::string& map, const std::string& mode) {
    Source("maps/1.tmx", map);
    m_dir.write("out/level/1.tmx", map);  // As the build copies it, for the game's own map reader.
    return Check({{"char", "key='1'", "<CtrlClass value='qvCmpPlayerController'/>"},
                  {"char", "key='2'", "<CtrlClass value='qvCmpDeruController'/>"},
                  {"char", "key='3'", "<CtrlClass value='qvCmpAIController'/>"},
                  {"defense_stage", "key='0'", "<spawn_pattern value='?'/>"},
                  {"world", "key='7'", "<MapList value_0='level/1.tmx'/><RollType value='" + mode + "'/>"}});
  };
  // The unchanged map must give no report of its own in mode 0. Only then does a report in a mode
  // 0 case below come from the piece that the case replaces.
  EXPECT_FALSE(Mentions(check(sound, "0"), "1.tmx:"));

  // A case with empty `good` and `bad` leaves the map as it is, and the mode alone makes it wrong.
  // In the data, the first "1,1,1," is the start of the floor, so "1,0,1," opens a pit in column
  // 1; the first "0,0,0," is the top left corner.
  const struct {
    const char *mode, *good, *bad, *report;
  } cases[] = {
      {"0", "height=\"20\"", "height=\"21\"", "1.tmx:1: error: a map has 20 rows"},
      {"0", "solid.png", "gone.png", "1.tmx:2: error:"},
      {"0", "1,1,1,", "1,0,1,", "1.tmx:3: error: nobody gets past the pit or step in column 1"},
      {"0", "0,0,0,", "0,0,1,", "1.tmx:3: error: nobody gets past the pit or step in column 2"},
      {"0", "0,0,0,", "0,0,5,", "1.tmx:3: error: no tile set has tile 5"},
      {"0", " visible=\"0\"", "", "1.tmx:3: error: must be hidden"},
      {"0", "x=\"900\"", "x=\"900px\"", "1.tmx:6: error: x=\"900px\" must be a number"},
      {"0", "type=\"3\"", "type=\"2\"",
       "1.tmx:6: error: character 2 is driven by qvCmpDeruController, and must be a monster"},
      {"0", "type=\"2\"", "type=\"1\"",
       "1.tmx:5: error: character 1 is driven by qvCmpPlayerController, and must be the companion"},
      {"0", "\"enemy\"", "\"enmey\"", "1.tmx:6: error: this mode has no use"},
      {"0", "495", "500", "1.tmx:6: error: must be at least 16 px above"},
      {"0", "player_ai", "obstacle", "1.tmx:6: error: the hero cannot get"},
      {"0", "player_ai", "boss_jako", "1.tmx:1: error: minions come only with a boss"},
      {"1", "\"enemy\"", "\"spawn_point\"", "1.tmx:6: error: counts only with the property \"team\""},
      {"1", "", "", "spawn_pattern: the map has no spawn point \"R\""},
      {"2", "", "", "1.tmx:1: error: a zone is exactly 180"},
      {"3", "", "", "1.tmx:1: error: no trigger opens lesson 5"},
  };
  for (const auto& [mode, good, bad, report] : cases) {
    // A fresh copy for each case, since `replace` changes the string in place and the changes
    // would otherwise pile up.
    std::string map = sound;
    // Only the first occurrence is replaced. When `good` is not in the map, `find` gives npos and
    // `replace` throws, so a case that no longer fits the map cannot pass unnoticed.
    EXPECT_TRUE(Mentions(check(map.replace(map.find(good), std::strlen(good), bad), mode), report)) << report;
  }
}

// Uses nearly empty tables to show which rows and files the game's code itself demands, apart from
// any reference in the content.
TEST_F(ContentChecks, RowsAndFilesThatTheCodeAsksForMustExist) {
  m_dir.write("out/ccb_data_opt/kelvologo.png", "");
  const std::string errors = Check({{"star", "key='0'", ""}, {"star", "key='2'", ""}});
  // The line break at the end closes the number. Without it "no row 1" would also be found in a
  // report about row 10 or 100.
  EXPECT_TRUE(Mentions(errors, "tables/star.xml:1: error: tables/star.xml has no row 1\n"));
  EXPECT_TRUE(Mentions(errors, "tables/world.xml has no row 409\n"));
  EXPECT_TRUE(Mentions(errors, "tables/itemset.xml has no row 10223\n"));
  EXPECT_TRUE(Mentions(errors, "tables/reward_slot.xml has no row 27\n"));
  EXPECT_TRUE(Mentions(errors, "\"base/intro_pumo.png\""));
  // At the line of code that names it.
  EXPECT_TRUE(std::regex_search(
      errors,
      std::regex(R"(qv_game/data/music\.h:[0-9]+: error: no source makes the file "sound/bgm/bgm_boss\.ogg")")));
  // Every scene class of the game, the first and the last by name.
  EXPECT_TRUE(Mentions(errors, "SceneList: lacks the scene class qvSceneChallenge\n"));
  EXPECT_TRUE(Mentions(errors, "SceneList: lacks the scene class qvSceneWorld\n"));
  // This file was put into the packaged folder above, so nothing may complain about it.
  EXPECT_FALSE(Mentions(errors, "kelvologo"));
}

TEST_F(ContentChecks, AMissingTableIsReportedOnceAndNotAtEveryKeyIntoIt) {
  // The first run only lays down the tables; its result is ignored. The effect "hit" has no row in
  // it, so a key into the effect table is certain to be open when that table is then removed.
  Check({{"damage", "key='1'", "<HitSound value='hit'/>"}});
  RemoveSource("tables/fx.xml");
  const std::string errors = Recheck();
  EXPECT_TRUE(Mentions(errors, "tables/fx.xml: error: the file cannot be read"));
  // The one report about the unreadable file stands for the keys that cannot be looked up because
  // of it.
  EXPECT_FALSE(Mentions(errors, "tables/fx.xml has no row"));
}

}  // namespace

namespace {

// The result depends on how many letters differ in proportion to the length, and on the order of
// the list when two names are equally near.
TEST(NearestName, IsTheNearestOfThoseNearEnoughToPassForASlipOrARename) {
  // "attack2" is listed before "attack1" on purpose: "attack3" is one letter from both, and the
  // earlier one has to win.
  const std::vector<Pack::WrittenName> names = {{"jump_attack", {"pumo.rig", 1}},
                                                {"jump_fly", {"pumo.rig", 2}},
                                                {"walk", {"pumo.rig", 3}},
                                                {"attack2", {"pumo.rig", 4}},
                                                {"attack1", {"pumo.rig", 5}}};
  const struct {
    const char* wanted;
    const char* nearest;  ///< Null for none.
  } cases[] = {
      {"jump_fly_attack", "jump_attack"},  // a word dropped: 4 of 15 letters
      {"jump_flyy", "jump_fly"},
      {"attack3", "attack2"},  // of two as near, the first written
      {"idle", nullptr},       // "walk" is 4 letters away from 4
      {"run", nullptr},
  };
  for (const auto& [wanted, nearest] : cases) {
    const Pack::WrittenName* found = Pack::NearestName(wanted, names);
    // "none" stands for a null pointer on both sides, so that a failure prints a readable name. No
    // name in the list is spelt that way.
    EXPECT_EQ(found ? found->name : "none", nearest ? nearest : "none") << wanted;
  }
}

}  // namespace
