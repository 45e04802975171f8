/*
 * Ties the classes of a sprite definition to the property system, copies animations, derives the
 * paths of variant and avatar pictures, and saves a definition as XML. The property tables nest
 * like the data: an object's table leads to its animations, and an animation's to its frames and
 * notifies. Each table pairs a name in the file with a member and, for many, a rule for its
 * values. SaveObject hands the whole object to the property writer, so what belongs in the file is
 * decided by the tables and not there.
 */
#include "action/data/sprite_info.h"

#include "action/data/action_field_kinds.h"
#include "action/runtime/world/draw_order.h"
#include "framework/io/file_stream.h"
#include "framework/io/xml_writer.h"
#include "framework/property/property_data.h"
#include "framework/property/property_util.h"

namespace {

// The bounds are the first and last enumerators, so a blend mode added after Multiply is out of
// range until the upper bound moves too.
constexpr Property::Range kBlend = Property::Between(static_cast<int>(SpriteBlend::Unchanged),
                                                     static_cast<int>(SpriteBlend::Multiply), "a SpriteBlend");
// A frame that draws below the map is hidden behind it, and the map's own order stands for the actor's.
static_assert(tFrameInfo::kOwnZOrder == DrawOrder::kMap);
constexpr Property::Range kFrameDrawOrder =
    Property::AtLeast(tFrameInfo::kOwnZOrder, "a draw order in front of the map, or -1 for the actor's own");

/// Each copy is of its source's own class. The two arrays may be the same.
template <class Record>
void AppendCopies(Util::Array<SmartPtr<Record>>& to, const Util::Array<SmartPtr<Record>>& from) {
  // The count is read once, before anything is appended. When both arrays are the same, 3 records
  // become 6; reading the size on each pass would never end.
  for (int i = 0, count = from.Size(); i < count; ++i) {
    // Creating through the source's run-time type keeps a subclass intact, where making a plain
    // Record would cut it down to the base.
    const SmartPtr<Record> copy = from[i]->GetRtti()->Create().template Downcast<Record>();
    copy->CopyFrom(from[i]);
    to.Append(copy);
  }
}

/// "unit/run.png" with "red" gives "run_red.png".
Util::String FileNameWithSuffix(const Util::String& path, const Util::String& suffix) {
  // A path without a slash is all file name, so the whole of it is used.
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

// The strings are names in the definition file, so they have to stay as they are, IsBottomWeapoon
// included, even if a member is renamed.
void tFrameInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("Frame", &tFrameInfo::Frame, FieldKind::kSpritePicture);
  table.Add("Offset", &tFrameInfo::Offset, FieldKind::kPointOfPicture);
  table.Add("Delay", &tFrameInfo::Delay, Property::Above(0, "seconds of animation time"));
  table.Add("ZOrder", &tFrameInfo::ZOrder, kFrameDrawOrder);
  table.Add("BoundBox", &tFrameInfo::BoundBox, FieldKind::kPictureBox);
  table.Add("AttackBox", &tFrameInfo::AttackBox, FieldKind::kPictureBox);
  table.Add("AtkInfo", &tFrameInfo::AtkInfo, FieldKind::kAttackOrNone);
  table.Add("AvatarPath", &tFrameInfo::AvatarPath, FieldKind::kSpritePictureOrNone);
  table.Add("AvatarPos", &tFrameInfo::AvatarPos, FieldKind::kPointOfPicture);
  table.Add("AvatarEffectBlendMode", &tFrameInfo::AvatarEffectBlendMode, kBlend);
  table.Add("IsBottomWeapoon", &tFrameInfo::IsBottomWeapoon);
  table.Add("MoveVel", &tFrameInfo::MoveVel, FieldKind::kUnread);
  table.Add("Opacity", &tFrameInfo::Opacity, FieldKind::kUnread);
}

void tAnimInfo::DefineProperties(Property::PropertyData& table) {
  table.Add("Loop", &tAnimInfo::Loop);
  table.Add("AutoDestroy", &tAnimInfo::AutoDestroy);
  table.Add("Scale", &tAnimInfo::Scale, Property::Above(0, "of the pictures and of the boxes"));
  table.Add("BlendMode", &tAnimInfo::BlendMode, kBlend);
  table.Add("FrameInfo", &tAnimInfo::FrameInfo);
  table.Add("NotifyInfo", &tAnimInfo::NotifyInfo);
  table.Add("SoundName", &tAnimInfo::SoundName, FieldKind::kUnread);
  table.Add("AnimName", &tAnimInfo::AnimName, FieldKind::kUnread);
}

// Frames and notifies are copied as new objects, so changing them leaves the other animation
// alone. Notifies are appended unsorted: if this animation already has some, the ascending order
// of time holds only when the other's come later.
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
  table.Add("Name", &tObjectInfo::Name, FieldKind::kSpriteDefinitionName);
  table.Add("Path", &tObjectInfo::Path, Property::FreeText{"it is where a tool saves the definition"});
  table.Add("AnimInfo", &tObjectInfo::AnimInfo);
  table.Add("Health", &tObjectInfo::Health, FieldKind::kUnread);
  table.Add("MoveSpeed", &tObjectInfo::MoveSpeed, FieldKind::kUnread);
  table.Add("Atlas", &tObjectInfo::Atlas, FieldKind::kUnread);
  table.Add("Weight", &tObjectInfo::Weight, FieldKind::kUnread);
  table.Add("StatusIndex", &tObjectInfo::StatusIndex, FieldKind::kUnread);
  table.Add("AvatarUse", &tObjectInfo::AvatarUse);
  table.Add("AvatarName", &tObjectInfo::AvatarName, FieldKind::kUnread);
  table.Add("Types", &tObjectInfo::Types, FieldKind::kUnread);
}

