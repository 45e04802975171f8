// Gives every kind of message its class record, whether or not any code sends one.

#include "action/messages/animation_messages.h"
#include "action/messages/collision_messages.h"
#include "action/messages/combat_messages.h"
#include "action/messages/hud_messages.h"
#include "action/messages/menu_messages.h"
#include "action/messages/sprite_messages.h"
#include "action/messages/stage_messages.h"
#include "action/messages/state_messages.h"
#include "action/messages/status_messages.h"
#include "action/messages/system_messages.h"

namespace ActionGame {
namespace {

using Messaging::RecordsOf;

// The attribute makes the compiler emit these constants although nothing refers to them; in an
// unnamed namespace they could otherwise be dropped. The lists are grouped by message header, so a
// new kind joins the list of the header that declares it. Leaving one out raises no error here.
[[gnu::used]] constexpr auto kSpriteRecords =
    RecordsOf<SetAlpha, SetRotate, SetColor, SetNode, NotifyFlipX, NotifySpriteAction>();
[[gnu::used]] constexpr auto kAnimationRecords =
    RecordsOf<SetAnimData, AnimStart, StopAnim, AnimEnd, SetAnimDelay, NotifyPlayFX, SpawnProjectile, NotifyStartCmp>();
// Questions such as GetTarget stand beside requests and notices, because a kind is listed by its
// type alone, whichever way its data travels.
[[gnu::used]] constexpr auto kStateRecords =
    RecordsOf<ChangeState, ChangeAction, NotifyState, GetStateInfo, GetCurrentState, GetStateSkill,
              GetStateSkillSlotIndex, GetTarget, NotifyInput, NotifyMove, NotifySetActionCancel>();
[[gnu::used]] constexpr auto kCollisionRecords =
    RecordsOf<SetPos, MoveBy, NotifyChangeGravity, SetCollInfo, SetUseCollision, CheckDamageBox, GetDamageBox,
              HitObject, NotifyResetHitList, HitWall, NotifyProjInfo, NotifyCollision, NotifyTargetInfo>();
// SetAttackInfoIndex is listed although it is only reserved: what counts is that the kind is
// declared, not that it is in use.
[[gnu::used]] constexpr auto kCombatRecords =
    RecordsOf<CheckAttack, NotifyAttack, NotifyAttackCancel, NotifyDamage, ChangeAttackInfo, SetAttackInfoIndex>();
// UpdateLevel also goes to the scene, yet it is listed here, since the grouping follows the header
// and not the receiver.
[[gnu::used]] constexpr auto kStatusRecords =
    RecordsOf<AddSpell, RemoveSpell, RemoveSpellByIndex, AddStatus, UpdateLevel, NotifyUpdateInfo>();
[[gnu::used]] constexpr auto kStageRecords =
    RecordsOf<NotifySpawn, NotifyDead, NotifyDestory, SetItem, NotifySetPlayer, NotifyBoss, NotifyRoleEvent,
              NotifyLoadStage, NotifyGameEvent, NotifyGameStart, NotifyGameEnd>();
// The last five, from UINotifyDollar on, are reserved kinds without fields of their own. RecordsOf
// takes only types and no objects, so they need no special treatment.
[[gnu::used]] constexpr auto kHudRecords =
    RecordsOf<UINotifyDamage, UIShowCombo, UINotifyGetItem, NotifyAchievement, UINotifyDollar, UIEnable,
              UINotifyInGameRestart, UINotifyPvpPlayerCreate, UINotifyMonsterCreate>();
[[gnu::used]] constexpr auto kMenuRecords =
    RecordsOf<NotifyPopupReturn, NotifyReward, UpdateAsset, UpdateLayer, ShowLayer, NotifyShopType, NotifyLoadingImg,
              NotifySocialFriend, NotifyPostbox>();
[[gnu::used]] constexpr auto kSystemRecords =
    RecordsOf<NotifyLogin, NotifySystemEvent, NotifyKey, NotifyADComplete, NotifyPlatform, NotifyNetEvent>();

}  // namespace
}  // namespace ActionGame
