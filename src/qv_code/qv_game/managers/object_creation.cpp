// How the util manager turns rows of the design tables into game objects.

#include <algorithm>

#include "action/data/action_util.h"
#include "action/data/anim_notify.h"
#include "action/data/blueprint_type.h"
#include "action/data/random_mt.h"
#include "action/messages/animation_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_projectile.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/world/action_world.h"
#include "action/runtime/world/draw_order.h"
#include "framework/game/factory_manager.h"
#include "framework/game/game_object_manager.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/data/projectile_table.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/managers/skill_rows.h"

namespace {

using Game::GameObject;
using Util::String;

// A character's speed along its facing, in pixels per second.
constexpr float kMinCharacterSpeed = kFastestRetreat;
constexpr float kMaxCharacterSpeed = 200;
constexpr int kDrawOrdersPerSide = 100;
/// Pixels, up or down.
constexpr int kMaxRandomDrawOffset = 20;

// What a fighter is made of, whatever its rows say: its status, its states, and the collision that alone moves an
// object and lets it land, which a projectile needs too.
const Engine::CodeName kFighterStatus{
    Engine::CodeName::Component, "CmpStatus", {BlueprintType::kHero, BlueprintType::kFighter}};
const Engine::CodeName kFighterStates{
    Engine::CodeName::Component, "CmpStateManager", {BlueprintType::kHero, BlueprintType::kFighter}};
const Engine::CodeName kMovingBody{Engine::CodeName::Component,
                                   "CmpBox2DCollision",
                                   {BlueprintType::kHero, BlueprintType::kFighter, BlueprintType::kProjectile}};

BaseGameFeature::FactoryManager& Blueprints() { return *BaseGameFeature::FactoryManager::Instance(); }

void AddToGame(const SmartPtr<GameObject>& object) {
  BaseGameFeature::GameObjectManager::Instance()->AttachGameObject(object);
}

// Logs a missing key and returns null, which callers have to check.
const qvDataCharacter* FindCharacter(int key) {
  const qvDataCharacter* row = DesignTable<qvDataCharacterList>().Find(key);
  if (!row) g_error("qvUtilManager - there is no character %d", key);
  return row;
}

/// The row that has a character's status and skills: its own, or the one that it borrows them from.
const qvDataCharacter* FindBaseRow(const qvDataCharacter& row) {
  // Borrowing goes one step only: if A borrows from B and B from C, A gets B's row. The result is
  // null when the lender does not exist.
  return row.BaseStatusChar == kNoKey ? &row : FindCharacter(row.BaseStatusChar);
}

void SetUpBody(GameObject& object, const qvDataCreateCharacter& request, const qvDataCharacter& row) {
  GameObjectState& state = object.GetState();
  state.position = request.Position;
  // The id spreads each side over 100 draw orders, so that neighbours seldom share one. Ids 205
  // and 305 both get offset 5.
  state.drawOrder = (request.Team == Team::Player ? DrawOrder::kHeroes : DrawOrder::kEnemies) +
                    object.GetUniqueId() % kDrawOrdersPerSide;
  state.minVelocity.x = kMinCharacterSpeed;
  state.maxVelocity.x = kMaxCharacterSpeed;
  state.scale = row.CharScale;
  state.flying = IsFlyingCharacter(request.CharIndex);
  if (request.RandomDrawOffset) {
    state.drawOffset.y = RandomMT::RandomNumberRange(-kMaxRandomDrawOffset, kMaxRandomDrawOffset);
  }
}

// Without a class name, or when the factory makes nothing of it, the object simply has no
// controller.
void AttachController(GameObject& object, const String& className) {
  if (className.IsEmpty()) return;
  if (const auto controller = Blueprints().CreateGameComponent(className)) object.AttachGameComponent(controller);
}

DataStatus GetTableStatus(const qvDataCharacter& row) {
  const qvDataCharacter* base = FindBaseRow(row);
  // A missing lender or a row without a status yields a default DataStatus, so the character is
  // still created.
  return base && base->Status ? *base->Status : DataStatus();
}

void SetUpStatus(CmpStatus& status, const qvDataCreateCharacter& request, const DataStatus& base) {
  status.SetStatus(StatusTable::Base, base);
  status.SetStatus(StatusTable::Level, request.LevelStatus);
  status.SetStatus(StatusTable::Item, request.ItemStatus);
  status.SetLevel(request.Level);
  // Comes after the three tables and the level, so that it applies the complete set and not a part
  // of it.
  status.ApplyStatus();
  status.SetCharIndex(request.CharIndex);
}

// Adds one skill from its table row. An unknown skill, or a class that is not a CmpStateSkill, is
// skipped without a message, and the character does without it.
void AttachSkill(GameObject& object, int slotKey, const qvInfoSkillSlot& slot) {
  const qvDataSkill* row = DesignTable<qvDataSkillList>().Find(slot.SkillDataIndex);
  if (!row) return;
  const SmartPtr<CmpStateSkill> skill = Blueprints().CreateGameComponent(row->SkillClassName).Downcast<CmpStateSkill>();
  if (!skill) return;

  ApplySkillRow(*skill, *row);
  skill->SkillSlot = slotKey;
  skill->SetStateId(slot.SkillDataIndex);
  // A level that the row does not have leaves the skill's level and passive spell unset here, but
  // the skill is attached all the same.
  if (const qvDataSkillLevel* level = row->FindLevel(slot.SkillLevel)) {
    skill->SetSkillLevel(slot.SkillLevel);
    skill->SetPassiveSpell(level->ApplySpell);
  }
  object.AttachGameComponent(skill);
}

void CastInnateSpell(GameObject& object, int spellIndex) {
  if (spellIndex == kNoSpell) return;
  ActionGame::AddSpell message;
  message.target = &object;
  message.spellIndex = spellIndex;
  message.statusTarget = kAllSkillStates;
  object.SendMsg(message);
}

// Gives a projectile the component that flies it, filled from the row. If the class is not a
// CmpProjectile, nothing is attached and the row's gravity is not applied either.
void AttachFlight(GameObject& object, const qvDataProjectile& row) {
  const SmartPtr<CmpProjectile> flight = Blueprints().CreateGameComponent(row.ProjClass).Downcast<CmpProjectile>();
  if (!flight) return;
  flight->LifeTime = row.LifeTime;
  flight->GroundEffect = row.GroundEffect;
  flight->ResetAttackTime = row.ResetAttackTime;
  flight->MaxDamageCount = row.MaxDamageCount;
  flight->SetRules({.maxRange = row.MaxRange,
                    .endsOnGround = row.IsGroundDestory,
                    .turnsWithFlight = row.UseRotate,
                    .hitSpell = row.SpellIndex,
                    .countsOwnTeam = row.IsSameTeamTarget});
  object.GetState().gravity = row.ApplyGravity;
  object.AttachGameComponent(flight);
}

float DrawScatter(Math::float2 range) {
  if (range.x == 0 && range.y == 0) return 0;
  // The bounds lose their fractions: a range of -20.5 to 20.9 is drawn as -20 to 20.
  return RandomMT::RandomNumberRange(static_cast<int>(range.x), static_cast<int>(range.y));
}

void Launch(GameObjectState& state, const qvDataProjectile& row) {
  state.velocity = row.ProjForce;
  state.velocity.x += DrawScatter(row.ProjForceRandomX);
  state.velocity.y += DrawScatter(row.ProjForceRandomY);
  state.velocity.z += DrawScatter(row.ProjForceRandomZ);
  // Has to follow the scatter: a force of 300 with a draw of 25 flies at 325, and a limit of 300
  // would hold it back.
  state.maxVelocity.x = state.velocity.x;
}

void SetShooter(GameObject& projectile, GameObject& shooter) {
  // A copy taken at launch, and only if the projectile's blueprint has a status component.
  if (CmpStatus* status = projectile.FindGameComponent<CmpStatus>()) status->CopyFromOwnerStatus(&shooter);
  // A shooter drawn some pixels up or down has its shots shifted by as much, so they still seem to
  // come from it.
  projectile.GetState().drawOffset = shooter.GetState().drawOffset;
  projectile.SetOwner(&shooter);
}

}  // namespace

