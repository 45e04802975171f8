#include "action/data/sprite_info.h"

#include "framework/io/file_stream.h"
#include "framework/io/xml_writer.h"
#include "framework/property/property_data.h"
#include "framework/property/property_util.h"

namespace {

/// Each copy is of its source's own class. The two arrays may be the same.
template <class Record>
void AppendCopies(Util::Array<SmartPtr<Record>>& to, const Util::Array<SmartPtr<Record>>& from) {
  for (int i = 0, count = from.Size(); i < count; ++i) {
    const SmartPtr<Record> copy = from[i]->GetRtti()->Create().template Downcast<Record>();
    copy->CopyFrom(from[i]);
    to.Append(copy);
  }
}

/// "unit/run.png" with "red" gives "run_red.png".
Util::String FileNameWithSuffix(const Util::String& path, const Util::String& suffix) {
  const char* separator = path.GetLastSlash();
  Util::String name = separator ? separator + 1 : path.AsCharPtr();
  name.StripFileExtension();
  return name + "_" + suffix + "." + path.GetFileExtension();
}

}  // namespace

PUMO_REGISTER_PERSISTENT(tFrameInfo);
PUMO_REGISTER_PERSISTENT(tAnimInfo);
PUMO_REGISTER_PERSISTENT(tObjectInfo);
PUMO_REGISTER_PERSISTENT(tObjectList);

void tFrameInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("Frame", &tFrameInfo::Frame);
  table.Add("Offset", &tFrameInfo::Offset);
  table.Add("Delay", &tFrameInfo::Delay);
  table.Add("ZOrder", &tFrameInfo::ZOrder);
  table.Add("BoundBox", &tFrameInfo::BoundBox);
  table.Add("AttackBox", &tFrameInfo::AttackBox);
  table.Add("AtkInfo", &tFrameInfo::AtkInfo);
  table.Add("AvatarPath", &tFrameInfo::AvatarPath);
  table.Add("AvatarPos", &tFrameInfo::AvatarPos);
  table.Add("AvatarEffectBlendMode", &tFrameInfo::AvatarEffectBlendMode);
  table.Add("IsBottomWeapoon", &tFrameInfo::IsBottomWeapoon);
  table.Add("MoveVel", &tFrameInfo::MoveVel);
  table.Add("Opacity", &tFrameInfo::Opacity);
}

void tAnimInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("Loop", &tAnimInfo::Loop);
  table.Add("AutoDestroy", &tAnimInfo::AutoDestroy);
  table.Add("Scale", &tAnimInfo::Scale);
  table.Add("BlendMode", &tAnimInfo::BlendMode);
  table.Add("FrameInfo", &tAnimInfo::FrameInfo);
  table.Add("NotifyInfo", &tAnimInfo::NotifyInfo);
  table.Add("SoundName", &tAnimInfo::SoundName);
  table.Add("AnimName", &tAnimInfo::AnimName);
}

void tAnimInfo::CopyFrom(const tAnimInfo* other) {
  Loop = other->Loop;
  AutoDestroy = other->AutoDestroy;
  Scale = other->Scale;
  BlendMode = other->BlendMode;
  SoundName = other->SoundName;
  AnimName = other->AnimName;
  AppendCopies(FrameInfo, other->FrameInfo);
  AppendCopies(NotifyInfo, other->NotifyInfo);
}

void tObjectInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("Name", &tObjectInfo::Name);
  table.Add("Path", &tObjectInfo::Path);
  table.Add("AnimInfo", &tObjectInfo::AnimInfo);
  table.Add("Health", &tObjectInfo::Health);
  table.Add("MoveSpeed", &tObjectInfo::MoveSpeed);
  table.Add("Atlas", &tObjectInfo::Atlas);
  table.Add("Weight", &tObjectInfo::Weight);
  table.Add("StatusIndex", &tObjectInfo::StatusIndex);
  table.Add("AvatarUse", &tObjectInfo::AvatarUse);
  table.Add("AvatarName", &tObjectInfo::AvatarName);
  table.Add("Types", &tObjectInfo::Types);
}

Util::String tObjectInfo::GetAvatarTypeName(int part) {
  constexpr std::string_view kNames[kAvatarPartCount] = {CONST_AVATAR_TYPE_NAME_HAIR, CONST_AVATAR_TYPE_NAME_COSTUME,
                                                         CONST_AVATAR_TYPE_NAME_WEAPON, CONST_AVATAR_TYPE_NAME_EFFECT};
  return part >= 0 && part < kAvatarPartCount ? kNames[part] : CONST_AVATAR_TYPE_NAME_NONE;
}

Util::String tObjectInfo::GetTypeImageName(const Util::String& path, const Util::String& type) {
  if (path.IsEmpty()) return {};
  return path.ExtractDirName() + type + "/" + FileNameWithSuffix(path, type);
}

Util::String tObjectInfo::GetAvatarImageName(const Util::String& path, const Util::String& name, int part) {
  if (path.IsEmpty()) return {};
  const Util::String partName = GetAvatarTypeName(part);
  return "sprite:" + path.ExtractLastDirName() + "/" + name + "/" + partName + "/" +
         FileNameWithSuffix(path, name + "_" + partName);
}

bool tObjectInfo::SaveObject() const {
  IO::XmlWriter writer(IO::FileStream::ForFile(Path));
  if (!writer.Open()) return false;
  const bool written = Propoerty::PropertyUtil::WriteObjectToXML(this, writer);
  writer.Close();
  return written && !writer.HasFailed();
}

void tObjectList::DefineProperties(Property::PropertyData& table) {
  table.Add("ListName", &tObjectList::ListName);
  table.Add("ObjList", &tObjectList::ObjList);
}
