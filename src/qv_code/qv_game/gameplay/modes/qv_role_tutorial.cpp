/*
 * Drives a stage by the scripts of its map. Update runs the script of a trigger that the hero
 * stands in, and its commands open lessons, call in partners, show steps and raise events. Events
 * from scripts, messages and deaths pass through ProcessEvent to the open lessons; a completed one
 * leaves m_lessons, opens its gate and shows its closing step. SpawnObject and SpawnTrigger must
 * have filled the tables of gates, triggers and places before a script can use them.
 */
#include "qv_code/qv_game/gameplay/modes/qv_role_tutorial.h"

#include "action/runtime/world/action_world.h"
#include "framework/game/game_object_manager.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/gameplay/game_events.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

namespace {

void ShowStep(TutorialStep step) {
  if (step == TutorialStep::None) return;
  ActionGame::NotifyGameEvent notice;
  notice.eventType = ActionGame::GameEventType::Tutorial;
  notice.code = static_cast<int>(step);
  UtilManager::SendSceneMessage(notice);
}

qvMapTrigger ReadTrigger(const MapObject& object) {
  const Math::float3 corner = GetBasePosition(object);
  // The base position is the lower left corner, while the top comes from the object's other
  // position. A corner at x 400 with a width of 200 spans 400 to 600, both ends included.
  return {.left = corner.x,
          .top = GetPosFromValue(object).y,
          .right = corner.x + object.get(MapObjectKey::kWidth).asFloat(),
          .bottom = corner.y,
          .command = object.get(MapObjectKey::kCommand).asString()};
}

}  // namespace

PUMO_REGISTER(qvRoleTutorial);

void qvRoleTutorial::SetPlayerSkill(qvDataCreateCharacter* request) {
  // For the HUD's buttons. It does not last: the saved record is loaded only after the tutorial.
  for (int tree = 0; tree < kSkillTreeCount; ++tree) {
    const SmartPtr<qvInfoSkillSlot>* slot = request->SkillSlots.Find(tree);
    if (slot) PlayerRecord().EqusipedSkillSlot[tree] = (*slot)->SkillDataIndex;
  }
  SetPlayerStrength(request);
}

void qvRoleTutorial::SpawnObject() {
  for (const MapObject& object : GetObjects()) {
    if (GetObjectName(object) != MapObjectName::kObstacle) continue;
    const auto* obstacle = Spawner().CreateObstacle(GetBasePosition(object), GetObjectType(object).asString());
    // An obstacle without this id still blocks the way, but no lesson can find it as its gate.
    if (!object.has(MapObjectKey::kMapObjectId)) continue;
    m_obstacleIds.Add(object.get(MapObjectKey::kMapObjectId).asInt(), obstacle->GetUniqueId());
  }
}

void qvRoleTutorial::SpawnTrigger() {
  for (const MapObject& object : GetObjects()) {
    if (GetObjectName(object) == MapObjectName::kTrigger) {
      m_triggers.Append(ReadTrigger(object));
    } else if (GetObjectName(object) == MapObjectName::kScriptSpawn) {
      const int id = GetObjectType(object).asInt();
      m_spawnPositions.Add(id, {id, GetBasePosition(object)});
    }
  }
}

void qvRoleTutorial::Update(float dt) {
  Super::Update(dt);
  const Game::GameObject* hero = ActionWorld::FindObject(GetLevelMgr()->GetPlayerId());
  if (!hero) return;
  FireTrigger(hero->GetState().position);
  ReplaceLostPartner();
}

void qvRoleTutorial::FireTrigger(const Math::float3& heroPosition) {
  for (int i = 0; i < m_triggers.Size(); ++i) {
    if (!m_triggers[i].Contains(heroPosition)) continue;
    g_printf("qvRoleTutorial::Update - Trigger %s\n", m_triggers[i].command.AsCharPtr());
    ProcessCommand(m_triggers[i].command);
    // Erased only after the run, as ProcessCommand works on a reference into this array. Returning
    // at once leaves an overlapping trigger for the next frame.
    m_triggers.EraseIndex(i);
    return;
  }
}

// The script "create_event?2;spawn_char?1,1001" calls RunCommand with "create_event" and the
// argument "2", then with "spawn_char" and the arguments "1" and "1001". A piece with fewer than
// two parts is skipped without a report.
void qvRoleTutorial::ProcessCommand(const Util::String& script) {
  for (const Util::String& command : script.Tokenize(";")) {
    const Util::Array<Util::String> parts = command.Tokenize("?");
    if (parts.Size() >= 2) RunCommand(parts[0], parts[1].Tokenize(","));
  }
}