const char* BlueprintOf(int characterKey) {
  return characterKey == kHeroCharacter || characterKey == kTutorialHeroCharacter ? BlueprintType::kHero.Name()
                                                                                  : BlueprintType::kFighter.Name();
}

// Fills SkillSlots from the character's base row, so one that borrows its status borrows its
// skills too. An unknown character leaves the slots as they were.
void qvDataCreateCharacter::MakeSkillSlots(int characterKey) {
  const qvDataCharacter* row = FindCharacter(characterKey);
  if (row) row = FindBaseRow(*row);
  if (!row) return;
  // The smaller of the two sizes keeps the index inside both the row's list and kSlotOfPosition.
  for (int position = 0; position < std::min(row->SkillIndexList.Size(), kSkillSlotCount); ++position) {
    // A gap keeps its place: with keys 7, kNoKey, 9 the positions 0 and 2 are filled, and 9 does
    // not move up.
    if (row->SkillIndexList[position] == kNoKey) continue;
    const SmartPtr<qvInfoSkillSlot> slot = qvInfoSkillSlot::Create();
    slot->SkillDataIndex = row->SkillIndexList[position];
    SkillSlots.Set(qvDataCharacter::kSlotOfPosition[position], slot);
  }
}

// Builds a character in two stages: body, controller, status and skills are set up first, then the
// object joins the game and is told its sprites, facing and innate spell by message. Returns null
// for an unknown character.
GameObject* qvUtilManager::CreateCharacter(const qvDataCreateCharacter* request, const DataStatus* baseStatus) {
  const qvDataCharacter* row = DesignTable<qvDataCharacterList>().Find(request->CharIndex);
  if (!row) {
    g_error("qvUtilManager::Instance()->CreateCharacter - Invalid Type %d\n", request->CharIndex);
    return nullptr;
  }

  const SmartPtr<GameObject> object = Blueprints().CreateGameObjectByType(request->BlueprintType);
  object->SetKind(ObjectKind::Character);
  object->SetTeam(request->Team);
  SetUpBody(*object, *request, *row);
  // The row's own controller wins; the request's serves only where the row names none.
  AttachController(*object, row->CtrlClass.IsEmpty() ? request->DefaultCtrlClass : row->CtrlClass);
  if (CmpStatus* status = object->FindGameComponent<CmpStatus>()) {
    // A status given by the caller replaces the one from the table entirely; the two are not added
    // up.
    SetUpStatus(*status, *request, baseStatus ? *baseStatus : GetTableStatus(*row));
  }
  for (const auto& [slotKey, slot] : request->SkillSlots) AttachSkill(*object, slotKey, *slot);

  // The local smart pointer ends with this function, so the raw pointer returned to the caller
  // relies on the manager that receives the object here.
  AddToGame(object);
  ActionUtil::SendMsgSetAnimData(object, SpriteDataType::Character, row->SpriteName, true, row->CharType);
  ActionUtil::SendMsgNotifyFlipX(object, request->FlipX);
  // Follows the skills, because the spell is addressed to all skill states and these must be
  // attached by then.
  CastInnateSpell(*object, row->SpellIndex);
  // Sent last, so that whoever looks up the id finds a character that is fully set up.
  ActionGame::NotifySpawn spawn;
  spawn.uniqueId = object->GetUniqueId();
  SendSceneMessage(spawn);
  return object;
}

