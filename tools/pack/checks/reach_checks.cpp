#include <algorithm>
#include <limits>

#include "action/data/anim_notify.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/rig_places.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"

namespace Pack {
namespace {

/// A blow lands once it reaches the target's body, whose near side lies about this far short of where the target
/// stands. So an attack that the AI starts from 150 px must reach 120.
constexpr double kTargetHalfWidth = 30;

constexpr double kNoReach = -std::numeric_limits<double>::infinity();

/// How far the animation's moves have carried its actor forwards after that many seconds, as the game moves it: each
/// move sets a speed and its change per second.
double TravelAfter(const tAnimInfo& animation, double seconds) {
  double travel = 0;
  double speed = 0;
  double change = 0;
  double since = 0;
  const auto advance = [&](double until) {
    const double time = until - since;
    travel += speed * time + change * time * time / 2;
    since = until;
  };
  for (const SmartPtr<tAnimNotify>& notify : animation.NotifyInfo) {
    const auto move = notify.Downcast<tAnimNotify_Move>();
    if (!move) continue;
    if (notify->GetSeconds() > seconds) break;
    advance(notify->GetSeconds());
    speed = move->MoveForce;
    change = move->Reduction;
  }
  advance(seconds);
  return travel;
}

/// The farthest that an attack box of the animation comes in front of where its actor started it. A box lasts its
/// frame, while the actor goes on moving.
double ReachOf(const tAnimInfo& animation, float characterScale) {
  double reach = kNoReach;
  double seconds = 0;
  for (const SmartPtr<tFrameInfo>& frame : animation.FrameInfo) {
    seconds += frame->Delay;
    if (frame->AttackBox == Math::float4::ZERO) continue;
    const double front = (frame->AttackBox.x + frame->AttackBox.z - frame->Offset.x) * animation.Scale * characterScale;
    reach = std::max(reach, TravelAfter(animation, seconds) + front);
  }
  return reach;
}

std::string Pixels(double distance) { return std::to_string(static_cast<int>(distance)) + " px"; }

bool Shoots(const tAnimInfo& animation) {
  return std::any_of(animation.NotifyInfo.begin(), animation.NotifyInfo.end(), [](const SmartPtr<tAnimNotify>& notify) {
    return notify.Downcast<tAnimNotify_SpawnProjectile>();
  });
}

/// A monster's first skill is its attack, from whose range the AI attacks.
struct Attack {
  std::string rig;
  int skill;
  auto operator<=>(const Attack&) const = default;
};

/// The animations of the attack must bring a blow to a target that stands at the skill's range. One that shoots is
/// carried further by its projectile.
void CheckAttack(const ContentView& content, const Attack& attack, float smallestScale) {
  const tObjectInfo* sprite = content.Sprites(SpriteDataType::Character).at(attack.rig);
  const qvDataSkill* row = content.Table<qvDataSkillList>().Find(attack.skill);
  const SmartPtr<CmpStateSkill> skill = row ? MakeSkill(*row) : nullptr;
  if (!skill) return;

  double reach = kNoReach;
  Util::String farthest;
  for (const PlayedAnim& played : skill->GetPlayedAnims(Team::Enemy)) {
    const Util::String& name = played.name;
    const SmartPtr<tAnimInfo>* animation = sprite->AnimInfo.Find(name);
    // A missing animation is reported by the sprite checks.
    if (!animation || Shoots(**animation)) return;
    const double its = ReachOf(**animation, smallestScale);
    if (farthest.IsEmpty() || its > reach) std::tie(reach, farthest) = std::pair(its, name);
  }
  const double needed = skill->SkillRange - kTargetHalfWidth;
  if (farthest.IsEmpty() || reach >= needed) return;
  const std::string reached = reach == kNoReach ? "has no attack box" : "reaches " + Pixels(reach);
  const std::string shortfall = Quoted(farthest) + " " + reached + ", and must reach " + Pixels(needed);
  const std::string start =
      "the AI starts skill " + std::to_string(attack.skill) + " from " + Pixels(skill->SkillRange);
  content.At(RigPlaces(content, attack.rig).Animation(farthest.Str())).Require(false, shortfall + ": " + start);
  // Either end may be the mistake.
  for (const SmartPtr<qvDataSkillProperty>& property : row->properties) {
    if (property->PropName == CmpStateSkill::kSkillRangeField)
      content.At(*property, "PropValue").Require(false, start + ", but " + shortfall);
  }
}

}  // namespace

void CheckReach(const ContentView& content) {
  const auto& rigs = content.Sprites(SpriteDataType::Character);
  const auto& characters = content.Table<qvDataCharacterList>();
  std::map<Attack, float> smallestScales;
  for (const auto& [key, character] : characters.Rows) {
    if (character->CtrlClass != qvCmpAIController::ms_Rtti.GetName() || !rigs.contains(character->SpriteName.Str()))
      continue;
    const qvDataCharacter* base = characters.Find(character->BaseStatusChar);
    const Util::Array<int>& skills = (base ? *base : *character).SkillIndexList;
    if (skills.IsEmpty()) continue;
    float& scale =
        smallestScales.try_emplace({character->SpriteName.Str(), skills[0]}, character->CharScale).first->second;
    scale = std::min(scale, character->CharScale);
  }
  for (const auto& [attack, scale] : smallestScales) CheckAttack(content, attack, scale);
}

}  // namespace Pack
