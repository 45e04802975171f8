/*
 * Writes data objects to a temporary asset folder or a string, reads them back, and checks that
 * damaged input and failed writes are refused with a useful log. The later tests use the same
 * binary files as shipped data for ResourceManager and check how names, paths and missing entries
 * are handled. The console application has to be open before a file is touched, which the fixture
 * sees to.
 */
#include <gmock/gmock.h>

#include <limits>

#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "framework/app/console_application.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

struct DataFiles : testing::Test {
  DataFiles() {
    application.Open();
    attack.BaseDamage = 42;
    attack.HitSound = "thud";
  }
  ~DataFiles() override { application.Close(); }

  // Writes an empty file first to get the full path under the asset folder, then replaces it with
  // the object in binary form.
  void Ship(const char* name, const Core::RefCount& object) {
    ASSERT_TRUE(UtilManager::WriteBinToFile(folder.write(name, {}), &object));
  }

  Testing::TempAssetDir folder;
  Testing::LogCapture log;
  App::ConsoleApplication application;
  tAttackInfo attack;
};

// Pairs the writer with the reader of one format, so that both formats go through the same checks.
struct Format {
  bool (*write)(const Util::String&, const Core::RefCount*);
  bool (*read)(const Util::String&, Core::RefCount*);
  bool isPlainText;
};
constexpr Format kFormats[] = {{UtilManager::WriteXmlToFile, UtilManager::ReadXmlFromFile, true},
                               {UtilManager::WriteBinToFile, UtilManager::ReadBinFromFile, false}};

TEST_F(DataFiles, ComeBackAsTheyWereWrittenAndDamagedOnesAreRefused) {
  for (const Format& format : kFormats) {
    tAttackInfo copy;
    ASSERT_TRUE(format.write(folder.path("good"), &attack));
    ASSERT_TRUE(format.read(folder.path("good"), &copy));
    EXPECT_EQ(std::pair(copy.BaseDamage, copy.HitSound), std::pair(42, Util::String("thud")));

    const std::string bytes = folder.read("good");
    EXPECT_EQ(bytes.find("thud") != std::string::npos, format.isPlainText);
    // Three kinds of damage: nothing at all, the first half only, and a complete object with one
    // byte too many. The last one shows that a reader must not stop quietly at the end of the
    // object.
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() / 2), bytes + "<"}) {
      log.clear();
      EXPECT_FALSE(format.read(folder.write("damaged", damaged), &copy));
      EXPECT_TRUE(log.contains(folder.path("damaged")));
      // A binary file that is there is not reported as one that could not be opened.
      EXPECT_TRUE(format.isPlainText || (log.contains(" could not be read") && !log.contains("open failed")));
    }
    log.clear();
    // The file is intact but holds a tAttackInfo, so reading it into another class has to fail.
    DataSpell otherClass;
    EXPECT_FALSE(format.read(folder.path("good"), &otherClass));
    if (format.isPlainText) {
      EXPECT_TRUE(log.contains(folder.path("good")) && log.contains("<tAttackInfo>") && log.contains("<DataSpell>"));
      EXPECT_FALSE(log.contains("file open failed"));
    }
    log.clear();
    EXPECT_FALSE(format.read(folder.path("missing"), &copy));
    EXPECT_TRUE(log.contains(folder.path("missing")) && log.contains("file open failed"));
    // good is a file, so nothing can be created below it and the write has to report failure.
    EXPECT_FALSE(format.write(folder.path("good/below a file"), &attack));
  }
}