// Builds a projectile from its row and sets it flying. Both row checks come before anything is
// created, so a failure returns null and leaves no half-made object in the game.
GameObject* qvUtilManager::CreateProjectile(const String& name, const Math::float3& pos, bool flipX, GameObject* owner,
                                            Team team) {
  const qvDataProjectile* row = DesignTable<qvDataProjectileList>().Find(name);
  if (!row) {
    g_error("qvUtilManager - there is no projectile %s", name.AsCharPtr());
    return nullptr;
  }
  if (row->ProjClass.IsEmpty()) {
    g_error("qvUtilManager::Instance()->CreateProjectile - Proj Class Empty\n");
    return nullptr;
  }

  const SmartPtr<GameObject> object = Blueprints().CreateGameObjectByType(BlueprintType::kProjectile.Name());
  object->SetKind(ObjectKind::Projectile);
  // The `team` argument counts only without an owner; otherwise the shot belongs to its shooter's
  // side.
  object->SetTeam(owner ? owner->GetTeam() : team);
  object->GetState().position = pos;
  object->GetState().drawOrder = DrawOrder::kProjectile;
  AttachFlight(*object, *row);
  Launch(object->GetState(), *row);
  if (owner) SetShooter(*object, *owner);

  AddToGame(object);
  // Sent before the animation starts, so that the row's attack is already in place when the first
  // frames play.
  ActionGame::ChangeAttackInfo attack;
  attack.attackIndex = row->AttackInfoIndex;
  object->SendMsg(attack);
  // All projectiles share one set of sprite data, named after the blueprint, and ProjName picks
  // the animation from it. The data therefore has to be set before the animation is played.
  ActionUtil::SendMsgSetAnimData(object, SpriteDataType::Object, BlueprintType::kProjectile.Name());
  ActionUtil::SendMsgPlayAnim(object, row->ProjName);
  ActionUtil::SendMsgNotifyFlipX(object, flipX);
  return object;
}

// Creates an effect that either belongs to an owner or stands at a fixed place. With an owner, the
// request's position is ignored.
GameObject* qvUtilManager::CreateSSEffect(const DataCreateEffect& request) {
  const SmartPtr<GameObject> object = Blueprints().CreateGameObjectByType(BlueprintType::kSheetEffect.Name());
  if (request.Owner) {
    object->SetOwner(request.Owner);
  } else {
    object->GetState().position = request.Position;
  }
  AddToGame(object);
  ActionWorld::PlaySound(request.FXName);

  ActionGame::NotifyStartCmp start;
  // The animation's name and loop count travel in the start message, so the effect learns what to
  // play only once it is in the game.
  start.args = {Util::Variant("name", request.EffectName), Util::Variant("loop", request.LoopCount)};
  object->SendMsg(start);
  return object;
}
