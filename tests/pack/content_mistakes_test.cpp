#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "pack/checks/checks.h"
#include "pack/support/pack_fixture.h"
#include "platform/host/files.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

/// A mistake made in the game's own content, and the place where the build must name it.
struct Mistake {
  const char* name;
  const char* file;  ///< Below content/.
  const char* find;  ///< Its first occurrence is changed.
  const char* replace;
  /// The file and the text whose line the report names: by default the changed line. A file below src/ is the code's.
  const char* placeFile = "";
  const char* placeText = "";
  std::vector<const char*> words = {};  ///< What the report says.
  const char* moveTo = "";              ///< The file then goes by this name.
  bool atFile = false;                  ///< The report names the file alone, for something that it lacks.
};

const Mistake kMistakes[] = {
    {.name = "ASceneClassThatSceneListLacks",
     .file = "tables/config.xml",
     .find = " value_16=\"qvSceneTestInGame\"",
     .replace = "",
     .placeText = "<SceneList",
     .words = {"qvSceneTestInGame"}},
    {.name = "ALayoutThatASceneReadsUnderAnotherName",
     .file = "layouts/gacha.xml",
     .find = "",
     .replace = "",
     .placeFile = "src/qv_code/qv_scene/qv_scene_random.cpp",
     .placeText = "\"ccb_data/gacha.ccbi\"",
     .words = {"qvSceneRandom", "\"ccb_data/gacha.ccbi\""},
     .moveTo = "layouts/galery.xml"},
    {.name = "AMonsterAttackThatFallsShortOfItsRange",
     .file = "cast/monsters/mole.rig",
     .find = "hit=401,handN,70,90,16,-10",
     .replace = "hit=401,handN,10,90,-30,-10",
     .placeText = "anim attack1",
     .words = {"\"attack1\" reaches", "must reach 120 px", "skill 100 from 150 px"}},
    {.name = "AnAttackRangeBeyondTheReachOfTheBlow",
     .file = "tables/skill_property.xml",
     .find = "<BaseSkillKey value=\"200\"/> <PropName value=\"SkillRange\"/> <PropValue value=\"240\"/>",
     .replace = "<BaseSkillKey value=\"200\"/> <PropName value=\"SkillRange\"/> <PropValue value=\"400\"/>",
     .words = {"PropValue:", "skill 200 from 400 px", "\"attack1\" reaches", "must reach 370 px"}},
    {.name = "AnAnimNameThatAClassWithStepsPassesOver",
     .file = "tables/skill_property.xml",
     .find = "<!-- Twister Kick -->",
     .replace =
         "<SkillPropertyList><qvDataSkillProperty><BaseSkillKey value=\"12\"/>"
         "<PropName value=\"AnimName\"/><PropValue value=\"skill_kick\"/></qvDataSkillProperty></SkillPropertyList>",
     .words = {"PropName:", "qvCmpSkillNasunkick", "passes over AnimName"}},
    {.name = "AMonsterRigThatLacksTheAnimationOfItsSkill",
     .file = "cast/monsters/mole.rig",
     .find = "anim attack1\n",
     .replace = "anim attack9\n",
     .words = {"there is no animation \"attack1\", which the skill \"xjCmpSkillBaseAI\" (qvCmpSkillMeleeAI, "
               "tables/skill_base.xml:"},
     .atFile = true},
    {.name = "AHeroRigThatLacksAStepOfASkillClass",
     .file = "cast/heroes/pumo.rig",
     .find = "anim skill_uppercut_attack\n",
     .replace = "anim skill_uppercut_hit\n",
     .words = {"there is no animation \"skill_uppercut_attack\", which the skill \"Uppercut\" (qvCmpSkillUppercut, "
               "tables/skill_base.xml:"},
     .atFile = true},
    {.name = "SharedRigLinesThatLackWhatABlueprintStatePlays",
     .file = "cast/common/foe.inc",
     .find = "anim pain_grab_up\n",
     .replace = "anim pain_grab_high\n",
     .placeFile = "cast/monsters/mole.rig",
     .words = {"there is no animation \"pain_grab_up\", which the state qvCmpStateGrabDmg of the blueprint "
               "\"character\" (blueprints.xml:"},
     .atFile = true},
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
     .find = "text=\"@main.challenges\" at=\"50% + 42, 50% + 4\" box=\"196,72\"",
     .replace = "text=\"@main.challenges\" at=\"50% + 42, 50% + 4\"",
     .words = {"a label that shows a word needs a box"}},
    {.name = "ATranslatedLabelOfATemplateWithoutABox",
     .file = "layouts/stat.xml",
     .find = "text=\"@hero.{who}\" at=\"50% + 26, 36\" box=\"130,40\"",
     .replace = "text=\"@hero.{who}\" at=\"50% + 26, 36\"",
     .placeText = "<character-tab member=\"btnPumo\"",
     .words = {"a label that shows a word needs a box", "(through the template at layouts/stat.xml:"}},
    {.name = "AWordKeyThatComesAgain",
     .file = "layouts/words/main.xml",
     .find = "de=\"Abenteuer\" fr=\"Aventure\" ar=\"المغامرة\"/>",
     .replace =
         "de=\"Abenteuer\" fr=\"Aventure\" ar=\"المغامرة\"/>\n  <word key=\"adventure\" en=\"Adventures\" ko=\"모험\" "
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
     .find = "<button style=\"back\" on=\"owner.onBack\" at=\"56, 500\"/>",
     .replace = "<button style=\"back\" on=\"owner.onBack\" at=\"56, 500\"/> <button size=\"40,40\" "
                "on=\"owner.onNothing\" at=\"56, 420\"/>",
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
     .find = "<timeline name=\"box_01\" length=\"2.8\">",
     .replace = "<timeline name=\"box_01\" length=\"0.28\">",
     .words = {"\"box_01\" lasts 0.28 s, but its keys run to 1 s"}},
    {.name = "AScreensTimelineShorterThanItsKeys",
     .file = "layouts/main.xml",
     .find = "<timeline name=\"puzzle_fx\" length=\"2.4\">",
     .replace = "<timeline name=\"puzzle_fx\" length=\"0.24\">",
     .words = {"\"puzzle_fx\" lasts 0.24 s, but its keys run to 2.4 s"}},
    {.name = "ATranslationTooLongForItsBox",
     .file = "layouts/words/shop.xml",
     .find = "de=\"Marken\"",
     .replace = "de=\"Wertmarken für den Glücksspielautomaten\"",
     .words = {"the German \"Wertmarken für den Glücksspielautomaten\" does not fit", "layouts/shop.xml:9"}},
    {.name = "ATranslationTooLongForABoxOfAnotherScreen",
     .file = "layouts/words/main.xml",
     .find = "de=\"Abenteuer\"",
     .replace = "de=\"Abenteuer in allen vier Welten der großen Stadt\"",
     .words = {"the German \"Abenteuer in allen vier Welten der großen Stadt\" does not fit", "layouts/main.xml:37"}},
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
};