TEST_F(DataFiles, AWriteThatFailsLeavesTheOldFile) {
  const std::string path = folder.write("save", "old");
  // A string of this length is refused by the binary writer. The old content must survive, so the
  // file may not be emptied before the object is known to be writable.
  attack.HitSound = std::string(70'000, 'x');
  EXPECT_FALSE(UtilManager::WriteBinToFile(path, &attack));
  EXPECT_EQ(folder.read("save"), "old");
}

TEST_F(DataFiles, JsonCarriesAWholeObjectOrOneProperty) {
  Util::String text;
  tAttackInfo whole, part;
  ASSERT_TRUE(UtilManager::WriteJsonToString(text, &attack));
  EXPECT_TRUE(UtilManager::ReadJsonFromString(text, &whole));
  EXPECT_EQ(whole.HitSound, "thud");
  EXPECT_TRUE(UtilManager::ReadJsonFromStringProp(text, "BaseDamage", &part));
  // A property that the text lacks counts as success and changes nothing, unlike text that cannot
  // be parsed or has the wrong type.
  EXPECT_TRUE(UtilManager::ReadJsonFromStringProp(text, "NoSuchField", &part));
  EXPECT_EQ(std::pair(part.BaseDamage, part.HitSound), std::pair(42, Util::String()));
  ASSERT_TRUE(UtilManager::WriteJsonToStringProp(text, "BaseDamage", &attack));
  EXPECT_EQ(text, R"({"BaseDamage":42})");

  for (const char* damaged : {"", "{\"BaseDamage\":", "[1]", R"({"BaseDamage":"many"})"}) {
    EXPECT_FALSE(UtilManager::ReadJsonFromString(damaged, &whole)) << damaged;
    EXPECT_FALSE(UtilManager::ReadJsonFromStringProp(damaged, "BaseDamage", &whole)) << damaged;
  }
  // JSON has no notation for infinity. The write fails and leaves text as the previous call set
  // it.
  attack.HitRecoveryTime = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(UtilManager::WriteJsonToString(text, &attack));
  EXPECT_EQ(text, R"({"BaseDamage":42})");
}

TEST_F(DataFiles, ActionDataLoadsFromTheShippedNamesAndAMissingFileStaysEmpty) {
  tObjectList list;
  // Only the base name counts: some/folder/pumo.xml is loaded from data_ntp/sprite/pumo.bin. The
  // object is then found by its own Name, Pumo, and not by the list key hero.
  list.ObjList.Add("hero", "some/folder/pumo.xml");
  Ship("data_ntp/data_sprite_character.bin", list);
  tObjectInfo sprite;
  sprite.Name = "Pumo";
  const auto frame = tFrameInfo::Create();
  frame->Frame = "sprite:pumo/idle.png";
  frame->AvatarPath[kAvatarWeapon] = "sprite:pumo/bone.png";
  sprite.AnimInfo.Add("idle", tAnimInfo::Create())->FrameInfo.Append(frame);
  Ship("data_ntp/sprite/pumo.bin", sprite);
  tAttackInfoList attacks;
  attacks.AttackInfoList.Add(3, tAttackInfo::Create(attack));
  Ship("data_ntp/data_damage.bin", attacks);

  ResourceManager resources;
  resources.LoadScript();
  ASSERT_TRUE(resources.GetDataSpriteCharacter("Pumo"));
  const tFrameInfo& loaded = *resources.GetDataSpriteCharacter("Pumo")->AnimInfo["idle"]->FrameInfo[0];
  // Loading also rewrites the sprite: prefix to the folder sprite_opt/, for the frame and for its
  // overlays, while empty overlay paths stay empty.
  EXPECT_EQ(loaded.Frame, "sprite_opt/pumo/idle.png");
  EXPECT_THAT(loaded.AvatarPath, testing::ElementsAre("", "", "sprite_opt/pumo/bone.png", ""));
  EXPECT_EQ(resources.GetAttackInfo(3)->BaseDamage, 42);

  EXPECT_TRUE(log.contains("data_ntp/data_spell.bin"));
  // The third lookup runs only because the first two find nothing, and the log line expected below
  // comes from it.
  EXPECT_FALSE(resources.GetDataSpriteObject("Pumo") || resources.GetAttackInfo(4) || resources.GetDataSpell(5));
  EXPECT_TRUE(log.contains("ResourceManager::GetDataSpell - InvalidIndex 5"));
}

TEST_F(DataFiles, ATextWithoutThePlayersLanguageShowsQuestionMarks) {
  const Util::Array<Util::String> texts{"bone", "뼈"};
  // The language is an index into the texts, and one outside the array gives question marks. It is
  // static and outlives the test, so the order of the cases leaves it at 0.
  for (const auto& [language, text] : {std::pair(1, "뼈"), {2, "???"}, {-1, "???"}, {0, "bone"}}) {
    ResourceManager::m_LangType = language;
    EXPECT_EQ(ResourceManager::GetLocalString(texts), text);
  }
}

}  // namespace
