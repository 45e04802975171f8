#include "drive/fighter_counts.h"

#include "action/messages/hud_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/world/action_world.h"
#include "framework/app/game_application.h"
#include "framework/core/factory.h"
#include "framework/game/game_object.h"

namespace Drive {

std::optional<FighterCounts::Event> FighterCounts::EventNamed(std::string_view name) {
  if (name == "spawned") return Event::Spawned;
  if (name == "hit") return Event::Hit;
  if (name == "beaten") return Event::Beaten;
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
  if (!isStageOpen) m_isStageOver = true;
}

int FighterCounts::Get(Event event, int characterKey) const {
  const auto found = m_counts.find({event, characterKey});
  return found == m_counts.end() ? 0 : found->second;
}

bool FighterCounts::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* spawn = message->As<ActionGame::NotifySpawn>()) {
    Count(Event::Spawned, spawn->uniqueId);
  } else if (const auto* damage = message->As<ActionGame::UINotifyDamage>()) {
    // A heal tells of the health as well, without damage.
    if (damage->damage > 0) Count(Event::Hit, damage->uniqueId);
  } else if (const auto* death = message->As<ActionGame::NotifyDead>()) {
    Count(Event::Beaten, death->uniqueId);
  }
  return false;
}

void FighterCounts::Count(Event event, int uniqueId) {
  if (std::exchange(m_isStageOver, false)) m_counts.clear();
  const Game::GameObject* fighter = ActionWorld::FindObject(uniqueId);
  const CmpStatus* status = fighter ? fighter->FindGameComponent<CmpStatus>() : nullptr;
  if (status && status->GetCharIndex() != CmpStatus::kNoCharacter) ++m_counts[{event, status->GetCharIndex()}];
}

}  // namespace Drive
