#pragma once

#include <string>
#include <vector>

#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/state_names.h"
#include "qv_code/support/game_fixture.h"

class CmpStatus;
class qvCmpAIController;

namespace Testing {

/// A character of a test. It stays readable after it has left the game.
struct Fighter {
  SmartPtr<Game::GameObject> object;

  int Id() const { return object->GetUniqueId(); }
  GameObjectState& Body() const { return object->GetState(); }
  float X() const { return Body().position.x; }
  CmpStatus& Status() const;
  int HealthLost() const;
  CmpStateManager& States() const { return *object->FindGameComponent<CmpStateManager>(); }
  std::string State() const { return States().GetCurrentStateName().Str(); }
  bool IsFree() const { return State() == StateName::kMove; }
  std::string Anim() const;
  qvCmpAIController& AI() const;

  void ChangeState(const char* name) const;
  /// Gives the id of the casting.
  int Cast(int spell) const;
  /// The attack lands on the target, wherever the two stand.
  void Hit(const Fighter& target, int attack) const;
};

/// A running stage that is one long empty floor, for fights between members of the game's real cast.
class DojoTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  static constexpr float kWidth = 3072;
  static constexpr float kCentre = 1200;
  static constexpr int kMole = 1011;
  static constexpr int kDeru = 2;
  static constexpr int kJab = 101;
  // The dojo has spells of its own.
  static constexpr int kHasteSpell = 1;  ///< Two seconds of 100 more speed, with an effect.
  static constexpr int kHealSpell = 2;   ///< 30 health.

  DojoTest();
  /// Launches the game and starts the stage.
  void SetUp() override;
  /// No fight may have logged an error, such as that of a missing animation.
  void TearDown() override;
  /// Takes everybody off the floor.
  void Reset();

  // Fighters appear on the floor, with more health than any test takes. A skill takes the place of all of the row's.
  /// Faces right, with his combo and dodge, and the skill on the first skill key.
  Fighter AddHero(float x = kCentre, int skill = kNoKey);
  /// The others face left.
  Fighter AddMonster(int key, float x, int skill = kNoKey, Team team = Team::Enemy);
  /// Has no skills and no legs to speak of.
  Fighter AddDummy(float x, int key = kMole, Team team = Team::Enemy);

  /// Down, a frame, and up.
  void Press(InputId input);
  /// The animations that it shows from now until it is free again, calling `eachFrame` as it goes.
  Names Watch(
      const Fighter& fighter, const std::function<void()>& eachFrame = [] {});

 private:
  Fighter Add(qvDataCreateCharacter& request, float x, bool canWalk);
};

}  // namespace Testing
