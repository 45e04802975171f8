#include "action/support/arena.h"

#include <cmath>

#include "action/data/action_util.h"
#include "action/runtime/components/cmp_controller.h"
#include "action/runtime/managers/game_info_manager.h"
#include "action/runtime/managers/input_manager.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/managers/sound_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/world/action_feature_unit.h"
#include "action/runtime/world/action_scene_base.h"
#include "action/runtime/world/action_time_server.h"
#include "framework/app/game_application.h"
#include "framework/game/game_server.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"

// GoogleTest finds these printers through the argument's namespace and uses them in failure
// messages.
void Math::PrintTo(const float3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

void Math::PrintTo(const float4& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

namespace Testing {
namespace {

using BaseGameFeature::FactoryManager;
using BaseGameFeature::GameObjectManager;

// Characters get no controller or skill here: BuildFighter adds those, so that a test's own
// components can come before them. A projectile likewise gets its CmpProjectile from the test.
constexpr const char* kBlueprints = R"(<BluePrints>
  <GameObject type="character" cppclass="GameObject">
    <GameComponent type="CmpAnimation"/> <GameComponent type="CmpShadow"/> <GameComponent type="CmpBox2DCollision"/>
    <GameComponent type="CmpStatus"/> <GameComponent type="CmpSpell"/> <GameComponent type="CmpStateManager"/>
    <GameComponent type="CmpStateMove"/> <GameComponent type="CmpStateDamage"/> <GameComponent type="CmpStateRise"/>
    <GameComponent type="CmpStateDead"/> <GameComponent type="CmpStateIdle"/> <GameComponent type="CmpStateJump"/>
    <GameComponent type="CmpStateFall"/> <GameComponent type="CmpStateDown"/> <GameComponent type="CmpStateSlide"/>
  </GameObject>
  <GameObject type="projectile" cppclass="GameObject">
    <GameComponent type="CmpAnimation"/> <GameComponent type="CmpController"/>
    <GameComponent type="CmpBox2DCollision"/> <GameComponent type="CmpStatus"/>
  </GameObject>
  <GameObject type="item" cppclass="GameObject">
    <GameComponent type="CmpAnimation"/> <GameComponent type="CmpController"/> <GameComponent type="CmpBox2DCollision"/>
  </GameObject>
  <GameObject type="obstacle" cppclass="GameObject">
    <GameComponent type="CmpAnimation"/> <GameComponent type="CmpCollision"/>
  </GameObject>
  <GameObject type="effect" cppclass="GameObject">
    <GameComponent type="CmpAnimation"/> <GameComponent type="CmpEffect"/>
  </GameObject>
</BluePrints>)";

/// A tile's GID is its place in this text.
constexpr std::string_view kTiles = " #abcd_.";

// Tile ids count from 0 and GIDs from 1, hence the - 1: 'a' is at place 2, its GID, and has id 1.
// Left and right are the heights of the slope at the two sides of the tile, which is 32 high.
std::string SlopeTile(char tile, int left, int right) {
  return Util::String::StaticFormat(R"(<tile id="%d"><properties><property name="type" value="slope"/>
      <property name="y_begin" value="%d"/><property name="y_end" value="%d"/></properties></tile>)",
                                    static_cast<int>(kTiles.find(tile)) - 1, left, right)
      .Str();
}

// Blank rows go on top, so the last row given is the bottom of the map: 3 rows at height 20 get 17
// blank ones. There must be at least one row and no more than height, as the difference is
// unsigned.
std::string MapText(std::vector<std::string> rows, int height) {
  const size_t width = rows.back().size();
  rows.insert(rows.begin(), height - rows.size(), std::string());
  std::string cells;
  for (std::string& row : rows) {
    row.resize(width, ' ');
    // The place in kTiles is written as the GID, 0 for a blank, so "## " becomes 1,1,0. A
    // character outside kTiles has no place and must not occur.
    for (const char tile : row) cells += (cells.empty() ? "" : ",") + std::to_string(kTiles.find(tile));
  }
  return R"(<map orientation="orthogonal" tilewidth="32" tileheight="32" width=")" + std::to_string(width) +
         R"(" height=")" + std::to_string(height) +
         R"("><tileset firstgid="1" tilewidth="32" tileheight="32"><image source="tiles.png"/>)" +
         SlopeTile('a', 0, 16) + SlopeTile('b', 16, 32) + SlopeTile('c', 32, 16) + SlopeTile('d', 16, 0) +
         SlopeTile('_', 0, 0) +
         R"(<tile id="6"><properties><property name="type" value="noslope"/></properties></tile></tileset>
            <layer name="layer_platform"><data encoding="csv">)" +
         cells + "</data></layer></map>";
}

