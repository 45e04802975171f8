// How the HUD answers the notices of a stage.

#include <optional>

#include "action/data/item_type.h"
#include "action/runtime/components/cmp_status.h"
#include "platform/engine/code_name.h"
#include "platform/engine/label.h"
#include "qv_code/qv_game/data/tutorial_step.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_info_result.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/ingame/stage_hero.h"

using namespace ActionGame;

namespace {

// Both lifts are in screen units, because PlaceOver adds them after the projection.
constexpr float kCriticalMarkLift = 100;
constexpr float kBoneGainLift = 15;

const Engine::CodeName kLevelUpEffect{Engine::CodeName::Effect, "effect_levelup1/anime_1"};

/// What a tutorial step does to each control group, in the order of `ControlGroup`.
struct Gating {
  // Each entry has three states: true switches the group on, false switches it off, and an empty
  // one leaves it alone.
  TutorialStep step;
  std::array<std::optional<bool>, 4> groups;
};

constexpr std::nullopt_t kSame = std::nullopt;
// The rows build on one another, since kSame keeps what an earlier step left. After Throw has
// switched Move on, Evade leaves it on, switches Attack off and switches Evade on. A step without
// a row changes nothing.
constexpr Gating kGatings[] = {
    {TutorialStep::Attack, {kSame, true, kSame, kSame}},       {TutorialStep::Grab, {false, false, kSame, kSame}},
    {TutorialStep::Throw, {true, true, kSame, kSame}},         {TutorialStep::Evade, {kSame, false, true, kSame}},
    {TutorialStep::AwaitAttack, {false, false, false, kSame}}, {TutorialStep::Counter, {true, false, true, kSame}},
    {TutorialStep::Skill, {kSame, true, true, true}},
};

// The lift is added to the projected point, so the gap stays the same however near the camera is.
void PlaceOver(Engine::Node& piece, const Math::float3& worldPoint, float lift = 0) {
  const Math::float3 point = Levels().GetCamera()->WorldToScreen(worldPoint);
  piece.setPosition(point.x, point.y + lift);
}

bool IsDefence() { return Levels().GetRollType() == RoleType::Defence; }

}  // namespace

// Damage, player and death notices return their handler's answer, where true consumes the message.
// Whatever gets past them is answered with false, so other listeners can still have it.
bool qvCCBLayerPlay::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* notice = message->As<UINotifyDamage>()) return OnDamage(*notice);
  if (const auto* notice = message->As<NotifySetPlayer>()) return OnSetPlayer(*notice);
  if (const auto* notice = message->As<NotifyDead>()) return OnDead(*notice);

  if (message->Is<NotifyLoadStage>()) OnLoadStage();
  if (const auto* notice = message->As<UINotifyGetItem>()) OnGetItem(*notice);
  if (const auto* notice = message->As<UIShowCombo>()) OnCombo(*notice);
  if (const auto* notice = message->As<UpdateLevel>()) OnUpdateLevel(*notice);
  if (const auto* notice = message->As<NotifyBoss>()) OnBoss(*notice);
  if (const auto* notice = message->As<NotifyRoleEvent>()) OnRoleEvent(*notice);
  if (const auto* notice = message->As<NotifyAchievement>()) OnAchievement(*notice);
  if (const auto* notice = message->As<NotifySpawn>()) OnSpawn(*notice);
  if (const auto* notice = message->As<NotifyGameEvent>()) OnGameEvent(*notice);
  return false;
}

// The ids are compared in turn, and whoever is not the player, the boss or the companion counts as
// an ordinary enemy. Only that last case can consume the notice, and only when the hit leaves
// hpRatio at 0 or below.
bool qvCCBLayerPlay::OnDamage(const UINotifyDamage& notice) {
  if (notice.uniqueId == Levels().GetPlayerId()) {
    m_userInfo->UpdateHp();
  } else if (notice.uniqueId == Levels().GetBossId()) {
    m_bossBar->SetBossHpRate(notice.hpRatio);
    m_bossBar->PlayAnim(qvCCBLayerBossBar::kHitTimeline);
  } else if (notice.uniqueId == Levels().GetCompanionId()) {
    // The bar takes the ratio and the label takes the plain figures, so both have to be refreshed
    // together.
    CropBar(*m_companionBar, notice.hpRatio);
    ShowCompanionHealth(notice.hp, notice.maxHp);
  } else {
    ShowHitOnEnemy(notice);
    return notice.hpRatio <= 0;
  }
  return false;
}

void qvCCBLayerPlay::ShowHitOnEnemy(const UINotifyDamage& notice) {
  qvCCBLayerAniDamage& number = *m_damageNumbers[m_nextDamageNumber];
  // The pieces are used in rotation so that quick hits can show side by side. With five of them,
  // index 4 is followed by (4 + 1) % 5 = 0, and a sixth hit takes over the first piece even if it
  // is still playing.
  m_nextDamageNumber = (m_nextDamageNumber + 1) % m_damageNumbers.size();
  PlaceOver(number, notice.hitPos);
  // The cast drops the fraction, so damage of 12.9 reads 12.
  number.ShowText(Util::String::FromInt(static_cast<int>(notice.damage)));

  if (notice.critical) {
    // There is a single mark, so a new critical hit moves it away from the previous one.
    PlaceOver(*m_criticalMark, notice.hitPos, kCriticalMarkLift);
    m_criticalMark->ShowAndPlay();
  }
  m_enemyBars.Show(notice.uniqueId, notice.hpRatio);
}

