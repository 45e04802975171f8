#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "framework/messaging/handler.h"

namespace App {
class GameApplication;
}
namespace Game {
class GameObject;
}
class CmpStateBase;

namespace Drive {

/// How many fighters of each key of the character table have entered the stage, been hit and been beaten, as the
/// scenes are told of it, and how often they have started each of their skills. The counts hold after the stage, until
/// the next one starts them again.
class FighterCounts : public Messaging::Handler {
 public:
  enum class Event { Spawned, Hit, Beaten, SkillStarted };
  /// As a script names it: "spawned", "hit", "beaten" or "skill".
  static std::optional<Event> EventNamed(std::string_view name);
  /// The keys that a script names after the event: the character's, and for a skill the skill's in skill_base.xml.
  static int KeysOf(Event event) { return event == Event::SkillStarted ? 2 : 1; }

  /// Listens to every scene of the game.
  void Watch(const App::GameApplication& application);
  /// After each frame: whether a stage is open. The first notice after one that was not starts the counts again.
  void NoteFrame(bool isStageOpen);

  /// 0 for keys that have not been seen.
  int Get(Event event, int characterKey, int skillKey = 0) const;

  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

 private:
  /// The skill that a fighter was seen in, and how long it had run then.
  struct SkillInUse {
    const CmpStateBase* skill = nullptr;
    float seconds = 0;
  };

  void NoteSkillsStarted();
  void Count(Event event, const Game::GameObject* fighter, int skillKey = 0);

  std::map<std::tuple<Event, int, int>, int> m_counts;
  /// By unique id, as of the last frame.
  std::map<int, SkillInUse> m_skillsInUse;
  bool m_isStageOver = true;
};

}  // namespace Drive