int LineOf(const std::string& text, const std::string& piece) {
  const size_t at = text.find(piece);
  return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

/// The game's content, and the packaged folder that the build made of it, in folders where a case may spoil a file.
/// The packaged files are links to the build's, and the build replaces a link rather than write through it.
class ContentMistakes : public Testing::PackFixture, public testing::WithParamInterface<Mistake> {
 protected:
  ContentMistakes() {
    fs::copy(Testing::SourceDir() + "content", m_dir.path("content"), fs::copy_options::recursive);
    const fs::path assets = Host::assetRoot();
    for (const fs::path& file : Pack::ListFiles(assets)) {
      const fs::path link = m_dir.path("out") / file.lexically_relative(assets);
      fs::create_directories(link.parent_path());
      fs::create_symlink(file, link);
    }
    fs::copy_file(assets / ".manifest", m_dir.path("out/.manifest"));
  }

  /// What `pumo-pack check` reports: the build's mistakes, or else the checks'.
  std::string Check() {
    // With the build's cache, in which the pictures of a changed rig are mostly drawn already.
    m_diagnostics = {};
    Pack::Build({m_dir.path("content"), m_dir.path("out"), Testing::PackCache()}, Pack::AllRecipes(), m_diagnostics);
    if (!m_diagnostics.HasErrors()) Pack::CheckContent(m_dir.path("content"), m_dir.path("out"), m_diagnostics);
    return Errors();
  }

  /// Whether one report names that place, as "FILE:LINE", and says all of `words`.
  static bool Reports(const std::string& errors, const std::string& place, const std::vector<const char*>& words) {
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
      const size_t end = line.find(": error: ");
      const std::string named = line.substr(0, end);
      if (end == std::string::npos || (named != place && !named.ends_with("/" + place))) continue;
      const auto says = [&line](const char* word) { return line.find(word, line.find(": error: ")) != line.npos; };
      if (std::all_of(words.begin(), words.end(), says)) return true;
    }
    return false;
  }
};

TEST_F(ContentMistakes, TheContentAsItIsHasNone) { EXPECT_EQ(Check(), ""); }

TEST_P(ContentMistakes, AreNamedWhereTheyWereMade) {
  const Mistake& mistake = GetParam();
  const std::string file = m_dir.path("content/") + mistake.file;
  std::string text = Pack::ReadFile(file).value_or("");
  const size_t at = text.find(mistake.find);
  ASSERT_NE(at, std::string::npos) << mistake.file << " has no " << mistake.find;
  text.replace(at, std::strlen(mistake.find), mistake.replace);
  fs::remove(file);
  m_dir.write(std::string("content/") + (*mistake.moveTo ? mistake.moveTo : mistake.file), text);

  const std::string placeFile = *mistake.placeFile ? mistake.placeFile : mistake.file;
  std::string place = placeFile;
  if (!mistake.atFile) {
    const std::string placeText = *mistake.placeText ? mistake.placeText : mistake.replace;
    const bool isInCode = placeFile.starts_with("src/");
    const std::string placeSource = isInCode                    ? Host::readFile(Testing::SourceDir() + placeFile)
                                    : placeFile == mistake.file ? text
                                                                : m_dir.read("content/" + placeFile);
    const int line = LineOf(placeSource, placeText);
    ASSERT_GT(line, 0) << placeFile << " has no " << placeText;
    place += ":" + std::to_string(line);
  }

  const std::string errors = Check();
  EXPECT_TRUE(Reports(errors, place, mistake.words)) << "expected at " << place << ":\n" << errors;
}

INSTANTIATE_TEST_SUITE_P(Content, ContentMistakes, testing::ValuesIn(kMistakes),
                         [](const testing::TestParamInfo<Mistake>& info) { return info.param.name; });

}  // namespace
