/*
 * Checks how the action data records are stored, copied and named. Two helpers turn a record into
 * bytes and back. Some tests read bytes laid out by hand, which pins the file layout itself, while
 * others write a record, read it back and compare the binary forms, so that a difference in any
 * stored field shows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "action/data/attack_info.h"
#include "action/data/data_spell.h"
#include "action/data/sprite_info.h"
#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/property/property_util.h"
#include "support/temp_dir.h"

namespace {

using Propoerty::PropertyUtil;

std::string ToBinary(const Core::RefCount& record) {
  const auto stream = IO::MemoryStream::Create();
  IO::BinaryWriter writer(stream);
  EXPECT_TRUE(writer.Open() && PropertyUtil::WriteObjectToBin(&record, writer));
  writer.Close();
  return std::string(stream->GetBytes());
}

template <class Record>
SmartPtr<Record> FromBinary(const std::string& bytes) {
  const auto record = Record::Create();
  IO::BinaryReader reader(IO::MemoryStream::FromBytes(bytes));
  EXPECT_TRUE(reader.Open() && PropertyUtil::ReadObjectFromBin(record, reader));
  // Bytes left over mean that the record read too few fields, even if the values compared later
  // happen to be right.
  EXPECT_TRUE(reader.Eof());
  return record;
}

/// A file's bytes, put together by hand.
struct Bytes : std::string {
  // Appends the values in argument order as they lie in memory, with no padding between them. The
  // argument's type decides the size, so true takes one byte and 0.f takes four.
  template <class... Values>
  Bytes& Put(Values... values) {
    (append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return *this;
  }
  // A text is its length as a uint16_t and then its characters without a terminator, so "30" takes
  // four bytes.
  Bytes& Text(std::string_view text) {
    Put(static_cast<uint16_t>(text.size())).append(text);
    return *this;
  }
};

SmartPtr<tObjectInfo> MakeSprite() {
  const auto frame = tFrameInfo::Create();
  frame->Frame = "sprite:dog/bite_0.png";
  frame->AttackBox = {1, 2, 3, 4};
  frame->AvatarPath[kAvatarEffect] = "sprite:dog/flash.png";
  frame->AvatarPos[kAvatarEffect] = {5, 6};
  const auto shot = tAnimNotify_SpawnProjectile::Create();
  shot->Time = 25;
  shot->ProjType = "bone";
  const auto bite = tAnimInfo::Create();
  bite->BlendMode = SpriteBlend::Add;
  bite->FrameInfo = {frame};
  bite->NotifyInfo = {tAnimNotify_ResetAttackedActor::Create(), shot};
  const auto sprite = tObjectInfo::Create();
  sprite->Name = "dog";
  sprite->AnimInfo.Add("bite", bite);
  return sprite;
}

TEST(AttackTable, ReadsItsFileLayout) {
  Bytes file;
  // The table holds one record. Its key is stored as the text "30", though the table is indexed by
  // number.
  file.Put(1).Text("30").Put(0.125f, 40, true, 0.f).Text("slam").Put(0, -200.f, 0.f, 300.f, 2, 0);
  file.Text("").Text("spark").Put(0.5f).Text("thud").Put(0.25f, false);

  const auto table = FromBinary<tAttackInfoList>(file);
  ASSERT_TRUE(table->AttackInfoList.Contains(30));
  const tAttackInfo& slam = *table->AttackInfoList[30];
  EXPECT_EQ(slam.BaseDamage, 40);
  EXPECT_EQ(slam.Force, Math::float3(-200, 0, 300));
  EXPECT_EQ(slam.ForceSetTeam, Team::Enemy);
  EXPECT_EQ(slam.HitActionType, HitAction::None);
  EXPECT_EQ(slam.HitEffectNormal, "spark");
  EXPECT_EQ(slam.TargetFreezeTime, 0.25f);
}

TEST(StatusBlock, IsStoredByNameButIndexedByStat) {
  // The values stand in the order of the file's fields, and each equals the index of its stat: the
  // first belongs to stat 1 and the seventh to stat 0.
  const auto status = FromBinary<DataStatus>(Bytes().Put(1.f, 5.f, 6.f, 3.f, 2.f, 7.f, 0.f, 4.f, 9.f, 8.f));
  for (int i = 0; i < kStatCount; ++i) EXPECT_EQ(status->Get(Stat(i)), static_cast<float>(i));
  EXPECT_EQ(status->Get(Stat(kStatCount)), 0);
  EXPECT_EQ(status->Get(Stat(-1)), 0);

  // Power is 9, so 9 + 9 * 9 gives 90. Taking the block away again leaves the square, which for a
  // Weight of 8 is 64.
  DataStatus buffed = *status + *status * *status;
  EXPECT_EQ(buffed.Power, 90);
  buffed -= *status;
  EXPECT_EQ(buffed.Weight, 64);
}

TEST(Spell, AMissingStatusBlockIsWrittenAndReadAsZeros) {
  DataSpell spell;
  // If a missing block were left out of the file, the reader would take the bytes after it for its
  // numbers, and the flag behind both blocks would come out wrong.
  spell.Status = nullptr;
  spell.SkillStatus = nullptr;
  spell.bUseRelativeStatus = true;  // The field after both blocks.
  const auto read = FromBinary<DataSpell>(ToBinary(spell));
  ASSERT_TRUE(read->Status && read->SkillStatus);
  EXPECT_EQ(read->Status->MaxHealth, 0);
  EXPECT_TRUE(read->bUseRelativeStatus);

  IO::XmlReader reader(IO::MemoryStream::FromBytes("<DataSpell/>"));
  const auto sparse = DataSpell::Create();
  ASSERT_TRUE(reader.Open() && PropertyUtil::ReadObjectFromXML(sparse, reader));
  EXPECT_TRUE(sparse->Status && sparse->SkillStatus);
}

TEST(SpriteDefinition, SurvivesXmlAndThenBinary) {
  const Testing::TempDir folder;
  const auto sprite = MakeSprite();
  sprite->Path = folder.path("missing/dog.xml");
  // Saving into a folder that does not exist must fail.
  EXPECT_FALSE(sprite->SaveObject());
  sprite->Path = folder.path("dog.xml");
  ASSERT_TRUE(sprite->SaveObject());

  const auto fromXml = tObjectInfo::Create();
  IO::XmlReader reader(IO::MemoryStream::FromBytes(folder.read("dog.xml")));
  ASSERT_TRUE(reader.Open() && PropertyUtil::ReadObjectFromXML(fromXml, reader));
  const auto read = FromBinary<tObjectInfo>(ToBinary(*fromXml));
  ASSERT_EQ(ToBinary(*read), ToBinary(*sprite));

  const tAnimInfo& bite = *read->AnimInfo["bite"];
  EXPECT_EQ(bite.FrameInfo[0]->AvatarPos[kAvatarEffect], Math::float2(5, 6));
  // Time counts hundredths of a second, so 25 is 0.25.
  EXPECT_EQ(bite.NotifyInfo[1]->GetSeconds(), 0.25f);
  EXPECT_EQ(bite.NotifyInfo[1].Downcast<tAnimNotify_SpawnProjectile>()->ProjType, "bone");
}

TEST(SpriteDefinition, CopyingAnAnimationAppendsNewFramesAndNotifies) {
  const SmartPtr<tAnimInfo> bite = MakeSprite()->AnimInfo["bite"];
  tAnimInfo copy;
  copy.CopyFrom(bite);
  EXPECT_EQ(ToBinary(copy), ToBinary(*bite));
  EXPECT_NE(copy.FrameInfo[0], bite->FrameInfo[0]);

  // Copying onto itself doubles the lists, from one frame to two and from two notifies to four.
  // The copy must stop at the old end, or it would go on reading what it appends.
  copy.CopyFrom(&copy);
  EXPECT_EQ(copy.FrameInfo.Size(), 2);
  EXPECT_EQ(copy.NotifyInfo.Size(), 4);
}

TEST(SpriteDefinition, NamesThePicturesOfVariantsAndItems) {
  // A variant's name goes in as a folder and as a suffix before the extension. An item's picture
  // keeps just the last folder of the path, here knight, and adds folders and suffixes for the
  // item and the part.
  const char* run = "sprite:unit/knight/run_01.png";
  EXPECT_EQ(tObjectInfo::GetTypeImageName(run, "red"), "sprite:unit/knight/red/run_01_red.png");
  EXPECT_EQ(tObjectInfo::GetTypeImageName("unit/run", "red"), "unit/red/run_red.");
  EXPECT_EQ(tObjectInfo::GetTypeImageName("", "red"), "");
  EXPECT_EQ(tObjectInfo::GetAvatarImageName(run, "helm", kAvatarHair), "sprite:knight/helm/hair/run_01_helm_hair.png");
  EXPECT_EQ(tObjectInfo::GetAvatarImageName("run.png", "axe", kAvatarWeapon), "sprite:/axe/weapon/run_axe_weapon.png");
  EXPECT_EQ(tObjectInfo::GetAvatarTypeName(-1), "");
  EXPECT_EQ(tObjectInfo::GetAvatarTypeName(kAvatarPartCount), "");
}

}  // namespace
