/*
 * Checks that objects with declared fields survive being written and read in three forms: binary,
 * XML and JSON. The exact output of each form is pinned down first, then come round trips, reading
 * into objects that already hold data, and input that is unusable, truncated or randomly damaged.
 * Write turns an object into bytes; Read fills an existing object and returns false on failure,
 * though what was read before the fault may stay in it.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <random>

#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/memory_stream.h"
#include "framework/property/property_type_base.h"
#include "framework/property/property_util.h"
#include "framework/property/samples.h"
#include "framework/support/console_capture.h"
#include "framework/support/hex.h"
#include "support/temp_dir.h"

namespace Samples {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Hex;

constexpr Form kForms[] = {Form::Binary, Form::Xml, Form::Json};

TEST(PropertyBinary, IsTheFieldsInNameOrderWithTheOwnClassFirst) {
  Clip clip;
  clip.AnimName = "idle";
  clip.BlendMode = 2;
  clip.Loop = true;
  clip.Scale = 1.5f;
  // Numbers lie low byte first: BlendMode 2 is 02 00 00 00 and Scale 1.5 is 00 00 C0 3F. A text
  // starts with a two-byte length, and an empty array is just a count of zero.
  EXPECT_EQ(Hex(Write(Form::Binary, &clip)),
            "04 00 69 64 6C 65 00 02 00 00 00 00 00 00 00 01 00 00 00 00 00 00 C0 3F 00 00");
  // Enable, the class's own field, takes one byte, and the inherited Time follows as 1E 00 00 00,
  // which is 30.
  EXPECT_EQ(Hex(Write(Form::Binary, MakeArmorCue())), "01 1E 00 00 00");

  clip.NotifyInfo.Append(MakeArmorCue());
  // NotifyInfo begins at byte 16. The 36 bytes are a count of 1 in four, a name length of 25 (19
  // in hex) in two, the 25 characters of the class name and the five bytes of the record. The name
  // tells the reader which class to create.
  EXPECT_EQ(Hex(Write(Form::Binary, &clip).substr(16, 36)),
            "01 00 00 00 19 00 74 41 6E 69 6D 4E 6F 74 69 66 79 5F 53 65 74 53 75 70 65 72 41 72 6D 6F 72 "
            "01 1E 00 00 00");
}

TEST(PropertyBinary, StoresListElementsAndKeysAsTexts) {
  const std::string bytes = Hex(Write(Form::Binary, MakeEverything()));
  EXPECT_THAT(bytes, HasSubstr("02 00 00 00 01 00 33 02 00 31 32"));
  // The keys are the texts "-3" and "2", each followed at once by its record with no class name.
  // The first record is IsBuy false, SkillDataIndex -1 and SkillLevel 0, nine bytes in all.
  EXPECT_THAT(bytes, HasSubstr("02 00 00 00 02 00 2D 33 00 FF FF FF FF 00 00 00 00 01 00 32 01 03 00 00 00"));
  // A map of maps nests the counts: key 3 holds one entry, 9 with Time 39, and key 5 holds two, 1
  // and 2 with Times 51 and 52.
  EXPECT_THAT(bytes, testing::EndsWith("02 00 00 00 01 00 33 01 00 00 00 01 00 39 27 00 00 00 "
                                       "01 00 35 02 00 00 00 01 00 31 33 00 00 00 01 00 32 34 00 00 00"));
}

TEST(PropertyXml, IsAnElementForTheClassAndOneForEachField) {
  EXPECT_EQ(Write(Form::Xml, MakeArmorCue()), R"(<?xml version="1.0" encoding="UTF-8" ?>
<tAnimNotify_SetSuperArmor>
    <Enable value="true" />
    <Time value="30" />
</tAnimNotify_SetSuperArmor>
)");
  const std::string xml = Write(Form::Xml, MakeEverything());
  // A list becomes numbered attributes, a fixed array becomes numbered elements, and a map repeats
  // its field's element for each key, with Waves needing both key and step.
  for (const char* part :
       {R"(<ChallengeList value_0="3" value_1="12" />)", R"(<Stars3 value="-1" />)",
        R"(<Force value="-1.250000,0.000000,300.000000" />)", R"(<Files key="hero" value="pumo.xml" />)",
        "<SkillSlotList key=\"-3\">\n        <Slot>", "<Waves key=\"5\" step=\"2\">\n        <Cue>"}) {
    EXPECT_THAT(xml, HasSubstr(part));
  }
}

TEST(PropertyJson, IsAMemberForEachFieldThatHasAJsonForm) {
  const std::string slot = R"({"IsBuy":true,"SkillDataIndex":3,"SkillLevel":1})";
  EXPECT_EQ(Write(Form::Json, MakeSlot()), slot);

  const auto all = MakeEverything();
  // An empty Name gets no member. Cues and Waves are absent from the expected text as well: they
  // are not written to JSON, although the reader accepts a Cues array.
  all->Name.Clear();
  EXPECT_EQ(Write(Form::Json, all),
            R"({"Best":)" + slot + R"(,"Box":[1.0,2.0,3.0,4.0],"ChallengeList":["3","12"],)" +
                R"("Files":{"":"nameless","hero":"pumo.xml"},"Force":[-1.25,0.0,300.0],"Moods":["7","0"],)" +
                R"("Named":{"key_start":{"Time":2}},"Points":[[1.5,2.0],[3.0,4.0]],"Rates":["0.250000"],)" +
                R"("SkillSlotList":{"key_-3":{"IsBuy":false,"SkillDataIndex":-1,"SkillLevel":0},"key_2":)" + slot +
                R"(},"Speed":0.5,"Stars":[0,0,5,-1],"Temper":7})");
}

/// Compares in the binary form, which holds everything.
void ExpectRoundTrip(Form form) {
  const auto written = MakeEverything();
  Everything read;
  ASSERT_TRUE(Read(form, Write(form, written), &read));
  // JSON carries neither field, so the object read back has both empty and the original has to
  // match.
  if (form == Form::Json) {
    written->Cues.Clear();
    written->Waves.Clear();
  }
  EXPECT_EQ(Hex(Write(Form::Binary, &read)), Hex(Write(Form::Binary, written)));
}

TEST(PropertyForms, ReadBackWhatTheyWrote) {
  for (const Form form : kForms) ExpectRoundTrip(form);
}

TEST(PropertyForms, ReadingAddsToContainersAndReplacesRecords) {
  for (const Form form : kForms) {
    Testing::ConsoleCapture log;
    Everything all;
    const auto old = Slot::Create();
    all.ChallengeList = {99};
    all.SkillSlotList = {{2, old}, {8, old}};
    // One record is shared by keys 2 and 8 and by Best. The read has to put new records in its
    // place and not fill it in, or the change would show at key 8 too.
    all.Best = old;
    ASSERT_TRUE(Read(form, Write(form, MakeEverything()), &all));
    EXPECT_THAT(all.ChallengeList, ElementsAre(3, 12, 99));
    ASSERT_EQ(all.SkillSlotList.Size(), 3);
    EXPECT_TRUE(all.SkillSlotList[2]->IsBuy && all.Best->IsBuy && !old->IsBuy);
    EXPECT_EQ(log.text(), "### WARNING ###  PropertyTypeMapObject<T,VALUE>::SetValue : Contain Data 2\n");
  }
}

TEST(PropertyForms, ANullRecordComesBackAsANewOne) {
  for (const Form form : kForms) {
    Everything written, read;
    written.SkillSlotList.Add(1, nullptr);
    ASSERT_TRUE(Read(form, Write(form, &written), &read));
    ASSERT_TRUE(read.Best && read.SkillSlotList.Contains(1));
    EXPECT_EQ(read.Best->SkillDataIndex, -1);
  }
}

TEST(PropertyBinary, ADerivedRecordInAMapDoesNotShiftWhatFollows) {
  const auto written = MakeEverything();
  // Records in a binary map carry no class name, so the reader expects the four bytes of a plain
  // Cue. The extra Enable byte of the armor cue would push the fields after it, Speed among them,
  // out of place.
  written->Named["start"] = MakeArmorCue();
  Everything read;
  ASSERT_TRUE(Read(Form::Binary, Write(Form::Binary, written), &read));
  EXPECT_EQ(read.Named["start"]->Time, 30);
  EXPECT_EQ(read.Speed, 0.5f);
}

TEST(PropertyBinary, AForeignClassInAnArrayStopsTheRead) {
  Clip written;
  written.FrameInfo = {Cue::Create(), PlainCue::Create(), Cue::Create()};
  for (const std::string& name : {"Nonsense"s, "RefCount"s}) {
    Testing::ConsoleCapture log;
    std::string bytes = Write(Form::Binary, &written);
    // Both names have eight letters, like PlainCue, so the stored length stays right and only the
    // class is wrong. The Cue ahead of it has been read by then and stays.
    bytes.replace(bytes.find("PlainCue"), name.size(), name);
    Clip read;
    EXPECT_FALSE(Read(Form::Binary, bytes, &read));
    EXPECT_EQ(read.FrameInfo.Size(), 1);
    EXPECT_TRUE(log.contains("Invalid Type " + name));
  }
}

TEST(PropertyXml, SkipsWhatItCannotUseAndSaysSo) {
  Testing::ConsoleCapture log;
  const auto all = MakeEverything();
  all->Cues.Clear();
  ASSERT_TRUE(Read(Form::Xml, R"(<Everything>
      <Speed/> <Stars1 value="9"/> <Surplus value="1"/>
      <Cues><Cue/></Cues> <Cues><Slot/></Cues> <Cues/> <Cues><PlainCue><Time value="4"/></PlainCue></Cues>
      <Named key="a"><Nonsense/></Named> <Waves key="1" step="1"><Slot/></Waves>
    </Everything>)",
                   all));
  // An empty Speed keeps the old value, Stars1 changes one element alone, and of the four Cues
  // only those holding a Cue or a PlainCue add a record.
  EXPECT_EQ(all->Speed, 0.5f);
  EXPECT_THAT(all->Stars, ElementsAre(0, 9, 5, -1));
  ASSERT_EQ(all->Cues.Size(), 2);
  EXPECT_EQ(all->Cues[1]->Time, 4);
  EXPECT_EQ(log.text(),
            "*** ERROR ***  PropertyTypeMapObject<T,VALUE>::ReadXML - Invalid Type Nonsense\n"
            "*** ERROR ***  PropertyTypeMultiMapObject<T1,T2,VALUE>::ReadXML - Invalid Type Slot\n");

  EXPECT_FALSE(Read(Form::Xml, "<Cue/>", all));
  EXPECT_TRUE(log.contains("PropertyData::ReadXML - cur node Cue, no node Everything"));
}

TEST(PropertyJson, SkipsWhatItCannotUseAndSaysSo) {
  const auto all = MakeEverything();
  all->Cues.Clear();
  // The read returns false, yet the usable parts are stored: null leaves its element of Stars
  // alone and the fifth number is dropped, the bare 1 is not taken into ChallengeList because
  // elements are texts, and the 7 among the Cues is passed over.
  EXPECT_FALSE(Read(Form::Json, R"({"Speed":"fast","Stars":[1,null,3,4,5],"Points":[[9]],"ChallengeList":[1,"2"],
      "Cues":[{"Time":1},7,{"Time":2}],"SkillSlotList":{"key_12":1,"key_ab":{}},"Files":3})",
                    all));
  EXPECT_EQ(all->Speed, 0.5f);
  EXPECT_EQ(all->Points[0].x, 1.5f);
  EXPECT_THAT(all->Stars, ElementsAre(1, 0, 3, 4));
  EXPECT_THAT(all->ChallengeList, ElementsAre(2, 3, 12));
  ASSERT_EQ(all->Cues.Size(), 2);
  EXPECT_EQ(all->Cues[1]->Time, 2);
  EXPECT_FALSE(all->SkillSlotList.Contains(0) || all->SkillSlotList.Contains(12)) << "key_ab is no number";
  EXPECT_FALSE(all->Best->IsBuy) << "a missing nested record is a new one";
}

TEST(PropertyJson, TakesNoTextThatTheBinaryFormCouldNotStore) {
  const std::string longest(IO::BinaryWriter::kLongestString, 'x');
  const std::string tooLong = longest + "x";
  const std::pair<std::string, bool> cases[] = {
      {R"({"Name":")" + longest + R"("})", true},
      {R"({"Name":")" + tooLong + R"("})", false},
      {R"({"Files":{")" + tooLong + R"(":"a"}})", false},
      {R"({"Files":{"a":")" + tooLong + R"("}})", false},
      {R"({"Named":{"key_)" + tooLong + R"(":{}}})", false},
      {R"({"ChallengeList":["7"]})", true},
      {R"({"ChallengeList":["x"]})", false},
      {R"({"ChallengeList":["7.5"]})", false},
      {R"({"Rates":["0.5"]})", true},
      {R"({"Rates":["half"]})", false},
  };
  for (const auto& [json, isTaken] : cases) {
    Testing::ConsoleCapture log;
    Everything read;
    EXPECT_EQ(Read(Form::Json, json, &read), isTaken) << json.substr(0, 40);
    // Each case fills one field, so this tells whether its entry was stored; a refused entry must
    // leave nothing behind, not even its key.
    const bool tookSomething = read.Name.Length() > 0 || !read.Files.IsEmpty() || !read.Named.IsEmpty() ||
                               !read.ChallengeList.IsEmpty() || !read.Rates.IsEmpty();
    EXPECT_EQ(tookSomething, isTaken) << json.substr(0, 40);
    EXPECT_EQ(log.contains("should be"), !isTaken) << json.substr(0, 40);
  }
}

TEST(PropertyJson, AMapAloneIsTheRootObject) {
  const auto all = MakeEverything();
  const PropertyTypeBase* field = Propoerty::PropertyUtil::GetPropertyByName(all, "Named");
  const auto stream = IO::MemoryStream::Create();
  IO::JsonWriter writer(stream);
  ASSERT_TRUE(writer.Open());
  field->WriteJSON(all, writer, true);
  writer.Close();
  EXPECT_EQ(stream->GetBytes(), R"({"key_start":{"Time":2}})");

  Everything read;
  IO::JsonReader reader(stream);
  ASSERT_TRUE(reader.Open());
  field->ReadJSON(&read, reader, true);
  EXPECT_TRUE(read.Named.Contains("start"));
}

/// However a read ended, the object has no holes, and can be stored and loaded again.
void ExpectSound(const Everything& all) {
  for (const auto& cue : all.Cues) ASSERT_TRUE(cue);
  for (const auto& slot : all.SkillSlotList) ASSERT_TRUE(slot.value);
  Everything again;
  ASSERT_TRUE(Read(Form::Binary, Write(Form::Binary, &all), &again));
}

TEST(DamagedFile, EveryTruncationIsReportedAndStoresNoHalfRecord) {
  for (const Form form : kForms) {
    std::string bytes = Write(form, MakeEverything());
    if (form == Form::Xml) bytes.pop_back();  // The last line feed carries nothing.
    for (size_t size = 0; size < bytes.size(); ++size) {
      SCOPED_TRACE(bytes.substr(0, size));
      Everything all;
      ASSERT_FALSE(Read(form, bytes.substr(0, size), &all));
      ExpectSound(all);
      // SkillLevel is the last field of a Slot, so a value of 1 shows that the record was read to
      // its end. A record cut short must not be attached at all.
      ASSERT_TRUE(!all.Best || all.Best->SkillLevel == 1);
      ASSERT_TRUE(!all.SkillSlotList.Contains(2) || all.SkillSlotList[2]->SkillLevel == 1);
    }
  }
}

TEST(DamagedFile, RandomCorruptionEndsInAFailureOrASoundObject) {
  constexpr int kTrials = 2000;
  std::mt19937 random(1);
  for (const Form form : kForms) {
    const std::string intact = Write(form, MakeEverything());
    int failures = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      std::string bytes = intact;
      for (int hits = 1 + trial % 3; hits > 0; --hits) {
        // A byte from elsewhere in the file is more likely to get past the parser.
        const char byte = random() % 2 ? static_cast<char>(random()) : intact[random() % intact.size()];
        bytes[random() % bytes.size()] = byte;
      }
      Everything all;
      failures += !Read(form, bytes, &all);
      ExpectSound(all);
    }
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, kTrials) << "no damaged file got as far as the fields";
  }
}

/// Builds a German locale, which few machines have installed, and makes it the process's own.
class DecimalComma : public testing::Test {
 protected:
  void UseIt() {
    ASSERT_EQ(std::system(("localedef -i de_DE -f ISO-8859-1 '" + m_dir.path("de_DE") + "'").c_str()), 0);
    // The C library looks for locales in LOCPATH, so it has to be set before setlocale is called.
    setenv("LOCPATH", m_dir.path().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE"));
    ASSERT_EQ(std::to_string(0.5), "0,500000");
  }
  ~DecimalComma() override {
    // The locale belongs to the whole process, so leaving it set would affect the tests that run
    // later.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
  }

 private:
  Testing::TempDir m_dir;
};

TEST_F(DecimalComma, ChangesNoStoredNumber) {
  std::map<Form, std::string> before;
  for (const Form form : kForms) before[form] = Write(form, MakeEverything());
  // A failed ASSERT inside UseIt returns only from UseIt; this wrapper ends the test too, so it
  // cannot go on under the wrong locale.
  ASSERT_NO_FATAL_FAILURE(UseIt());
  for (const Form form : kForms) {
    EXPECT_EQ(Write(form, MakeEverything()), before[form]);
    ExpectRoundTrip(form);
  }
}

}  // namespace
}  // namespace Samples