void qvCCBLayerPlay::ShowCompanionHealth(int health, int maxHealth) {
  m_companionHealth->setString(Util::String::StaticFormat("%d/%d", health, maxHealth));
}

void qvCCBLayerPlay::OnLoadStage() {
  m_track.SetMapLength(Levels().GetMap()->GetSizeX());
  // The bar stays hidden until OnBoss fills it and shows it.
  m_bossBar->setVisible(false);

  // Her first notice comes only with her first wound.
  const Game::GameObject* companion = ActionWorld::FindObject(Levels().GetCompanionId());
  if (const CmpStatus* status = companion ? companion->FindGameComponent<CmpStatus>() : nullptr)
    ShowCompanionHealth(status->GetHealth(), status->GetMaxHealth());
}

void qvCCBLayerPlay::OnGetItem(const UINotifyGetItem& notice) {
  // A value of 0 means that the item is no bone, and the clock is tried next. Any other item shows
  // nothing here.
  if (const int bones = DroppedBoneValue(notice.itemType); bones > 0) {
    ShowStageBones();
    PlaceOver(*m_boneGain, notice.pos, kBoneGainLift);
    m_boneGain->ShowText(Util::String::StaticFormat("+%d", bones));
  } else if (notice.itemType == ItemType::Clock) {
    PlaceOver(*m_timeGain, notice.pos);
    m_timeGain->ShowText(Util::String::FromInt(kClockSeconds));
  }
}

void qvCCBLayerPlay::OnCombo(const UIShowCombo& notice) {
  if (notice.show) {
    m_combo->ShowText(Util::String::FromInt(notice.combo));
  } else {
    m_combo->setVisible(false);
  }
}

bool qvCCBLayerPlay::OnSetPlayer(const NotifySetPlayer& notice) {
  Game::GameObject* hero = ActionWorld::FindObject(notice.uniqueId);
  if (hero) m_skillButtons.SetHero(*hero);
  // True, which consumes the notice, is returned only when no object has this id. The skill
  // buttons then keep what they had.
  return !hero;
}

void qvCCBLayerPlay::OnUpdateLevel(const UpdateLevel& notice) {
  m_userInfo->UpdateExp();
  // Experience is redrawn for each notice, but health and the effect only follow a gained level.
  if (!notice.levelUp) return;
  m_userInfo->UpdateHp();
  if (const Game::GameObject* hero = FindHero()) {
    Spawner().CreateSSEffect(
        {.FXName = kFxLevelUp.Name(), .EffectName = kLevelUpEffect.Name(), .Position = hero->GetState().position});
  }
}

void qvCCBLayerPlay::OnBoss(const NotifyBoss& notice) {
  // The bar is refilled before it appears, so it cannot show what the last boss had left.
  m_bossBar->SetBossHpRate(1);
  m_bossBar->SetBossIcon(notice.bossId);
  m_bossBar->ShowAndPlay();
}

void qvCCBLayerPlay::OnRoleEvent(const NotifyRoleEvent& notice) {
  if (notice.roleType == RoleType::Defence) m_attackersLeft->ShowText(Util::String::FromInt(notice.count));
  if (notice.roleType == RoleType::Infinite)
    m_distance->setString(Util::String::StaticFormat("%.1fm", notice.distance / kDistanceUnitsPerMetre));
}

void qvCCBLayerPlay::OnAchievement(const NotifyAchievement& notice) {
  m_achievement->ShowAchievement(static_cast<AchievementType>(notice.achievementId));
  Sounds().PlayDataFX(kFxAchievementComplete.Name());
}

void qvCCBLayerPlay::OnSpawn(const NotifySpawn& notice) {
  const Game::GameObject* object = ActionWorld::FindObject(notice.uniqueId);
  // The object is looked up because the notice's id alone does not tell its team. It can be null,
  // and is then not tracked.
  if (IsDefence() && object && object->GetTeam() == Team::Enemy) m_track.AddEnemy(notice.uniqueId);
}

// Outside defence the track is not touched and the answer is false, which matches OnSpawn adding
// enemies in defence only. In defence the notice is consumed when RemoveEnemy returns false.
bool qvCCBLayerPlay::OnDead(const NotifyDead& notice) { return IsDefence() && !m_track.RemoveEnemy(notice.uniqueId); }

void qvCCBLayerPlay::OnGameEvent(const NotifyGameEvent& notice) {
  if (notice.eventType != GameEventType::Tutorial) return;
  for (const Gating& gating : kGatings) {
    if (gating.step != static_cast<TutorialStep>(notice.code)) continue;
    for (size_t group = 0; group < gating.groups.size(); ++group) {
      // The test asks whether the entry holds a value, not whether that value is true. Grab's
      // stored false therefore passes and switches Move off, while kSame is skipped. The column
      // index becomes the ControlGroup, so the columns must keep the enum's order.
      if (gating.groups[group]) SetEnableCtrl(static_cast<ControlGroup>(group), *gating.groups[group]);
    }
  }
}
