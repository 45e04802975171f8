#include <gmock/gmock.h>

#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/support/pack_fixture.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSparringMole = 901;

constexpr SkillStep kLungeSteps[] = {{"idle"}, {"lunge_strike"}};

/// A skill class that only this test knows: the checks learn its animations from the class alone.
class TestSkillLunge : public ScriptedSkill {
  PUMO_CLASS(TestSkillLunge, ScriptedSkill);

 public:
  TestSkillLunge() : Super({.steps = kLungeSteps}) {}
};

PUMO_REGISTER(TestSkillLunge);

/// The game's own tables, blueprints and packed rigs, with a row of the character table to be changed.
class SpriteChecks : public Testing::PackFixture {
 protected:
  SpriteChecks() {
    const fs::path assets = Host::assetRoot();
    for (const fs::path& file : Pack::ListFiles(assets)) {
      const fs::path link = m_dir.path("out") / file.lexically_relative(assets);
      fs::create_directories(link.parent_path());
      fs::create_symlink(file, link);
    }
  }

  /// Replaces `good` in that row of the character table, and adds a row to the skill table.
  std::string Check(int character, const std::string& good, const std::string& bad, const std::string& skillRow) {
    fs::remove_all(m_dir.path("content"));
    fs::create_directories(m_dir.path("content"));
    fs::copy(Testing::SourceDir() + "content/tables", m_dir.path("content/tables"));
    fs::copy(Testing::SourceDir() + "content/blueprints.xml", m_dir.path("content/blueprints.xml"));
    Edit("char.xml", "<CharList key=\"" + std::to_string(character) + "\">", good, bad);
    Edit("skill_base.xml", "</qvDataSkillList>", "</qvDataSkillList>", skillRow + "</qvDataSkillList>");
    m_diagnostics = {};
    Pack::CheckSprites(Pack::ContentView(m_dir.path("content"), m_dir.path("out"), m_diagnostics));
    return Errors();
  }

 private:
  void Edit(const std::string& table, const std::string& after, const std::string& good, const std::string& bad) {
    const std::string path = m_dir.path("content/tables/" + table);
    std::string text = Pack::ReadFile(path).value_or("");
    const size_t at = text.find(good, text.find(after));
    ASSERT_NE(at, std::string::npos) << table << " has no " << good;
    fs::remove(path);
    m_dir.write("content/tables/" + table, text.replace(at, good.size(), bad));
  }
};

TEST_F(SpriteChecks, ARigMustHaveEveryAnimationThatItsCharacterPlays) {
  const std::string lunge =
      "<SkillList key=\"7777\"><qvDataSkill><SkillClassName value=\"TestSkillLunge\"/>"
      "<SkillStateName value=\"Lunge\"/></qvDataSkill></SkillList>";
  const std::string mole = "<SkillIndexList value_0=\"100\"/>";
  const struct {
    std::string good, bad, skillRow;
    const char *missing, *present;
    int character = kSparringMole;
  } cases[] = {
      // A class's steps.
      {mole, "<SkillIndexList value_0=\"100\" value_1=\"-1\" value_2=\"7777\"/>", lunge, "lunge_strike", "idle"},
      {mole, "<SkillIndexList value_0=\"100\" value_1=\"-1\" value_2=\"204\"/>", "", "skill_beam_fire", "attack1"},
      // A monster strikes once with the AI's combo, while the companion's side goes on to the next blow.
      {"qvCmpAIController", "qvCmpDeruController", "", "attack2", "attack1"},
      // The states that its blueprint gives a fighter, whatever its skills: a monster is grabbed, the hero grabs.
      {"<SpriteName value=\"mole\"/>", "<SpriteName value=\"deru\"/>", "", "pain_grab_up", "throw_grab"},
      {"<SpriteName value=\"pumo\"/>", "<SpriteName value=\"deru\"/>", "", "throw_fly", "pain_grab",
       kTutorialHeroCharacter},
  };
  for (const auto& [good, bad, skillRow, missing, present, character] : cases) {
    EXPECT_THAT(Check(character, good, good, ""), testing::Not(testing::HasSubstr("has no animation"))) << missing;
    const std::string errors = Check(character, good, bad, skillRow);
    // At the line of code that names it, which the content's mistakes test shows with the real cast.
    EXPECT_THAT(errors, testing::ContainsRegex(std::string("\\.(cpp|h):[0-9]+: error: cast/[a-z/]+\\.rig has no "
                                                           "animation \"") +
                                               missing + "\", which "));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr(std::string("animation \"") + present + "\"")));
  }
}

}  // namespace
