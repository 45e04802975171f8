#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/messaging/handler.h"

namespace App {
class GameApplication;
}

namespace Drive {

/// How many fighters of each key of the character table have entered the stage, been hit and been beaten, as the
/// scenes are told of it. The counts hold after the stage, until the next one starts them again.
class FighterCounts : public Messaging::Handler {
 public:
  enum class Event { Spawned, Hit, Beaten };
  /// As a script names it: "spawned", "hit" or "beaten".
  static std::optional<Event> EventNamed(std::string_view name);

  /// Listens to every scene of the game.
  void Watch(const App::GameApplication& application);
  /// After each frame: whether a stage is open. The first notice after one that was not starts the counts again.
  void NoteFrame(bool isStageOpen);

  /// 0 for a key that has not been seen.
  int Get(Event event, int characterKey) const;

  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

 private:
  void Count(Event event, int uniqueId);

  std::map<std::pair<Event, int>, int> m_counts;
  bool m_isStageOver = true;
};

}  // namespace Drive
