/*
 * Builds small stages from tables made for the test, and plays them by sending the hero's input
 * frame by frame. The constructor supplies the tables that are the same for each test; the cast,
 * map and stage are added before Begin launches the game. Walking, fighting and gathering steer
 * through Hold, which remembers the one direction that is down, and they let go of it when they
 * finish or run out of time.
 */
#include "qv_code/support/stage_fixture.h"

#include <algorithm>
#include <cmath>

#include "action/data/action_util.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_world.h"
#include "qv_code/qv_game/data/all_tables.h"

namespace Testing {
namespace {

// One row of the cast. The defaults make a character with 1 health, no attack, no speed and no
// skills, so an entry names only what differs.
struct Role {
  int key;
  const char* sprite;
  const char* controller = "qvCmpAIController";
  int health = 1;
  int attack = 0;
  int speed = 0;
  int bones = 0;
  int exp = 0;
  Util::Array<int> skills{};
};

// Measures along x only, and gives null for an empty list. From x = 100, an object at 130 (30
// away) wins over one at 40 (60 away).
const Game::GameObject* Nearest(const std::vector<Game::GameObject*>& objects, float x) {
  const auto nearest = std::ranges::min_element(
      objects, {}, [x](const Game::GameObject* object) { return std::abs(object->GetState().position.x - x); });
  return nearest == objects.end() ? nullptr : *nearest;
}

}  // namespace

StageTest::StageTest() {
  UsePackedAssets();
  SupplyTable<qvDataLevelList>(R"(
    <LevelList key="1"><qvDataLevel><TotalExp value="100000"/></qvDataLevel></LevelList>)");
  SupplyTable<qvDataStatList>("");
  SupplyTable<DataSpellList>(R"(
    <MapList key="1001"><DataSpell><EnableSuperArmor value="true"/></DataSpell></MapList>
    <MapList key="1002"><DataSpell><EnableIndestruct value="true"/></DataSpell></MapList>
    <MapList key="1003"><DataSpell><EnableSuperArmor value="true"/><DefaultSpellTime value="1"/></DataSpell></MapList>
    <MapList key="5"><DataSpell><Status><DataStatus><AttackPower value="25"/></DataStatus></Status></DataSpell></MapList>)");
  SupplyTable<qvDataSkillLevelList>("");

  // Each type gets a row of its own, with the type's number as the key.
  qvDataAchievementList achievements;
  for (int type = 0; type < kAchievementTypeCount; ++type) {
    achievements.Rows.Add(type, Parse<qvDataAchievement>(R"(<CompleteArg value="99999"/>)"))->CompleteType =
        static_cast<AchievementType>(type);
  }
  SupplyTable(achievements);
}

void StageTest::SupplyCast() {
  // Dwarfs the other numbers in the cast, such as the hero's 300 health and 20 attack.
  constexpr int kEndless = 1'000'000;
  constexpr int kClaws = 100;
  const Role roles[] = {
      {kHeroCharacter, "pumo", "qvCmpPlayerController", 300, 20, 400, 0, 0, {1, 2}},
      {.key = kCompanion, .sprite = "deru", .controller = "qvCmpDeruController", .bones = 5, .exp = 5},
      {.key = kDummy, .sprite = "mole", .bones = 123, .exp = 7},
      {.key = kBrute, .sprite = "mole", .health = kEndless, .attack = kEndless, .speed = 200, .skills = {kClaws}},
      {.key = kBoss, .sprite = "boar", .bones = 40, .exp = 50},
      {.key = kPost, .sprite = "mole", .health = kEndless, .bones = 2, .exp = 1000},
      {.key = kScrapper, .sprite = "mole", .health = 80, .speed = 150, .bones = 11, .skills = {kClaws}},
  };
  qvDataCharacterList table;
  for (const Role& role : roles) {
    // Add gives back the stored row, so the lines below fill it in place.
    qvDataCharacter& row = *table.Rows.Add(role.key, qvDataCharacter::Create());
    row.SpriteName = role.sprite;
    row.CtrlClass = role.controller;
    row.GiveBone = role.bones;
    row.GiveExp = role.exp;
    row.SkillIndexList = role.skills;
    row.Status = DataStatus::Create();
    row.Status->MaxHealth = static_cast<float>(role.health);
    row.Status->AttackPower = static_cast<float>(role.attack);
    row.Status->MoveSpeed = static_cast<float>(role.speed);
    row.Status->Weight = 70;
  }
  SupplyTable(table);
}

std::string StageTest::Object(std::string_view name, std::string_view type, int x, std::string_view properties) {
  return "<object name='" + std::string(name) + "' type='" + std::string(type) + "' x='" + std::to_string(x) +
         "' y='496'><properties>" + std::string(properties) + "</properties></object>";
}

// The text goes in as it is, so it must not contain a single quote.
std::string StageTest::Property(std::string_view name, std::string_view value) {
  return "<property name='" + std::string(name) + "' value='" + std::string(value) + "'/>";
}

void StageTest::SupplyMap(const std::string& file, int columns, const std::string& objects) {
  const std::string properties = "<properties>" + Property("type", std::to_string(kPost)) + "</properties>";
  // Tile ids count from 0 within a tileset while the map's numbers count from 1, so id 1 here is
  // the map's tile 2.
  SupplyFlatMap(file, columns, objects,
                "<tile id='1'>" + properties + "<image source='level/props/solid.png'/></tile>");
}

// The fields are parsed first, so the mode, time limit, level and files set below win over the
// same settings in them.
void StageTest::SupplyStage(RoleType mode, float timeLimit, const std::string& fields) {
  qvDataWorld world;
  qvDataStage& stage = *world.Rows.Add(kStage, Parse<qvDataStage>(fields));
  stage.RollType = mode;
  stage.LimitedTime = timeLimit;
  stage.ApplyLevel = 3;
  stage.BGFile = "level/world_town/bg_day.png";
  stage.BGMFile = "sound/bgm/bgm_town.ogg";
  SupplyTable(world);
}

void StageTest::Begin(int stageKey) {
  // The newly launched game has had no input, so an old direction is forgotten, not released.
  m_held.reset();
  LaunchAsNewPlayer();
  PlayStage(stageKey);
}

// Sends input only on a change, so it can be called each frame. Going from left to right ends left
// before it begins right, and an empty direction just ends what was held.
void StageTest::Hold(std::optional<InputId> direction) {
  if (direction == m_held) return;
  if (m_held) Inputs().ProcessInput(*m_held, ENUM_INPUT_TOUCH_TYPE::Ended);
  m_held = direction;
  if (m_held) Inputs().ProcessInput(*m_held, ENUM_INPUT_TOUCH_TYPE::Began);
}

void StageTest::Tap(InputId input) {
  Inputs().ProcessInput(input, ENUM_INPUT_TOUCH_TYPE::Began);
  Inputs().ProcessInput(input, ENUM_INPUT_TOUCH_TYPE::Ended);
}

// Being within reach is not enough, as the hero must also face x. With the hero at 500, x at 430
// and a reach of 100, the distance of 70 will do, but he is steered left until flipX is true. A
// missing hero counts as being there, so the direction is let go.
void StageTest::Approach(float x, float reach) {
  const Game::GameObject* hero = ActionWorld::FindObject(Levels().GetPlayerId());
  const bool isLeft = x < HeroX();
  const bool isThere = !hero || (std::abs(x - HeroX()) <= reach && hero->GetState().flipX == isLeft);
  Hold(isThere ? std::nullopt : std::optional(isLeft ? InputId::Left : InputId::Right));
}

void StageTest::Fight() {
  constexpr float kPunchingDistance = 100;
  const Game::GameObject* enemy = Nearest(Enemies(), HeroX());
  if (!enemy) return Hold({});
  Approach(XOf(enemy), kPunchingDistance);
  // Nothing held after Approach means that the hero is in reach and facing the enemy, so he
  // strikes instead of walking.
  if (!m_held) Tap(InputId::Attack);
}

bool StageTest::FightUntil(const std::function<bool()>& isDone, double seconds) {
  // The condition is tested before any input, so no new blow is started once it holds. The comma
  // turns Fight into false, which keeps the wait going.
  const bool hasCome = StepUntil([&] { return isDone() || (Fight(), false); }, seconds);
  Hold({});
  return hasCome;
}

bool StageTest::FightToVerdict(double seconds) {
  return FightUntil([] { return Verdict() != RoleState::Playing; }, seconds);
}

// Sends no input, so a direction that is already held stays held during the wait.
bool StageTest::AwaitVerdict(double seconds) {
  return StepUntil([] { return Verdict() != RoleState::Playing; }, seconds);
}

bool StageTest::WalkTo(float x, double seconds) {
  // The side is fixed at the start, so overshooting counts as arriving: on the way from 200 to
  // 500, a frame that ends at 506 is enough.
  const bool isLeft = x < HeroX();
  Hold(isLeft ? InputId::Left : InputId::Right);
  const bool hasArrived = StepUntil([&] { return isLeft ? HeroX() <= x : HeroX() >= x; }, seconds);
  Hold({});
  return hasArrived;
}

bool StageTest::GatherItems() {
  // The wait ends when no item is left, not when the hero reaches one. The nearest is chosen anew
  // each time, so he turns to the next as soon as one is gone.
  const bool isTidy = StepUntil([this] {
    const Game::GameObject* item = Nearest(ObjectsOf(ObjectKind::Item), HeroX());
    if (item) Approach(XOf(item), 0);
    return !item;
  });
  Hold({});
  return isTidy;
}

std::vector<Game::GameObject*> StageTest::Enemies() {
  std::vector<Game::GameObject*> enemies = ObjectsOf(ObjectKind::Character);
  // The team is checked first, so the status component is looked up on enemies only, and each of
  // them must have one.
  std::erase_if(enemies, [](const Game::GameObject* character) {
    return character->GetTeam() != Team::Enemy || character->FindGameComponent<CmpStatus>()->GetDeath();
  });
  return enemies;
}

int StageTest::KeyOf(const Game::GameObject* character) {
  return character->FindGameComponent<CmpStatus>()->GetCharIndex();
}

// Empty if nothing was logged at Error priority or above.
std::string StageTest::Errors() const {
  std::string errors;
  for (const LogCapture::Line& line : log.lines()) {
    if (line.priority >= Host::LogPriority::Error) errors += line.text;
  }
  return errors;
}

// No blow is struck: health is set to 0, and then the dead state is asked for by message.
void StageTest::Kill(Game::GameObject* character) {
  character->FindGameComponent<CmpStatus>()->SetHealth(0);
  ActionUtil::SendMsgChangeState(character, StateName::kDead);
}

}  // namespace Testing