// The names stand in the order of AvatarPart, which indexes them. A new part needs its name at the
// same place here, or it reads as empty.
Util::String tObjectInfo::GetAvatarTypeName(int part) {
  constexpr std::string_view kNames[kAvatarPartCount] = {CONST_AVATAR_TYPE_NAME_HAIR, CONST_AVATAR_TYPE_NAME_COSTUME,
                                                         CONST_AVATAR_TYPE_NAME_WEAPON, CONST_AVATAR_TYPE_NAME_EFFECT};
  return part >= 0 && part < kAvatarPartCount ? kNames[part] : CONST_AVATAR_TYPE_NAME_NONE;
}

// The directory part keeps its prefix and its closing slash: "sprite:unit/knight/" + "red" + "/" +
// "run_red.png". An empty path stays empty, so that no file name is made up for a missing picture.
Util::String tObjectInfo::GetTypeImageName(const Util::String& path, const Util::String& type) {
  if (path.IsEmpty()) return {};
  return path.ExtractDirName() + type + "/" + FileNameWithSuffix(path, type);
}

// Unlike GetTypeImageName, this keeps only the last directory. From "sprite:unit/knight/run.png"
// the "unit" is dropped and "knight" stays, followed by "helm/hair/" and the file name with the
// suffix "helm_hair".
Util::String tObjectInfo::GetAvatarImageName(const Util::String& path, const Util::String& name, int part) {
  if (path.IsEmpty()) return {};
  const Util::String partName = GetAvatarTypeName(part);
  return "sprite:" + path.ExtractLastDirName() + "/" + name + "/" + partName + "/" +
         FileNameWithSuffix(path, name + "_" + partName);
}

// Gives false if the file cannot be opened, if the object cannot be written, or if the writer
// reports a failure.
bool tObjectInfo::SaveObject() const {
  IO::XmlWriter writer(IO::FileStream::ForFile(Path));
  if (!writer.Open()) return false;
  const bool written = Propoerty::PropertyUtil::WriteObjectToXML(this, writer);
  writer.Close();
  // The writer is asked only after Close, so that an error in finishing the file counts as well.
  return written && !writer.HasFailed();
}

void tObjectList::DefineProperties(Property::PropertyData& table) {
  table.Add("ListName", &tObjectList::ListName, FieldKind::kUnread);
  table.Add("ObjList", &tObjectList::ObjList, FieldKind::kSpriteDefinitionFile);
}
