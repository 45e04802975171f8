#pragma once

/// A stage on the real runtime and the real physics, without a window or any of the game's content.

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "action/runtime/components/cmp_animation.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/level_manager.h"
#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/world/action_map_unit.h"
#include "action/support/listener.h"
#include "action/support/scripted_draws.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace Math {
void PrintTo(const float3& v, std::ostream* out);
void PrintTo(const float4& v, std::ostream* out);
}  // namespace Math

namespace Testing {

using Actor = SmartPtr<Game::GameObject>;

/// Writes "name:Kind" into a journal for each message of these kinds that reaches its object.
template <class... Kinds>
class Spy : public Game::GameComponent {
 public:
  Spy(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
  void SetupAcceptedMessages() override { (Accept<Kinds>(), ...); }
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override {
    m_journal.push_back(m_name + ":" + message->GetClassName().Str());
  }

 private:
  std::string m_name;
  std::vector<std::string>& m_journal;
};

/// The stage is running, on a flat floor 2048 pixels wide, at 60 frames a second, and no hit is critical.
///
/// A fighter has 100 health, a weight of 70 and a body 40 wide and 80 high. Its one skill plays "attack", whose second
/// frame deals the punch from 10 to 50 pixels ahead.
class ArenaTest : public EngineTest {
 public:
  static constexpr float kFloor = 96;
  static constexpr int kPunch = 1;
  static constexpr const char* kAttack = "Attack";
  static constexpr int kAttackStateId = 7;
  static constexpr const char* kPicture = "sprite_opt/body.png";

  /// What reached the scene ("scene:Kind"), the level manager ("level:Kind"), the sound ("sound:name") and the spies.
  std::vector<std::string> journal;
  /// Copies of the scene's messages are taken through this.
  std::function<void(const Messaging::Message&)> onSceneMessage;
  bool sceneKeepsInput = false;

 protected:
  ArenaTest();
  ~ArenaTest() override;

  // Time.
  void SetFrameRate(int framesPerSecond) { m_frameMicroseconds = Host::kMicrosecondsPerSecond / framesPerSecond; }
  float FrameTime() const { return static_cast<float>(m_frameMicroseconds) / Host::kMicrosecondsPerSecond; }
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// The seconds that it took. The test fails if it does not happen within ten.
  float StepUntil(const std::function<bool()>& happened);

  /// Replaces the map, and the physics world with it. The rows are the map's lowest: '#' is solid; 'a' and 'b' rise by
  /// half a tile each, and 'c' and 'd' fall so; '_' is a slope without height, and '.' is decoration.
  void LoadMap(const std::vector<std::string>& rows, int height = 20);
  ActionMapUnit& MapUnit() { return *m_mapUnit; }

  // Actors. Extra components come before the controller.
  using Components = std::initializer_list<SmartPtr<Game::GameComponent>>;
  Actor BuildFighter(float x, Team team, Components extras = {});
  /// Puts a built fighter into the game, and lets it settle for half a second.
  Actor Enter(Actor fighter);
  Actor AddFighter(float x, Team team, Components extras = {}) { return Enter(BuildFighter(x, team, extras)); }
  Actor AddObstacle(float x);

  static CmpStatus& Status(const Actor& actor) { return *actor->FindGameComponent<CmpStatus>(); }
  static CmpStateManager& States(const Actor& actor) { return *actor->FindGameComponent<CmpStateManager>(); }
  static CmpAnimation& Animation(const Actor& actor) { return *actor->FindGameComponent<CmpAnimation>(); }
  static CmpStateSkill& Skill(const Actor& actor) { return *States(actor).GetSkillInSlot(kAttackSkillSlot); }
  static std::string StateOf(const Actor& actor) { return States(actor).GetCurrentStateName().Str(); }
  static LevelManager& Level() { return *LevelManager::Instance(); }
  static int CountObjects(ObjectKind kind);

  /// Has the attacker judge a hit on the target, 50 pixels above its feet, as if their boxes had met.
  static void Hit(const Actor& attacker, const Actor& target, int attackIndex = kPunch);
  /// Gives the id of the casting.
  static int Cast(const Actor& target, int spellIndex, float duration = 0, int stateId = kNoStateId);

  // The data, to be changed freely. What is not there yet is added.
  tAttackInfo& AttackData(int id = kPunch);
  DataSpell& SpellData(int id);
  /// One of the fighter's animations. A new one has three frames of a tenth of a second.
  tAnimInfo& AnimData(const char* name);

  TempAssetDir assets;
  LogCapture log;
  ScriptedDraws draws;

 private:
  class Application;

  void WriteAssets();
  void DefineSprites();

  std::unique_ptr<Application> m_application;
  std::unique_ptr<ActionMapUnit> m_mapUnit;
  std::int64_t m_frameMicroseconds = 16'667;
};

}  // namespace Testing
