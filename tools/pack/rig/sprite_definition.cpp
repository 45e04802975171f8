/*
 * Turns a storyboard into the record that the game plays: each clip becomes an animation under its
 * own name, with its frames and its timed notifies. The storyboard measures points and boxes from
 * the feet, while the record holds them in pixels of a picture, so they pass through InPicture
 * with the feet of the picture on screen. Frames and PicturePath both build on PictureName, which
 * keeps the name in a frame in step with the path of its file.
 */
#include "pack/rig/sprite_definition.h"

namespace Pack::Cast {
namespace {

std::string PictureName(const Rig& rig, const Picture& picture) {
  return (rig.isObject ? "object/" : "character/") + rig.name + "/" + picture.name + ".png";
}

// Rounds to whole pixels after the shift: with the feet at x = 20, a point at -3.4 gives 16.6 and
// lands on 17.
Math::float2 InPicture(Point point, Point feet) {
  return {static_cast<float>(std::round(point.x + feet.x)), static_cast<float>(std::round(point.y + feet.y))};
}

// Rounds the two corners and takes the size from them, so that boxes which share an edge still
// share it. With the feet at 10, a box from 0.4 to 2.6 runs from 10 to 13 and is 3 wide, though
// 2.2 alone would round to 2. An empty box returns before the feet are added, or it would gain a
// place.
Math::float4 InPicture(const Box& box, Point feet) {
  if (box.IsEmpty()) return {};
  const Math::float2 corner = InPicture(Point{box.left, box.top}, feet);
  const Math::float2 opposite = InPicture(Point{box.right, box.bottom}, feet);
  return {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
}

template <class Kind, class Fill>
SmartPtr<tAnimNotify> Make(const Fill& fill) {
  const SmartPtr<Kind> notify = Kind::Create();
  fill(*notify);
  return notify;
}

// Leaves the time to the caller. Only a shot uses the feet, which must be those of the frame that
// shows when it fires.
SmartPtr<tAnimNotify> DefineNotify(const Notify& notify, Point feet) {
  switch (notify.kind) {
    case Notify::Kind::ChangeAttack:
      return Make<tAnimNotify_ChangeAttackInfoIndex>([&](auto& made) { made.ChangeAttackInfoIndex = notify.attack; });
    case Notify::Kind::Sound: return Make<tAnimNotify_PlaySound>([&](auto& made) { made.SoundName = notify.name; });
    case Notify::Kind::Event: return Make<tAnimNotify_SetGameEvent>([&](auto& made) { made.EventName = notify.name; });
    case Notify::Kind::Shoot:
      return Make<tAnimNotify_SpawnProjectile>([&](auto& made) {
        made.ProjType = notify.name;
        made.Position = InPicture(notify.muzzle, feet);
      });
    case Notify::Kind::Move:
      return Make<tAnimNotify_Move>([&](auto& made) {
        made.MoveForce = static_cast<float>(notify.speed);
        made.Reduction = static_cast<float>(notify.acceleration);
      });
    case Notify::Kind::Armour: return Make<tAnimNotify_SetSuperArmor>([](auto& made) { made.Enable = true; });
    case Notify::Kind::Untouchable: return Make<tAnimNotify_SetIndestructible>([](auto& made) { made.Enable = true; });
    case Notify::Kind::ResetHits: break;
  }
  return tAnimNotify_ResetAttackedActor::Create();
}

SmartPtr<tAnimInfo> DefineAnimation(const Rig& rig, const Storyboard& storyboard, const Clip& clip,
                                    const std::vector<Point>& feetOfPicture) {
  const SmartPtr<tAnimInfo> animation = tAnimInfo::Create();
  animation->AnimName = clip.animation->name;
  animation->Loop = clip.animation->loops;
  animation->AutoDestroy = clip.animation->vanishes;
  for (const Frame& frame : clip.frames) {
    // The feet are listed by picture, not by frame, since frames that look alike share one
    // picture.
    const Point feet = feetOfPicture[frame.picture];
    const SmartPtr<tFrameInfo> made = tFrameInfo::Create();
    made->Frame = "sprite:" + PictureName(rig, storyboard.pictures[frame.picture]);
    made->Offset = InPicture(Point{}, feet);
    made->Delay = static_cast<float>(DelayOf(frame.ticks));
    made->ZOrder = static_cast<float>(clip.animation->zOrder.value_or(tFrameInfo::kOwnZOrder));
    made->BoundBox = InPicture(frame.body, feet);
    made->AttackBox = InPicture(frame.attackBox, feet);
    made->AtkInfo = frame.attack;
    animation->FrameInfo.Append(made);
  }
  for (const Notify& notify : clip.notifies) {
    // Only a shot sets its frame; other notifies keep 0, which does no harm as they ignore the
    // feet.
    const SmartPtr<tAnimNotify> made = DefineNotify(notify, feetOfPicture[clip.frames[notify.frame].picture]);
    made->Time = notify.time;
    animation->NotifyInfo.Append(made);
  }
  return animation;
}

}  // namespace

SmartPtr<tObjectInfo> DefineSprite(const Rig& rig, const Storyboard& storyboard, const std::vector<Point>& feet) {
  const SmartPtr<tObjectInfo> sprite = tObjectInfo::Create();
  sprite->Name = rig.name;
  for (const Clip& clip : storyboard.clips) {
    sprite->AnimInfo.Add(clip.animation->name, DefineAnimation(rig, storyboard, clip, feet));
  }
  return sprite;
}

std::string DefinitionPath(const Rig& rig) { return "data_ntp/sprite/" + rig.name + ".bin"; }

std::string PicturePath(const Rig& rig, const Picture& picture, const Look& look) {
  const std::string plain = "sprite_opt/" + PictureName(rig, picture);
  // Frames name the plain picture whatever the look, so a named look differs only in the path of
  // its file.
  return look.name.empty() ? plain : tObjectInfo::GetTypeImageName(plain, look.name).Str();
}

}  // namespace Pack::Cast
