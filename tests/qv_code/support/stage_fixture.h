#pragma once

#include <string>

#include "qv_code/qv_game/gameplay/modes/qv_role_director.h"
#include "qv_code/support/game_fixture.h"

namespace Testing {

/// Whole stages on small maps, played through the input manager. Sprites, attacks and skills are the game's; every
/// number that decides a fight or a payout is the test's own.
class StageTest : public GameTest {
 protected:
  static constexpr int kStage = 7;

  // The cast, beside the hero, who has 300 health.
  static constexpr int kCompanion = 2;  ///< Stands still, and falls to one blow of a brute.
  static constexpr int kDummy = 10;     ///< Stands still, and falls to any blow: 123 bones, 7 experience.
  static constexpr int kBrute = 11;     ///< Cannot be beaten, and kills with one blow.
  static constexpr int kBoss = 12;      ///< Stands still, and falls to any blow: 40 bones, 50 experience.
  static constexpr int kPost = 13;      ///< Stands still, and cannot be beaten: 2 bones.
  static constexpr int kScrapper = 14;  ///< Fights back, and takes some beating: 11 bones.
  static constexpr int kUnknown = 99;   ///< Has no row.

  StageTest();

  // Before launching.
  void SupplyCast();
  /// A map object that stands on the floor.
  static std::string Object(std::string_view name, std::string_view type, int x, std::string_view properties = {});
  static std::string Object(std::string_view name, int type, int x) { return Object(name, std::to_string(type), x); }
  static std::string Hero(int x) { return Object("player", kHeroCharacter, x); }
  static std::string Property(std::string_view name, std::string_view value);
  /// A flat map. Its tile 2 has the "type" of a post.
  void SupplyMap(const std::string& file, int columns, const std::string& objects);
  /// `fields` must name the maps.
  void SupplyStage(RoleType mode, float timeLimit, const std::string& fields);

  /// Launches as a new player, and plays the stage.
  void Begin(int stageKey = kStage);

  // The player's thumbs.
  void Hold(std::optional<InputId> direction);
  static void Tap(InputId input);
  /// Goes for the nearest enemy. Call it once a frame.
  void Fight();
  bool FightUntil(const std::function<bool()>& isDone, double seconds = 60);
  bool FightToVerdict(double seconds = 60);
  bool WalkTo(float x, double seconds = 30);
  bool GatherItems();

  // What there is to see.
  static qvRoleDirector& Director() { return static_cast<qvRoleDirector&>(*Levels().GetRoleDirector()); }
  static RoleState Verdict() { return Director().GetRoleState(); }
  bool AwaitVerdict(double seconds = 30);
  static float XOf(const Game::GameObject* object) { return object->GetState().position.x; }
  static float HeroX() { return Levels().GetPlayerPosition().x; }
  /// Those that are alive.
  static std::vector<Game::GameObject*> Enemies();
  static int KeyOf(const Game::GameObject* character);
  static int ProgressOf(AchievementType type) { return PlayerRecord().Achievements->Find(type)->ProgressData; }
  /// Everything logged as an error.
  std::string Errors() const;

  /// For a death at a chosen moment. It is announced in the next frame.
  static void Kill(Game::GameObject* character);

 private:
  void Approach(float x, float reach);

  std::optional<InputId> m_held;
};

}  // namespace Testing
