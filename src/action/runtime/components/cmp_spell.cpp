/*
 * Puts castings on an actor and takes them back. AddSpell changes the actor's status and scale,
 * records in an InfoSpell what it added, and files that record in a map under a fresh id.
 * Requests, the end of the animation, the frame update and deactivation all remove through
 * RemoveWhere with a predicate of their own, and RemoveSpell then undoes the recorded change.
 * Applying and removing must stay mirror images, or the actor keeps a leftover.
 */
#include "action/runtime/components/cmp_spell.h"

#include <algorithm>

#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/world/action_world.h"
#include "framework/io/log.h"

namespace {

// Ids start far above kUnknownSpell and kActorHasNoStatus, so AddSpell's result tells a casting
// from a failure.
constexpr int kFirstUniqueId = 100000;

DefenceType GetDefence(const DataSpell& spell) {
  // Super armour wins when a spell has both flags. Applying and removing both ask here, so they
  // hold and release the same type.
  if (spell.EnableSuperArmor) return DefenceType::SuperArmor;
  return spell.EnableIndestruct ? DefenceType::Indestructible : DefenceType::None;
}

/// A scale of 0 could never be divided out again.
float GetScale(const DataSpell& spell) { return spell.Scale == 0 ? 1 : spell.Scale; }

/// Gives what it has added.
DataStatus AddStats(const DataSpell& spell, CmpStatus& status) {
  if (!spell.bUseRelativeStatus) {
    status.GetCurStatus() += *spell.Status;
    return *spell.Status;
  }
  // The shares come from the tables and not from the current status, so a second relative spell
  // does not build on the bonus of the first.
  DataStatus total;
  for (const StatusTable table : CmpStatus::kTables) {
    const DataStatus share = status.GetStatus(table) * *spell.Status;
    status.GetCurStatus() += share;
    // The maximum has just risen by this share, and it must rise first, as AddHealth stops at the
    // maximum. A share of 12.7 gives 12 points; a negative share takes no health here.
    if (share.MaxHealth > 0) status.AddHealth(static_cast<int>(share.MaxHealth));
    total += share;
  }
  return total;
}

}  // namespace

PUMO_REGISTER(CmpSpell);

int CmpSpell::GenerateSpellUniqueId() { return kFirstUniqueId + ms_CurrentUniqueKey++; }

template <class Visit>
void CmpSpell::ForEachStateId(int stateId, Visit visit) const {
  if (stateId == kAllSkillStates) {
    // The actor is asked anew at each call, so a removal visits the skill states that it reports
    // at that moment.
    ActionGame::GetStateSkill request;
    SendToSelf(request);
    for (const CmpStateSkill* skill : request.skills) visit(skill->GetStateId());
  } else if (stateId != kNoStateId) {
    visit(stateId);
  }
}

// Each leaves the map before its hooks run, and the search starts afresh, as they may add and remove others.
template <class Predicate>
void CmpSpell::RemoveWhere(Predicate matches) {
  for (;;) {
    const auto found = std::find_if(m_instances.begin(), m_instances.end(),
                                    [&matches](const auto& entry) { return matches(entry.second); });
    if (found == m_instances.end()) return;
    // The extracted node lives until the end of this statement, so the pointer holds throughout
    // RemoveSpell and its hook, but must not be kept afterwards.
    RemoveSpell(&m_instances.extract(found).mapped());
  }
}

void CmpSpell::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpSpell::OnAddRequest>();
  Accept<&CmpSpell::OnRemoveRequest>();
  Accept<&CmpSpell::OnRemoveByIndexRequest>();
  Accept<&CmpSpell::OnAnimEnd>();
}

void CmpSpell::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpSpell::OnDeactivate() {
  Super::OnDeactivate();
  RemoveWhere([](const InfoSpell&) { return true; });
}

void CmpSpell::OnFrame() {
  // Game time, so that hit-stop does not stretch a spell.
  const float dt = ActionWorld::FrameTime();
  for (auto& [id, instance] : m_instances) {
    Game::GameObject* shown = instance.attachedObject;
    if (shown && shown->IsActive()) shown->GetState().position = SelfState().position;
    // Time only runs down here. Removal waits until the loop is over, as erasing inside it would
    // upset the iteration.
    if (!instance.permanent) instance.timeLeft -= dt;
  }
  RemoveWhere([](const InfoSpell& instance) { return !instance.permanent && instance.timeLeft <= 0; });
}

