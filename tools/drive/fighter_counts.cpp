#include "drive/fighter_counts.h"

#include "action/messages/hud_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/world/action_world.h"
#include "framework/app/game_application.h"
#include "framework/core/factory.h"
#include "framework/game/game_object.h"
#include "framework/game/game_object_manager.h"

namespace Drive {

std::optional<FighterCounts::Event> FighterCounts::EventNamed(std::string_view name) {
  if (name == "spawned") return Event::Spawned;
  if (name == "hit") return Event::Hit;
  if (name == "beaten") return Event::Beaten;
  if (name == "skill") return Event::SkillStarted;
  return std::nullopt;
}

void FighterCounts::Watch(const App::GameApplication& application) {
  for (const Core::Rtti* record : Core::Factory::Instance()->GetDerivedClassList(Game::SceneBase::ms_Rtti.GetName())) {
    if (Game::SceneBase* scene = application.GetSceneClass(record->GetName())) scene->AttachHandler(this);
  }
}

void FighterCounts::NoteFrame(bool isStageOpen) {
  // A stage opens and places its first fighters within one frame, and another screen has a frame at least between two
  // stages: so the counts start again at a stage's first notice, and never in the middle of a stage.
  if (!isStageOpen) {
    m_isStageOver = true;
    m_skillsInUse.clear();
    return;
  }
  NoteSkillsStarted();
}

int FighterCounts::Get(Event event, int characterKey, int skillKey) const {
  const auto found = m_counts.find({event, characterKey, skillKey});
  return found == m_counts.end() ? 0 : found->second;
}

bool FighterCounts::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* spawn = message->As<ActionGame::NotifySpawn>()) {
    Count(Event::Spawned, ActionWorld::FindObject(spawn->uniqueId));
  } else if (const auto* damage = message->As<ActionGame::UINotifyDamage>()) {
    // A heal tells of the health as well, without damage.
    if (damage->damage > 0) Count(Event::Hit, ActionWorld::FindObject(damage->uniqueId));
  } else if (const auto* death = message->As<ActionGame::NotifyDead>()) {
    Count(Event::Beaten, ActionWorld::FindObject(death->uniqueId));
  }
  return false;
}

void FighterCounts::NoteSkillsStarted() {
  // No scene hears of a skill, so each fighter's state is looked at after every frame. A state machine enters at most
  // one state in a frame, at the start of its update, and is in it at the frame's end: no start goes unseen, however
  // soon the skill is cut short. A skill that starts again at once has run for less time than it had.
  const auto* objects = BaseGameFeature::GameObjectManager::Instance();
  if (!objects) return;
  std::map<int, SkillInUse> skillsInUse;
  for (const SmartPtr<Game::GameObject>& fighter : objects->GetGameObjects()) {
    const auto* machine = fighter ? fighter->FindGameComponent<CmpStateManager>() : nullptr;
    const auto* skill = machine ? dynamic_cast<const CmpStateSkill*>(machine->GetCurrentState()) : nullptr;
    if (!skill || skill->GetStateId() == kNoStateId) continue;
    const SkillInUse now{skill, machine->GetStateTime()};
    const auto before = m_skillsInUse.find(fighter->GetUniqueId());
    if (before == m_skillsInUse.end() || before->second.skill != skill || before->second.seconds > now.seconds) {
      Count(Event::SkillStarted, fighter.Get(), skill->GetStateId());
    }
    skillsInUse.emplace(fighter->GetUniqueId(), now);
  }
  m_skillsInUse = std::move(skillsInUse);
}

void FighterCounts::Count(Event event, const Game::GameObject* fighter, int skillKey) {
  if (std::exchange(m_isStageOver, false)) m_counts.clear();
  const CmpStatus* status = fighter ? fighter->FindGameComponent<CmpStatus>() : nullptr;
  if (status && status->GetCharIndex() != CmpStatus::kNoCharacter)
    ++m_counts[{event, status->GetCharIndex(), skillKey}];
}

}  // namespace Drive