// Three frames of 0.1 s make the 0.3 s that several tests count on. The frames are new for each
// animation, so changing one animation leaves the others as they are.
SmartPtr<tAnimInfo> NewAnim() {
  const auto anim = tAnimInfo::Create();
  for (int i = 0; i < 3; ++i) {
    const auto frame = tFrameInfo::Create();
    frame->Frame = ArenaTest::kPicture;
    frame->Offset = {50, 100};
    frame->BoundBox = {30, 20, 40, 80};
    frame->Delay = 0.1f;
    anim->FrameInfo.Append(frame);
  }
  return anim;
}

// Makes an empty record at the first use of a key, so a test can set fields without adding the
// record itself. The reference leads to the stored record, not to a copy.
template <class Key, class Record>
Record& FindOrAdd(Util::Map<Key, SmartPtr<Record>>& records, const Key& key) {
  return records.Contains(key) ? *records[key] : *records.Add(key, Record::Create());
}

struct Resources : ResourceManager {
  using ResourceManager::m_attacks;
  using ResourceManager::m_characterSprites;
  using ResourceManager::m_objectSprites;
  using ResourceManager::m_spells;

  // The cast holds because Unit installs a Resources as the resource manager; there is none to
  // cast before the application is open.
  static Resources& Get() { return static_cast<Resources&>(*Instance()); }
};

struct Map : ActionMap {
  explicit Map(Engine::GridSize size) {
    SetSizeInTiles(Math::float2(size.columns, size.rows), {ActionMapUnit::kTileSize, ActionMapUnit::kTileSize});
  }
};

struct Stage : LevelManager {
  using LevelManager::m_map;

  explicit Stage(ArenaTest& test) : test(test) {
    m_camera = ActionGameCamera::Create();
    m_camera->OnActivate();
  }
  // Uses the physics manager, which must still be there when the level is torn down.
  void DestroyLevelObject() override {
    PhysicsManager::Instance()->DestroyWorld();
    m_camera = nullptr;
    m_map = nullptr;
  }
  // Nodes go straight into the running scene, and the fraction of zOrder is lost.
  void AddChild(Engine::Node* node, float zOrder) override {
    Engine::Director::instance().getRunningScene()->addChild(node, static_cast<int>(zOrder));
  }
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override {
    test.journal.push_back("level:" + message->GetClassName().Str());
  }

  ArenaTest& test;
};

struct Sound : SoundManager {
  explicit Sound(ArenaTest& test) : test(test) {}
  void PlayDataFX(const Util::String& key) override { test.journal.push_back("sound:" + key.Str()); }

  ArenaTest& test;
};

struct Scene : ActionSceneBase {
  explicit Scene(ArenaTest& test) : test(test) {}
  // True keeps the input in the scene, so that the listeners do not get it.
  bool ProcessInput(InputId, ENUM_INPUT_TOUCH_TYPE, Math::float3) override { return test.sceneKeepsInput; }
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override {
    test.journal.push_back("scene:" + message->GetClassName().Str());
    if (test.onSceneMessage) test.onSceneMessage(*message);
  }

  ArenaTest& test;
};

struct Unit : ActionFeatureUnit {
  explicit Unit(ArenaTest& test) : test(test) {}
  void CreateManager() override {
    AttachManager(m_physicsManager = PhysicsManager::Create());
    AttachManager(m_resourceManager = new Resources);
    AttachManager(m_levelManager = new Stage(test));
    AttachManager(m_gameInfoManager = GameInfoManager::Create());
    AttachManager(m_soundManager = new Sound(test));
    AttachManager(m_inputManager = InputManager::Create());
    AttachManager(m_utilManager = UtilManager::Create());
  }

  ArenaTest& test;
};

}  // namespace

class ArenaTest::Application : public App::GameApplication {
 public:
  // The test is still being constructed at this point, so its reference is stored and not yet
  // used.
  explicit Application(ArenaTest& test) : m_test(test) {
    m_timeServer = ActionTimeServer::Create();
    m_timeServer->Open();
  }