void qvRoleTutorial::RunCommand(const Util::String& name, const Util::Array<Util::String>& arguments) {
  const auto is = [&](const Command& command) {
    if (name != command.name) return false;
    if (arguments.Size() >= command.arguments) return true;
    g_error("qvRoleTutorial::Processcommand - command %s, short argument\n", command.name);
    return false;
  };
  if (is(kOpenLesson)) OpenLesson(static_cast<Lesson>(arguments[0].AsInt()));
  if (is(kShowStep)) ShowStep(static_cast<TutorialStep>(arguments[0].AsInt()));
  if (is(kRaiseEvent)) ProcessEvent(arguments[0]);
  if (is(kCallInPartner)) SpawnPartner(arguments[0].AsInt(), arguments[1].AsInt());
  // Runs nothing; the call only reports the mark if its argument is lacking.
  is(kEnd);
}

void qvRoleTutorial::SpawnPartner(int placeId, int key) {
  const qvMapSpawnPos* place = m_spawnPositions.Find(placeId);
  if (!place) {
    g_error("The tutorial's map has no spawn_pos %d", placeId);
    return;
  }
  CallIn({key, place->position});
}

void qvRoleTutorial::CallIn(const Partner& partner) {
  const bool hasCome = SpawnWithEntrance(DescribeEnemy(partner.key, partner.position)) != nullptr;
  // The argument may be the content of m_lastPartner itself, so it is copied before the
  // assignment. A partner who could not be created is forgotten, or ReplaceLostPartner could try
  // again every frame.
  m_lastPartner = hasCome ? std::optional(partner) : std::nullopt;
}

// A partner who is beaten too early, before the throw for one, would leave the lesson's gate shut for good.
void qvRoleTutorial::ReplaceLostPartner() {
  if (m_lessons.IsEmpty() || !m_lastPartner) return;
  // Any enemy counts, not just the last partner. With two called in, the replacement waits until
  // both are gone, and only the later one returns.
  bool isAnyoneLeft = false;
  BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject(
      [&](const Game::GameObject& object) { isAnyoneLeft |= IsEnemy(object); });
  if (!isAnyoneLeft) CallIn(*m_lastPartner);
}

void qvRoleTutorial::OpenLesson(Lesson lesson) {
  ShowStep(m_lessons.Add(lesson, qvEvent::Create(lesson))->GetOpeningStep());
}

void qvRoleTutorial::CloseLesson(const qvEvent& lesson) {
  // If he were kept, he could be called in again while another lesson is still open.
  m_lastPartner.reset();
  const std::optional<int> gateId = lesson.GetGateId();
  const int* obstacleId = gateId ? m_obstacleIds.Find(*gateId) : nullptr;
  if (Game::GameObject* gate = obstacleId ? ActionWorld::FindObject(*obstacleId) : nullptr) {
    ActionGame::NotifyDestory notice;
    // The gate is told instead of being removed here, so that it can fade out first.
    gate->SendMsg(notice);
  }
  ShowStep(lesson.GetClosingStep());
}

void qvRoleTutorial::ProcessEvent(const Util::String& eventName) {
  for (int i = 0; i < m_lessons.Size();) {
    // The copied pointer keeps the lesson alive after it is erased below. The index then stays
    // put, because the next lesson moves into the gap: once 0 is erased, the old 1 is the new 0.
    const SmartPtr<qvEvent> lesson = m_lessons.ValueAtIndex(i);
    ShowStep(lesson->Hear(eventName));
    if (lesson->IsComplete()) {
      m_lessons.EraseAtIndex(i);
      CloseLesson(*lesson);
    } else {
      ++i;
    }
  }
}

void qvRoleTutorial::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  const auto* event = message->As<ActionGame::NotifyGameEvent>();
  if (event && event->eventType == ActionGame::GameEventType::Named) ProcessEvent(event->eventName);
  Super::HandleMessage(message);
}

void qvRoleTutorial::ProcessMsgNotifyDamage(const ActionGame::UINotifyDamage& notice) {
  for (const auto& [id, lesson] : m_lessons) {
    // The lesson is told whether the hit took the last of the health. At a rate of 0.2, the 3 real
    // seconds of slow motion cover 0.6 seconds of play. Completion is not checked here but at the
    // next event.
    if (lesson->CountHit(notice.hpRatio <= 0)) Start(kFinalBlow);
  }
  Super::ProcessMsgNotifyDamage(notice);
}

void qvRoleTutorial::ProcessMsgNotifyDead(const ActionGame::NotifyDead& notice) {
  Super::ProcessMsgNotifyDead(notice);
  // Lessons hear of any character's death, the hero's included, once the base class has dealt with
  // it.
  ProcessEvent(GameEvent::kDeath);
}
