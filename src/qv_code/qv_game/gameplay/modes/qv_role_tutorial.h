#pragma once

#include <optional>

#include "framework/util/map.h"
#include "framework/util/string.h"
#include "qv_code/qv_game/gameplay/modes/qv_event.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_director.h"

/// An area of the map whose script runs once, when the hero's ground point enters it.
struct qvMapTrigger {
  bool Contains(const Math::float3& point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  Util::String command;
};

/// A place at which a script can have an enemy appear.
struct qvMapSpawnPos {
  int id = 0;
  Math::float3 position;
};

/// The tutorial. The map's triggers open lessons and call in sparring partners; what the hero does completes them. The
/// scene is told each hint to show, and with the last that the tutorial is over. The stage is never cleared and pays
/// nothing. It fails when the hero dies, on which the scene starts it again.
class qvRoleTutorial : public qvRoleDirector {
  PUMO_CLASS(qvRoleTutorial, qvRoleDirector);

 public:
  /// A command of a trigger's script, "name?argument,argument", with the number of its arguments.
  struct Command {
    const char* name;
    int arguments;
  };
  static constexpr Command kOpenLesson{"create_event", 1};
  static constexpr Command kShowStep{"show_tutorial", 1};
  static constexpr Command kRaiseEvent{"occur_event", 1};
  static constexpr Command kCallInPartner{"spawn_char", 2};
  /// Only a mark in the script: the last lesson ends the tutorial.
  static constexpr Command kEnd{"clear_tutorial", 1};

  qvRoleTutorial() { m_roleType = RoleType::Tutorial; }

  void SpawnObject() override;
  void SpawnTrigger() override;
  /// Fires at most one trigger a frame.
  void Update(float dt) override;
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  /// Runs a script such as "create_event?2;spawn_char?1,1001". docs/stages.md lists the commands.
  void ProcessCommand(const Util::String& script);
  void ProcessEvent(const Util::String& eventName);

 protected:
  /// The hero has the skills of his row, not the player's.
  void SetPlayerSkill(qvDataCreateCharacter* request) override;
  void SpawnItem(const Math::float3& /*position*/, const qvDataCharacter* /*character*/) override {}
  void ProcessMsgNotifyDamage(const ActionGame::UINotifyDamage& notice) override;
  void ProcessMsgNotifyDead(const ActionGame::NotifyDead& notice) override;

 private:
  struct Partner {
    int key;
    Math::float3 position;
  };

  void FireTrigger(const Math::float3& heroPosition);
  void RunCommand(const Util::String& name, const Util::Array<Util::String>& arguments);
  void OpenLesson(Lesson lesson);
  void CloseLesson(const qvEvent& lesson);
  void SpawnPartner(int placeId, int key);
  void CallIn(const Partner& partner);
  void ReplaceLostPartner();

  Util::Array<qvMapTrigger> m_triggers;
  Util::Map<int, qvMapSpawnPos> m_spawnPositions;
  Util::Map<Lesson, SmartPtr<qvEvent>> m_lessons;
  Util::Map<int, int> m_obstacleIds;     ///< From "MapObjectId" to unique id.
  std::optional<Partner> m_lastPartner;  ///< Of the lesson at hand.
};