 private:
  void SetupGameFeatures() override {
    m_gameServer->AttachGameFeature(EngineGraphicsFeatureUnit::Create());
    m_gameServer->AttachGameFeature(new Unit(m_test));
  }
  // The scene is added under the start name before the base class does its own part of the setup.
  void SetupScenes() override {
    m_startScene = "Arena";
    AddScene(m_startScene, new Scene(m_test));
    GameApplication::SetupScenes();
  }

  ArenaTest& m_test;
};

// The order matters: pictures are written before anything can load them, and sprites and attack
// data go into the resource manager, which opening the application creates. The log is emptied
// last, so a test sees just its own lines.
ArenaTest::ArenaTest() : m_application(std::make_unique<Application>(*this)) {
  WriteAssets();
  m_application->Open();
  IO::XmlReader blueprints(IO::MemoryStream::FromBytes(kBlueprints));
  EXPECT_TRUE(blueprints.Open() && FactoryManager::Instance()->ParseBluePrints(blueprints));
  DefineSprites();
  // A plain blow takes 10 of the 100 health that BuildFighter gives.
  AttackData().BaseDamage = 10;

  // 64 by 3 tiles of 32 units make a floor 2048 wide and 96 high.
  const std::string ground(64, '#');
  LoadMap({ground, ground, ground});
  Game::GameServer::Instance()->Start();
  Level().SetRunning(true);
  log.clear();
}

ArenaTest::~ArenaTest() { m_application->Close(); }

void ArenaTest::WriteAssets() {
  writePicture(assets, kPicture, {100, 100, Engine::kRed});
  writePicture(assets, "sprite/etc/shadow7.png", {60, 10, Engine::kBlack});
  // 256 by 32 holds eight tiles, enough for GIDs 1 to 7.
  writePicture(assets, "tiles.png", {256, 32, Engine::kGreen});
}

void ArenaTest::DefineSprites() {
  for (const AnimationName& name :
       {ActorAnim::kPain, ActorAnim::kPainAir, ActorAnim::kLand, ActorAnim::kRise, ActorAnim::kFall, ActorAnim::kSlide,
        ActorAnim::kJumpStart, ActorAnim::kJumpFly, ActorAnim::kJumpLand}) {
    // The call is enough to add the animation.
    AnimData(name.name);
  }
  AnimData(ActorAnim::kIdle.name).Loop = true;
  AnimData(ActorAnim::kWalk.name).Loop = true;
  // Just the middle frame strikes, from 0.1 to 0.2 s into the attack.
  tFrameInfo& blow = *AnimData("attack").FrameInfo[1];
  blow.AttackBox = {60, 30, 40, 40};
  blow.AtkInfo = kPunch;

  const auto define = [](const char* family, const char* name) -> tAnimInfo& {
    return *FindOrAdd(Resources::Get().m_objectSprites, Util::String(family)).AnimInfo.Add(name, NewAnim());
  };
  define("effect", "spark").AutoDestroy = true;
  define("effect", "glow").Loop = true;
  define("obstacle", "crate").Loop = true;
  define("item", "bone").Loop = true;
  tAnimInfo& ball = define("projectile", "ball");
  ball.Loop = true;
  // The ball can hit in all of its frames, so a hit does not depend on the moment of contact.
  for (tFrameInfo* frame : ball.FrameInfo) {
    frame->AttackBox = frame->BoundBox = {40, 80, 20, 20};
    frame->AtkInfo = kPunch;
  }
}

void ArenaTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so that the frame after it sees the time as passed.
    host.stepOnce(m_frameMicroseconds);
    m_application->OnFrame();
  }
}

// Rounded, since a division such as 0.5 by 1/60 may come out just short of 30.
void ArenaTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime()))); }

// Returns the time taken in whole frames, 0 if it has happened already. After ten seconds it
// reports a failure and the test goes on. The condition is asked once more at the end, so one with
// side effects runs again.
float ArenaTest::StepUntil(const std::function<bool()>& happened) {
  float seconds = 0;
  for (; !happened() && seconds < 10; seconds += FrameTime()) Step();
  EXPECT_TRUE(happened()) << "it did not happen within ten seconds";
  return seconds;
}

