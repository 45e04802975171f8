/*
 * Prepares a flat stage with spells of its own and puts fighters on it. The constructor supplies
 * the map, the stage and the tables, which have to be there before `SetUp` launches the game and
 * starts the stage. The ways of adding a fighter differ in the skills and speed they ask for and
 * share `Add`, which returns once he stands on the floor. From then on orders reach him as
 * messages to his object, and results are read from his components.
 */
#include "qv_code/support/dojo.h"

#include "action/data/action_util.h"
#include "action/runtime/components/cmp_animation.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/physics_manager.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"

namespace Testing {
namespace {

// Has to be the key of the stage row supplied in the constructor.
constexpr int kStage = 100;
constexpr int kPlentyOfHealth = 100'000;

void SetSkill(qvDataCreateCharacter& request, int slot, int skill) {
  const auto record = qvInfoSkillSlot::Create();
  record->SkillDataIndex = skill;
  request.SkillSlots.Set(slot, record);
}

qvDataCreateCharacter Describe(int key, Team team) {
  qvDataCreateCharacter request;
  request.CharIndex = key;
  request.Team = team;
  request.FlipX = key != kHeroCharacter;
  return request;
}

}  // namespace

CmpStatus& Fighter::Status() const { return *object->FindGameComponent<CmpStatus>(); }

// Counts from the maximum, so healing lowers it again: 99,970 left of 100,000 gives 30.
int Fighter::HealthLost() const { return Status().GetMaxHealth() - Status().GetHealth(); }

std::string Fighter::Anim() const { return object->FindGameComponent<CmpAnimation>()->GetAnimName().Str(); }

qvCmpAIController& Fighter::AI() const { return *object->FindGameComponent<qvCmpAIController>(); }

void Fighter::ChangeState(const char* name) const { ActionUtil::SendMsgChangeState(object, name); }

int Fighter::Cast(int spell) const {
  ActionGame::AddSpell request;
  request.target = object;
  request.spellIndex = spell;
  object->SendMsg(request);
  // The handler writes the id into the request, so it can be read only after the message has been
  // sent.
  return request.spellId;
}

void Fighter::Hit(const Fighter& target, int attack) const {
  ActionGame::ChangeAttackInfo choice;
  choice.attackIndex = attack;
  // The attack is chosen first, because the check that follows carries a place and a target but no
  // attack.
  object->SendMsg(choice);
  ActionGame::CheckAttack hit;
  hit.hitPos = target.Body().position;
  hit.targetId = target.Id();
  object->SendMsg(hit);
}

DojoTest::DojoTest() {
  UsePackedAssets();
  // The tiles are 32 wide, so 3072 / 32 gives 96 columns.
  SupplyFlatMap("dojo.tmx", kWidth / 32);
  SupplyTable<qvDataWorld>(R"(
    <StageList key="100"><qvDataStage>
      <RollType value="0"/> <LimitedTime value="999"/> <MapList value_0="dojo.tmx"/>
      <BGFile value="level/world_town/bg_day.png"/> <BGMFile value="sound/bgm/bgm_town.ogg"/>
    </qvDataStage></StageList>)");
  // Empty on purpose: it goes before the packed table, so no skill level changes the outcome of a
  // fight.
  SupplyTable<qvDataSkillLevelList>("");
  // Keys 1 and 2 are the haste and heal constants of the header. The rows from 1001 on give super
  // armour or indestructibility, the last of them for one second.
  SupplyTable<DataSpellList>(R"(
    <MapList key="1"><DataSpell>
      <DefaultSpellTime value="2"/> <SpellEffect value="effect_spell/speed"/>
      <Status><DataStatus><MoveSpeed value="100"/></DataStatus></Status>
    </DataSpell></MapList>
    <MapList key="2"><DataSpell><Heal value="30"/></DataSpell></MapList>
    <MapList key="1001"><DataSpell><EnableSuperArmor value="true"/></DataSpell></MapList>
    <MapList key="1002"><DataSpell><EnableIndestruct value="true"/></DataSpell></MapList>
    <MapList key="1003"><DataSpell><EnableIndestruct value="true"/> <DefaultSpellTime value="1"/></DataSpell></MapList>)");
}

void DojoTest::SetUp() {
  Launch();
  Reset();
  // The game clock passes the second for which a new companion sleeps.
  StepSeconds(1);
  // Cleared last, so that `TearDown` judges the test itself and not the launch or the loading of
  // the stage.
  log.clear();
}

void DojoTest::TearDown() { EXPECT_FALSE(log.contains("ERROR")); }

void DojoTest::Reset() { PlayStage(kStage); }

Fighter DojoTest::AddHero(float x, int skill) {
  qvDataCreateCharacter request = Describe(kHeroCharacter, Team::Player);
  request.BlueprintType = BlueprintOf(kHeroCharacter);
  request.MakeSkillSlots(kHeroCharacter);
  // Comes after the row's slots are made and overwrites slot 0 alone; without a skill that slot
  // stays as the row has it.
  if (skill != kNoKey) SetSkill(request, 0, skill);
  const Fighter hero = Add(request, x, true);
  // The id exists only once the hero has been created, so the frames that `Add` steps run before
  // the level knows its player.
  Levels().SetPlayerId(hero.Id());
  // The record holds the player's health as well, so it gets the same amount as the fighter's
  // status.
  PlayerRecord().HP = PlayerRecord().MaxHP = kPlentyOfHealth;
  return hero;
}

Fighter DojoTest::AddMonster(int key, float x, int skill, Team team) {
  qvDataCreateCharacter request = Describe(key, team);
  // Either all the skills of the row or this one in the attack slot, never both, so a test knows
  // which attack to expect.
  if (skill == kNoKey) {
    request.MakeSkillSlots(key);
  } else {
    SetSkill(request, kAttackSkillSlot, skill);
  }
  return Add(request, x, true);
}

Fighter DojoTest::AddDummy(float x, int key, Team team) {
  qvDataCreateCharacter request = Describe(key, team);
  return Add(request, x, false);
}

Fighter DojoTest::Add(qvDataCreateCharacter& request, float x, bool canWalk) {
  // Works on a copy, so that the changes below do not reach the table and the next fighter of the
  // same row.
  DataStatus status = *DesignTable<qvDataCharacterList>().Find(request.CharIndex)->Status;
  status.MaxHealth = kPlentyOfHealth;
  if (!canWalk) status.MoveSpeed = 0;
  // The position is the body's centre, so one radius above the floor puts him right on it.
  request.Position = {x, kFloor + PhysicsManager::kActorRadius, 0};
  const Fighter fighter{Spawner().CreateCharacter(&request, &status)};
  // An AI's first thought is to ask for the move state, which would overrule a test's own request.
  Step(2);
  EXPECT_TRUE(StepUntil([&] { return fighter.Body().grounded; }));
  return fighter;
}

void DojoTest::Press(InputId input) {
  Inputs().ProcessInput(input, ENUM_INPUT_TOUCH_TYPE::Began);
  Step();
  // No frame follows the release; a test that needs one has to step on by itself.
  Inputs().ProcessInput(input, ENUM_INPUT_TOUCH_TYPE::Ended);
}

DojoTest::Names DojoTest::Watch(const Fighter& fighter, const std::function<void()>& eachFrame) {
  Names shown;
  // The condition runs before each frame and does the recording. A name is added only when it
  // changes, so an animation of twenty frames gives one entry, while a, b, a gives three. A
  // fighter who is free from the start gives an empty list, and one who is not free within ten
  // seconds fails the test.
  const bool hasEnded = StepUntil([&] {
    if (fighter.IsFree()) return true;
    if (shown.empty() || shown.back() != fighter.Anim()) shown.push_back(fighter.Anim());
    eachFrame();
    return false;
  });
  EXPECT_TRUE(hasEnded) << "stuck in " << fighter.State();
  return shown;
}

}  // namespace Testing
