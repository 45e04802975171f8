#pragma once

#include <optional>
#include <string_view>

#include "drive/game_run.h"

class qvTutorial;
namespace Game {
class GameObject;
}

namespace Drive {

/// How well the bot plays. docs/balance.md says what each style is meant to achieve.
struct FightStyle {
  /// Null for a name that is no style.
  static const FightStyle* Find(std::string_view name);

  std::string_view name;
  bool moves = true;  ///< Without this it touches nothing.
  bool turns = true;  ///< Without this it only ever walks right.
  bool usesSkills = false;
  bool dodges = false;
  float bonesDetour = 0;  ///< How many pixels it walks back for a bone.
  int reactionFrames = 1;
};

/// Plays a stage of any mode, or the tutorial, with a player's keys and taps. It reads from the game only what a player
/// sees: where everyone stands, who winds up a blow, and which skills are ready.
class Fighter {
 public:
  static constexpr double kLongestFightSeconds = 1800;

  Fighter(GameRun& run, const FightStyle& style) : m_run(run), m_style(style) {}

  /// Until the boxes or the result show, or the tutorial is over. False when the time ran out first.
  bool Play(double seconds);
  /// In percent. A new level heals, so the health at the end says little about a fight.
  int GetLowestHealth() const { return m_lowestHealth; }

 private:
  // The situation.
  Game::GameObject& Hero() const;
  const Game::GameObject* ChooseFoe() const;
  const Game::GameObject* ChoosePickUp() const;
  bool IsAboutToBeHit() const;
  std::optional<Engine::KeyCode> ChooseSkill(const Game::GameObject& foe) const;

  // Decisions.
  void Act();
  void Engage(const Game::GameObject& foe);
  void AnswerHint(const qvTutorial& hint);

  // The two hands: one holds a direction, the other taps.
  void Hold(std::optional<Engine::KeyCode> direction);
  void Press(Engine::KeyCode key);
  void LiftFinger();

  GameRun& m_run;
  const FightStyle& m_style;
  std::optional<Engine::KeyCode> m_held;
  std::optional<Engine::KeyCode> m_pressed;
  int64_t m_pressFrame = 0;
  int m_lowestHealth = 100;
};

}  // namespace Drive
