/*
 * Checks how an object's fields are found, read and set by name. A class's property table holds
 * just its own fields, PropertyUtil also searches the parent classes, and FieldAccess follows
 * dotted paths through arrays, maps and nested records. Values travel as text along these routes.
 * The last test covers the problems that an XmlReader gathers while an object is read from it,
 * each with its line in the XML.
 */
#include <gmock/gmock.h>

#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/property/field_access.h"
#include "framework/property/property_data.h"
#include "framework/property/property_util.h"
#include "framework/property/samples.h"
#include "framework/support/console_capture.h"

namespace Samples {
namespace {

using Property::FieldAccess;
using Propoerty::PropertyUtil;

TEST(PropertyTable, HoldsOnlyItsOwnClassesFields) {
  Testing::ConsoleCapture log;
  const auto cue = MakeArmorCue();
  const Property::PropertyData& table = *cue->GetRtti()->GetPropertyData();
  EXPECT_EQ(table.GetProperty("Enable")->GetType(), Util::Variant::Type::Bool);
  // Time is declared in a parent class, so this table misses it while PropertyUtil below finds it.
  // A miss in PropertyUtil is silent, and its names are case-sensitive; a miss in the table's own
  // GetProperty is logged.
  EXPECT_FALSE(table.IsProperty("Time"));
  EXPECT_EQ(PropertyUtil::GetPropertyByName(cue, "Time")->GetValueWithString(cue), "30");
  EXPECT_EQ(PropertyUtil::GetPropertyByName(cue, "time"), nullptr);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(table.GetProperty("Time"), nullptr);
  EXPECT_TRUE(log.contains("PropertyBase::GetProperty failed pid Time"));
}

TEST(PropertyText, EveryKindReadsBackItsText) {
  const auto written = MakeEverything();
  Everything read;
  for (const auto& [name, field] : Everything::ms_Rtti.GetPropertyData()->GetProperties()) {
    field->SetValueWithString(&read, field->GetValueWithString(written));
    // Without an object there is no field to store into, so the call has to do nothing.
    field->SetValueWithString(nullptr, field->GetValueWithString(written));
  }
  EXPECT_EQ(Write(Form::Xml, &read), Write(Form::Xml, written));

  // Six values for an array of four: the last two are dropped and must not spill into another
  // field.
  PropertyUtil::GetPropertyByName(&read, "Stars")->SetValueWithString(&read, "1,2,3,4,5,6");
  EXPECT_THAT(read.Stars, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(read.Points[0].x, 1.5f);
}

TEST(FieldAccess, GetsAndSetsThroughEveryKindOfContainer) {
  struct Case {
    const char *name, *before, *after;
  };
  const Case cases[] = {
      {"Temper", "7", "0"},
      {"Stars.2", "5", "3"},
      {"Stars", "0,0,5,-1", "1,2,3,4"},
      {"ChallengeList.1", "12", "13"},
      {"ChallengeList", "3,12", "1,2,3"},
      {"Files.hero", "pumo.xml", "deru.xml"},
      {"Best.IsBuy", "true", "false"},
      {"Cues.0.Time", "1", "8"},
      {"SkillSlotList.-3.SkillLevel", "0", "5"},
      {"SkillSlotList.4.SkillLevel", "absent", "5"},
      {"Named.start.Time", "2", "6"},
      {"Waves.5.2.Time", "52", "0"},
  };
  for (const auto& [name, before, after] : cases) {
    // A fresh object keeps the cases independent. After a container the path gives an index or a
    // key, and setting a field below the missing key 4 creates the record, which is why that case
    // starts out absent.
    const auto all = MakeEverything();
    EXPECT_EQ(FieldAccess::Get(all, name).value_or("absent"), before) << name;
    EXPECT_TRUE(FieldAccess::Set(all, name, after)) << name;
    EXPECT_EQ(FieldAccess::Get(all, name).value_or("absent"), after) << name;
  }
  // "count" gives the size of a container in place of an entry; the next test shows that it cannot
  // be set.
  EXPECT_EQ(FieldAccess::Get(MakeEverything(), "SkillSlotList.count").value_or("absent"), "2");
}

TEST(FieldAccess, AMistakeChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "1"},
      {"Nonsense", "1"},
      {"Temper", "seven"},
      {"Temper.0", "1"},
      {"Stars.4", "1"},
      {"Stars", "1"},
      {"ChallengeList", "1,x"},
      {"Best", "1"},
      {"Best.IsBuy", "1"},
      {"Cues.2.Time", "1"},
      {"Cues.count", "0"},
      {"SkillSlotList.x.IsBuy", "true"},
      {"SkillSlotList.4.Nonsense", "1"},
  };
  // The cases share one object, so the comparison at the end catches a change left by any of them,
  // such as a new record under key 4 made before the unknown field was noticed, or a list half
  // filled from "1,x".
  const auto all = MakeEverything();
  for (const auto& [name, text] : cases) EXPECT_FALSE(FieldAccess::Set(all, name, text)) << name;
  EXPECT_EQ(Write(Form::Xml, all), Write(Form::Xml, MakeEverything()));
}

std::string ProblemsOf(const std::string& xml) {
  Everything all;
  IO::XmlReader reader(IO::MemoryStream::FromBytes(xml));
  if (reader.Open()) PropertyUtil::ReadObjectFromXML(&all, reader);
  std::string text;
  // Messages are joined without a separator, so a mistake reported twice would not match its
  // expected text.
  for (const auto& [line, message] : reader.GetProblems()) text += std::to_string(line) + " " + message.Str();
  return text;
}

TEST(XmlProblems, NameEachMistakeOnceWithItsLine) {
  EXPECT_EQ(ProblemsOf(Write(Form::Xml, MakeEverything())), "");
  EXPECT_EQ(ProblemsOf("<Cue><Time value='1'/></Cue>"), "1 <Cue>: a <Everything> belongs here");

  // A long value is quoted by its first 40 characters only. A Cues element takes a single record,
  // so a second Cue inside it counts as given twice; more records need more Cues elements.
  const std::pair<std::string, std::string> cases[] = {
      {"<!-- fine --><Force value='1, 2'/>", ""},
      {"<Sped value='1'/>", "2 <Sped>: no such element belongs here"},
      {"<Stars4 value='1'/>", "2 <Stars4>: no such element belongs here"},
      {"<Speed value='1'/>\n<Speed value='2'/>", "3 <Speed>: given twice"},
      {"<Speed>1</Speed>", "2 <Speed>: it has no value"},
      {"<Speed value='1,5'/>", "2 <Speed>: value=\"1,5\" should be a number"},
      {"<Temper value='3000000000'/>", "2 <Temper>: value=\"3000000000\" should be a whole number"},
      {"<Force value='1,,3'/>", "2 <Force>: value=\"1,,3\" should be up to three numbers"},
      {"<Force value='1,2,3,4'/>", "2 <Force>: value=\"1,2,3,4\" should be up to three numbers"},
      {"<Best><Slot><IsBuy value='True'/></Slot></Best>", "2 <IsBuy>: value=\"True\" should be true or false"},
      {"<Best><IsBuy value='true'/></Best>", "2 <Best>: a <Slot> belongs here"},
      {"<Rates value_0='1' value_2='2'/>", "2 <Rates>: the attribute \"value_2\" is never read"},
      {"<Cues><Slot><IsBuy value='true'/></Slot></Cues>", "2 <Slot>: a <Cue> belongs here"},
      {"<Cues><Cue/><Cue/></Cues>", "2 <Cue>: given twice"},
      {"<Cues><Cue>oops</Cue></Cues>", "2 <Cue>: the text in it is never read"},
      {"<Named key='a'><PlainCue/></Named>", "2 <PlainCue>: a <Cue> belongs here"},
      {"<Named key='a'><Cue/></Named>\n<Named key='a'><Cue/></Named>", "3 <Named>: the key a is repeated"},
      {"<Files key='a' value=''/>\n<Files key='a' value=''/>", "3 <Files>: the key a is repeated"},
      {"<SkillSlotList key='x'><Slot/></SkillSlotList>", "2 <SkillSlotList>: key=\"x\" should be a whole number"},
      {"<Waves key='1'><Cue/></Waves>", "2 <Waves>: the attribute \"step\" is missing"},
      {"<Name value='" + std::string(65536, 'x') + "'/>",
       "2 <Name>: value=\"" + std::string(40, 'x') + "\" should be a text of at most 65535 bytes"},
  };
  for (const auto& [fields, problem] : cases) {
    EXPECT_EQ(ProblemsOf("<Everything>\n" + fields + "</Everything>"), problem);
  }
}

}  // namespace
}  // namespace Samples