// Replaces the map and the physics world. Bodies of the old world are gone afterwards, so fighters
// are added after the map.
void ArenaTest::LoadMap(const std::vector<std::string>& rows, int height) {
  assets.write("arena.tmx", MapText(rows, height));
  m_mapUnit = std::make_unique<ActionMapUnit>(Engine::TileMap::create("arena.tmx"));
  static_cast<Stage&>(Level()).m_map = new Map(m_mapUnit->tiledMap->getMapSize());

  PhysicsManager& physics = *PhysicsManager::Instance();
  physics.CreateWorld();
  physics.CreatePhysicsMapUnit(m_mapUnit.get(), {});
  physics.SetupMap();
  // Walls off the right edge, which needs the new map to be in place for its width, 2048 for 64
  // tiles.
  physics.SetBlockBody(Level().GetMap()->GetSizeX());
}

// The fighter is not in the game yet, so a test can still change its components before Enter.
Actor ArenaTest::BuildFighter(float x, Team team, Components extras) {
  const Actor fighter = FactoryManager::Instance()->CreateGameObjectByType("character");
  fighter->SetKind(ObjectKind::Character);
  fighter->SetTeam(team);
  GameObjectState& state = fighter->GetState();
  // Starts above the floor and comes down in the half second that Enter waits.
  state.position = {x, kFloor + 2 * PhysicsManager::kActorRadius, 0};
  state.minVelocity.x = -500;
  state.maxVelocity.x = 200;

  DataStatus base;
  base.MaxHealth = 100;
  base.Weight = 70;
  Status(fighter).SetStatus(StatusTable::Base, base);
  Status(fighter).ApplyStatus();

  // Extras go first: when two skills name the same slot, the first one has it.
  for (const SmartPtr<Game::GameComponent>& extra : extras) fighter->AttachGameComponent(extra);
  fighter->AttachGameComponent(CmpController::Create());
  const auto skill = CmpStateSkill::Create();
  skill->SkillName = kAttack;
  skill->AnimName = "attack";
  skill->SkillSlot = kAttackSkillSlot;
  skill->SetStateId(kAttackStateId);
  fighter->AttachGameComponent(skill);
  return fighter;
}

// The animation is set once the object is in the game. Clearing the journal drops what was noted
// while the fighter landed, so it begins with the test's own events.
Actor ArenaTest::Enter(Actor fighter) {
  GameObjectManager::Instance()->AttachGameObject(fighter);
  ActionUtil::SendMsgSetAnimData(fighter, SpriteDataType::Character, "fighter");
  StepSeconds(0.5f);
  journal.clear();
  return fighter;
}

Actor ArenaTest::AddObstacle(float x) { return UtilManager::Instance()->CreateObstacle({x, kFloor, 0}, "crate"); }

int ArenaTest::CountObjects(ObjectKind kind) {
  int count = 0;
  GameObjectManager::Instance()->ForEachGameObject(
      [&](Game::GameObject& object) { count += object.GetKind() == kind; });
  return count;
}

// Reports a hit to the attacker directly, with no attack animation or touching boxes needed. The
// height z is added into y, so the point lies 50 above the target's feet even in the air.
void ArenaTest::Hit(const Actor& attacker, const Actor& target, int attackIndex) {
  const Math::float3& position = target->GetState().position;
  ActionGame::CheckAttack check;
  check.hitPos = {position.x, position.y + position.z + 50, 0};
  check.attackIndex = attackIndex;
  check.targetId = target->GetUniqueId();
  attacker->SendMsg(check);
}

// The receiver writes the casting's id into the message, so it can be read as soon as SendMsg
// returns.
int ArenaTest::Cast(const Actor& target, int spellIndex, float duration, int stateId) {
  ActionGame::AddSpell spell;
  spell.spellIndex = spellIndex;
  spell.duration = duration;
  spell.statusTarget = stateId;
  target->SendMsg(spell);
  return spell.spellId;
}

tAttackInfo& ArenaTest::AttackData(int id) { return FindOrAdd(Resources::Get().m_attacks->AttackInfoList, id); }

DataSpell& ArenaTest::SpellData(int id) { return FindOrAdd(Resources::Get().m_spells->MapList, id); }

// Works like FindOrAdd, except that a new animation comes with its three frames and is ready to
// play.
tAnimInfo& ArenaTest::AnimData(const char* name) {
  auto& anims = FindOrAdd(Resources::Get().m_characterSprites, Util::String("fighter")).AnimInfo;
  return anims.Contains(name) ? *anims[name] : *anims.Add(name, NewAnim());
}

}  // namespace Testing
