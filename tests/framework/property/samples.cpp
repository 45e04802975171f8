/*
 * Builds sample objects with known values and turns any of them into a string of bytes and back.
 * The DefineProperties functions tie field names to members, and the property code reads and
 * writes objects through those tables. Write and Read pick a function by Form and hand it to
 * WriteWith or ReadWith, which put a memory stream under the writer or reader, so no disk file is
 * involved.
 */
#include "framework/property/samples.h"

#include <gtest/gtest.h>

#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/property/property_data.h"
#include "framework/property/property_util.h"

namespace Samples {
namespace {

using Propoerty::PropertyUtil;

// The XML and JSON calls let Writer be deduced from the function pointer, while the binary call
// names it. A failure is reported through EXPECT_TRUE but does not stop the test, so the caller
// still gets whatever bytes exist.
template <class Writer>
std::string WriteWith(bool (*write)(const Core::RefCount*, Writer&), const Core::RefCount* object) {
  const auto stream = IO::MemoryStream::Create();
  Writer writer(stream);
  EXPECT_TRUE(writer.Open() && write(object, writer));
  // Must come before the bytes are taken, so that anything put out on closing is in the result.
  writer.Close();
  return std::string(stream->GetBytes());
}

// Unlike WriteWith, reports failure only through its result, so a test can also pass bytes that
// are expected to be refused.
template <class Reader>
bool ReadWith(bool (*read)(Core::RefCount*, Reader&), std::string_view bytes, Core::RefCount* object) {
  Reader reader(IO::MemoryStream::FromBytes(bytes));
  return reader.Open() && read(object, reader);
}

}  // namespace

PUMO_REGISTER_PERSISTENT(Cue);
PUMO_REGISTER_PERSISTENT(PlainCue);
PUMO_REGISTER_PERSISTENT(Clip);
PUMO_REGISTER_PERSISTENT(Slot);
PUMO_REGISTER_PERSISTENT(Everything);
// The registered name differs from the class name, unlike the plain registrations above, which
// take only the class.
PUMO_REGISTER_RECORD(ArmorCue, "tAnimNotify_SetSuperArmor", PlainCue, Property::TableOf<ArmorCue>());

void Cue::DefineProperties(Property::PropertyData& table) { table.Add("Time", &Cue::Time); }

void ArmorCue::DefineProperties(Property::PropertyData& table) { table.Add("Enable", &ArmorCue::Enable); }

// The order here is not that of the declaration: SoundName comes before AnimName, and NotifyInfo
// before FrameInfo.
void Clip::DefineProperties(Property::PropertyData& table) {
  table.Add("SoundName", &Clip::SoundName);
  table.Add("AnimName", &Clip::AnimName);
  table.Add("Loop", &Clip::Loop);
  table.Add("AutoDestroy", &Clip::AutoDestroy);
  table.Add("Scale", &Clip::Scale);
  table.Add("BlendMode", &Clip::BlendMode);
  table.Add("NotifyInfo", &Clip::NotifyInfo);
  table.Add("FrameInfo", &Clip::FrameInfo);
}

void Slot::DefineProperties(Property::PropertyData& table) {
  table.Add("SkillLevel", &Slot::SkillLevel);
  table.Add("SkillDataIndex", &Slot::SkillDataIndex);
  table.Add("IsBuy", &Slot::IsBuy);
}

void Everything::DefineProperties(Property::PropertyData& table) {
  table.Add("Name", &Everything::Name);
  table.Add("Temper", &Everything::Temper);
  table.Add("Speed", &Everything::Speed);
  table.Add("Force", &Everything::Force);
  table.Add("Box", &Everything::Box);
  table.Add("Stars", &Everything::Stars);
  table.Add("Points", &Everything::Points);
  table.Add("ChallengeList", &Everything::ChallengeList);
  table.Add("Rates", &Everything::Rates);
  table.Add("Moods", &Everything::Moods);
  table.Add("Files", &Everything::Files);
  table.Add("Best", &Everything::Best);
  table.Add("Cues", &Everything::Cues);
  table.Add("SkillSlotList", &Everything::SkillSlotList);
  table.Add("Named", &Everything::Named);
  table.Add("Waves", &Everything::Waves);
}

SmartPtr<ArmorCue> MakeArmorCue() {
  auto cue = ArmorCue::Create();
  cue->Enable = true;
  cue->Time = 30;
  return cue;
}

// All three values differ from the defaults false, -1 and 0, so a field lost on the way shows.
SmartPtr<Slot> MakeSlot() {
  auto slot = Slot::Create();
  slot->IsBuy = true;
  slot->SkillDataIndex = 3;
  slot->SkillLevel = 1;
  return slot;
}

SmartPtr<Everything> MakeEverything() {
  const auto cueAt = [](int time) {
    auto cue = Cue::Create();
    cue->Time = time;
    return cue;
  };
  auto all = Everything::Create();
  // Quotes, angle brackets, an ampersand, a line break and non-ASCII letters: text that XML or
  // JSON must escape or encode correctly.
  all->Name = "Pumo <\"푸모\"> &\nco";
  all->Temper = Mood::Angry;
  all->Speed = 0.5f;
  all->Force = {-1.25f, 0, 300};
  all->Box = {1, 2, 3, 4};
  all->Stars[2] = 5;
  all->Stars[3] = -1;
  all->Points = {{{1.5f, 2}, {3, 4}}};
  all->ChallengeList = {3, 12};
  all->Rates = {0.25f};
  all->Moods = {Mood::Angry, Mood::Calm};
  all->Files = {{"hero", "pumo.xml"}, {"", "nameless"}};
  all->Best = MakeSlot();
  // The second element is a PlainCue behind a pointer to Cue, so its real class has to survive as
  // well.
  all->Cues = {cueAt(1), PlainCue::Create()};
  all->SkillSlotList = {{2, MakeSlot()}, {-3, Slot::Create()}};
  all->Named = {{"start", cueAt(2)}};
  // Each time is ten times the outer key plus the inner one, as in 5 and 2 giving 52, so a
  // misplaced cue can be recognized.
  all->Waves = {{5, {{2, cueAt(52)}, {1, cueAt(51)}}}, {3, {{9, cueAt(39)}}}};
  return all;
}

std::string Write(Form form, const Core::RefCount* object) {
  if (form == Form::Binary) return WriteWith<IO::BinaryWriter>(PropertyUtil::WriteObjectToBin, object);
  if (form == Form::Xml) return WriteWith(PropertyUtil::WriteObjectToXML, object);
  return WriteWith(PropertyUtil::WriteObjectToJSON, object);
}

bool Read(Form form, std::string_view bytes, Core::RefCount* object) {
  if (form == Form::Binary) return ReadWith(PropertyUtil::ReadObjectFromBin, bytes, object);
  if (form == Form::Xml) return ReadWith(PropertyUtil::ReadObjectFromXML, bytes, object);
  return ReadWith(PropertyUtil::ReadObjectFromJSON, bytes, object);
}

}  // namespace Samples
