#pragma once

#include <array>
#include <string>

#include "framework/core/ref_count.h"
#include "framework/util/string.h"

/// Records that between them have every kind of field, and the three forms as plain strings.
namespace Samples {

enum class Mood { Calm = 0, Angry = 7 };

class Cue : public Core::RefCount {
  PUMO_CLASS(Cue, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int Time = 0;
};

/// Has no fields of its own.
class PlainCue : public Cue {
  PUMO_CLASS(PlainCue, Cue);
};

class ArmorCue : public PlainCue {
  PUMO_CLASS(ArmorCue, PlainCue);

 public:
  static void DefineProperties(Property::PropertyData& table);

  bool Enable = false;
};

class Clip : public Core::RefCount {
  PUMO_CLASS(Clip, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String AnimName;
  Util::String SoundName;
  bool Loop = false;
  bool AutoDestroy = false;
  int BlendMode = 0;
  float Scale = 1;
  Util::Array<SmartPtr<Cue>> FrameInfo;
  Util::Array<SmartPtr<Cue>> NotifyInfo;
};

class Slot : public Core::RefCount {
  PUMO_CLASS(Slot, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  bool IsBuy = false;
  int SkillDataIndex = -1;
  int SkillLevel = 0;
};

/// A second base, so that the fields of `Everything` do not lie where its root would suggest.
struct Padding {
  virtual ~Padding() = default;
  double unused = 0;
};

class Everything : public Padding, public Core::RefCount {
  PUMO_CLASS(Everything, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String Name;
  Mood Temper = Mood::Calm;
  float Speed = 0;
  Math::float3 Force;
  Math::float4 Box;
  int Stars[4] = {};
  std::array<Math::float2, 2> Points;
  Util::Array<int> ChallengeList;
  Util::Array<float> Rates;
  Util::Array<Mood> Moods;
  Util::Map<Util::String, Util::String> Files;
  SmartPtr<Slot> Best;
  Util::Array<SmartPtr<Cue>> Cues;
  Util::Map<int, SmartPtr<Slot>> SkillSlotList;
  Util::Map<Util::String, SmartPtr<Cue>> Named;
  Util::Map<int, Util::Map<int, SmartPtr<Cue>>> Waves;
};

SmartPtr<ArmorCue> MakeArmorCue();
SmartPtr<Slot> MakeSlot();
/// Something in every field.
SmartPtr<Everything> MakeEverything();

enum class Form { Binary, Xml, Json };

std::string Write(Form form, const Core::RefCount* object);
bool Read(Form form, std::string_view bytes, Core::RefCount* object);

}  // namespace Samples
