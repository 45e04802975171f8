#pragma once

/// A sprite definition is a tree: a tObjectInfo has animations by name, and each of those has frames and notifies. It
/// is read at start-up, shared by all actors that look alike, and never changed.

#include <array>
#include <string_view>

#include "action/data/action_ids.h"
#include "action/data/anim_notify.h"
#include "framework/core/ref_count.h"
#include "framework/math/float2.h"
#include "framework/math/float4.h"
#include "framework/util/array.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

/// The pictures that can be laid over a frame, from back to front. They index a frame's avatar arrays.
enum AvatarPart : int { kAvatarHair, kAvatarCostume, kAvatarWeapon, kAvatarEffect, kAvatarPartCount };

inline constexpr std::string_view CONST_AVATAR_TYPE_NAME_NONE = "";
inline constexpr std::string_view CONST_AVATAR_TYPE_NAME_HAIR = "hair";
inline constexpr std::string_view CONST_AVATAR_TYPE_NAME_COSTUME = "costume";
inline constexpr std::string_view CONST_AVATAR_TYPE_NAME_WEAPON = "weapon";
inline constexpr std::string_view CONST_AVATAR_TYPE_NAME_EFFECT = "effect";

/// How a picture is mixed with what lies behind it.
enum class SpriteBlend : int {
  Unchanged = 0,  ///< The sprite keeps the blending that it has; so it does with any value not named here.
  Screen = 1,     ///< (ONE_MINUS_DST_COLOR, ONE)
  Brighten = 2,   ///< (DST_COLOR, ONE)
  Add = 3,        ///< (ONE, ONE)
  Multiply = 4,   ///< (DST_COLOR, ONE_MINUS_SRC_ALPHA)
};

/// One frame of an animation. Points and boxes are in pixels from the picture's top left corner, y downwards; a box is
/// (x, y, width, height), and four zeros are no box.
class tFrameInfo : public Core::RefCount {
  PUMO_CLASS(tFrameInfo, Core::RefCount);

 public:
  /// In place of a picture: the actor is hidden, and keeps the boxes of the frame before.
  static constexpr std::string_view kNoImage = "./toolres/noimage.jpg";
  /// In place of a draw order: the actor's own.
  static constexpr float kOwnZOrder = -1;

  static void DefineProperties(Property::PropertyData& table);
  void CopyFrom(const tFrameInfo* other) { *this = *other; }

  Util::String Frame;   ///< The picture.
  Math::float2 Offset;  ///< The pivot: the point that stands on the actor's position.
  float Delay = 0.01f;  ///< Seconds of animation time that it shows.
  float ZOrder = kOwnZOrder;

  Math::float4 BoundBox;  ///< Where the actor can be hit.
  Math::float4 AttackBox;
  int AtkInfo = kNoAttack;

  /// Empty hides the part. All but the effect have the size of the frame's picture.
  std::array<Util::String, kAvatarPartCount> AvatarPath;
  /// Only the effect's counts: its top left corner.
  std::array<Math::float2, kAvatarPartCount> AvatarPos;
  SpriteBlend AvatarEffectBlendMode = SpriteBlend::Unchanged;
  bool IsBottomWeapoon = false;  ///< The weapon is behind the body.

  // Part of the file format, but without effect.
  int MoveVel = 0;
  int Opacity = 255;
};

/// One animation.
class tAnimInfo : public Core::RefCount {
  PUMO_CLASS(tAnimInfo, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);
  /// Takes the other's settings, and appends copies of its frames and notifies.
  void CopyFrom(const tAnimInfo* other);

  bool Loop = false;
  bool AutoDestroy = false;  ///< The object is removed when the animation ends.
  float Scale = 1;           ///< Of the pictures and of the boxes.
  SpriteBlend BlendMode = SpriteBlend::Unchanged;
  Util::Array<SmartPtr<tFrameInfo>> FrameInfo;
  Util::Array<SmartPtr<tAnimNotify>> NotifyInfo;  ///< In ascending order of time.

  // Part of the file format, but without effect.
  Util::String SoundName;
  Util::String AnimName;
};

/// All the animations of one character, or of one family of objects.
class tObjectInfo : public Core::RefCount {
  PUMO_CLASS(tObjectInfo, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// Empty for a number that is no AvatarPart.
  static Util::String GetAvatarTypeName(int part);
  /// A variant's picture: "sprite:unit/knight/run.png" in "red" is "sprite:unit/knight/red/run_red.png".
  static Util::String GetTypeImageName(const Util::String& path, const Util::String& type);
  /// An item's picture for that frame: the hair part of "helm" is "sprite:knight/helm/hair/run_helm_hair.png".
  static Util::String GetAvatarImageName(const Util::String& path, const Util::String& name, int part);

  /// Writes the definition as XML to Path.
  virtual bool SaveObject() const;

  Util::String Name;  ///< What actors ask for it by.
  Util::String Path;
  Util::Map<Util::String, SmartPtr<tAnimInfo>> AnimInfo;

  // Part of the file format, but without effect.
  float Health = 0;
  float MoveSpeed = 0;
  Util::String Atlas;
  int Weight = 0;
  int StatusIndex = 0;
  bool AvatarUse = false;
  Util::String AvatarName;
  Util::Array<Util::String> Types;
};

/// Names the files of the sprite definitions to load.
class tObjectList : public Core::RefCount {
  PUMO_CLASS(tObjectList, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::String ListName;
  Util::Map<Util::String, Util::String> ObjList;  ///< Only the file name of each value counts.
};