void CmpSpell::OnAddRequest(ActionGame::AddSpell& request) { AddSpell(request); }

void CmpSpell::OnRemoveRequest(const ActionGame::RemoveSpell& request) { RemoveSpellById(request.spellId); }

void CmpSpell::OnRemoveByIndexRequest(const ActionGame::RemoveSpellByIndex& request) {
  RemoveSpellBySpellIndex(request.spellIndex);
}

void CmpSpell::OnAnimEnd(const ActionGame::AnimEnd&) {
  RemoveWhere([](const InfoSpell& instance) { return instance.endsWithAnim; });
}

int CmpSpell::AddSpell(ActionGame::AddSpell& request) {
  // The id is drawn before the checks, so a failed request uses one up as well.
  const int uniqueId = GenerateSpellUniqueId();
  CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  if (!status) return kActorHasNoStatus;
  const ResourceManager* resources = ResourceManager::Instance();
  const SmartPtr<DataSpell> spell = resources ? resources->GetDataSpell(request.spellIndex) : nullptr;
  if (!spell) {
    g_error("Invalid Spell Index = %d\n", request.spellIndex);
    return kUnknownSpell;
  }

  InfoSpell instance;
  instance.uniqueId = uniqueId;
  instance.spellIndex = request.spellIndex;
  instance.spell = spell;
  // A duration of 0 asks for the spell's default time. If the outcome is 0 or less, the spell is
  // permanent: a request of 0 with a default of 5 lasts 5 seconds, a request of -1 has no time
  // limit.
  instance.timeLeft = request.duration == 0 ? spell->DefaultSpellTime : request.duration;
  instance.permanent = instance.timeLeft <= 0;
  instance.endsWithAnim = request.endsWithAnim;
  instance.stateId = request.statusTarget;
  // This also fills in addedStatus and statusRevision, so it must come before the record moves
  // into the map.
  ApplyToStatus(instance, *status);
  SelfState().scale *= GetScale(*spell);

  // The hook gets the record in the map, not the local one. Its address stays good while other
  // castings come and go.
  OnAddSpell(*spell, &m_instances.emplace(uniqueId, std::move(instance)).first->second);
  request.spellId = uniqueId;
  return uniqueId;
}

void CmpSpell::ApplyToStatus(InfoSpell& instance, CmpStatus& status) const {
  const DataSpell& spell = *instance.spell;
  ForEachStateId(instance.stateId, [&](int id) { status.AddStateStatus(id, *spell.SkillStatus); });
  instance.addedStatus = AddStats(spell, status);
  instance.statusRevision = status.GetStatusRevision();
  // Healing comes after the stats, so it can fill a maximum that this same spell has raised.
  if (spell.Heal > 0) {
    status.AddHealth(spell.Heal);
    ActionGame::NotifyUpdateInfo healed;
    SendToSelf(healed);
  }
  if (GetDefence(spell) != DefenceType::None) status.SetDefenceType(GetDefence(spell));
}

void CmpSpell::RemoveSpell(InfoSpell* instance) {
  const DataSpell& spell = *instance->spell;
  // The hook runs while the bonus, the defence and the scale are still in place.
  OnRemoveSpell(spell, instance);
  CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  if (!status) return;

  ForEachStateId(instance->stateId, [&](int id) { status->RemoveStateStatus(id, *spell.SkillStatus); });
  // A level-up rebuilds the stats without the bonus, which must not be lost a second time.
  if (instance->statusRevision == status->GetStatusRevision()) status->GetCurStatus() -= instance->addedStatus;
  if (GetDefence(spell) != DefenceType::None) status->RemoveDefenceType(GetDefence(spell));
  SelfState().scale /= GetScale(spell);
}

void CmpSpell::RemoveSpellById(int uniqueId) {
  RemoveWhere([uniqueId](const InfoSpell& instance) { return instance.uniqueId == uniqueId; });
}

void CmpSpell::RemoveSpellBySpellIndex(int spellIndex) {
  RemoveWhere([spellIndex](const InfoSpell& instance) { return instance.spellIndex == spellIndex; });
}
