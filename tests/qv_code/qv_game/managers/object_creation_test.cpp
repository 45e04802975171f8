/*
 * Checks how the spawner turns table rows and requests into characters, skills and projectiles.
 * The constructor supplies small tables that include gaps and bad entries on purpose, and then
 * launches the game on them. The tests create objects and read the result from their components
 * and state, with scripted draws where chance is involved.
 */
#include <gmock/gmock.h>

#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_projectile.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/support/scripted_draws.h"
#include "qv_code/qv_game/data/all_tables.h"
#include "qv_code/support/game_fixture.h"

namespace {

using Game::GameObject;
using testing::ElementsAre;
using testing::Pair;

constexpr int kMole = 10;
constexpr int kBatLikeMole = 1041;
constexpr int kBorrowerFromNobody = 11;
constexpr int kPunch = 7;

class ObjectCreation : public Testing::GameTest {
 protected:
  ObjectCreation() {
    // Row 10 is complete, 1041 borrows from it through BaseStatusChar, and 11 borrows from a row
    // that does not exist. The skill list mixes valid keys, -1 for no skill, a key without a row
    // (99) and a repeated one (7).
    SupplyTable<qvDataCharacterList>(R"(
      <CharList key="10"><qvDataCharacter>
        <CtrlClass value="CmpController"/> <CharScale value="2"/> <SpellIndex value="50"/>
        <Status><DataStatus><MaxHealth value="80"/> <AttackPower value="5"/></DataStatus></Status>
        <SkillIndexList value_0="7" value_1="-1" value_2="8" value_3="99" value_4="-1" value_5="-1" value_6="7"/>
      </qvDataCharacter></CharList>
      <CharList key="1041"><qvDataCharacter><BaseStatusChar value="10"/></qvDataCharacter></CharList>
      <CharList key="11"><qvDataCharacter><BaseStatusChar value="404"/></qvDataCharacter></CharList>)");
    SupplyTable<DataSpellList>(
        R"(<MapList key="50"><DataSpell><EnableSuperArmor value="true"/></DataSpell></MapList>)");
    // Row 8 names a component that is not a skill, so it must not end up on a character.
    SupplyTable<qvDataSkillList>(R"(
      <SkillList key="7"><qvDataSkill>
        <SkillStateName value="Punch"/> <SkillClassName value="CmpStateSkill"/>
      </qvDataSkill></SkillList>
      <SkillList key="8"><qvDataSkill><SkillClassName value="CmpEffect"/></qvDataSkill></SkillList>)");
    // CoolTime is given twice and the later value counts. The unknown name must do no harm to the
    // others.
    SupplyTable<qvDataSkillPropertyList>(PunchProperty("CoolTime", "1") + PunchProperty("CoolTime", "2.5") +
                                         PunchProperty("IsTargetToSameTeam", "true") + PunchProperty("Unknown", "1"));
    // Only level 2 has a row, so the skill has no passive spell at level 1.
    SupplyTable<qvDataSkillLevelList>(R"(<SkillLevelList><qvDataSkillLevel>
        <BaseSkillKey value="7"/> <Level value="2"/> <ApplySpell value="51"/>
      </qvDataSkillLevel></SkillLevelList>)");
    SupplyTable<qvDataProjectileList>(R"(
      <ProjList key="rock"><qvDataProjectile>
        <ProjForce value="300,0,100"/> <ProjForceRandomX value="-1.7,2.9"/>
        <MaxRange value="500"/> <ApplyGravity value="false"/>
      </qvDataProjectile></ProjList>
      <ProjList key="classless"><qvDataProjectile><ProjClass value=""/></qvDataProjectile></ProjList>)");
    Launch();
  }

  static std::string PunchProperty(const std::string& name, const std::string& value) {
    return "<SkillPropertyList><qvDataSkillProperty><BaseSkillKey value='7'/><PropName value='" + name +
           "'/><PropValue value='" + value + "'/></qvDataSkillProperty></SkillPropertyList>";
  }
  static CmpStatus& Status(const GameObject* object) { return *object->FindGameComponent<CmpStatus>(); }
};

TEST_F(ObjectCreation, ACharacterIsItsRowPlusItsRequest) {
  const auto& spawns = HearAtScene<ActionGame::NotifySpawn>();
  // The one scripted draw is used up by RandomDrawOffset and becomes the vertical draw offset.
  const Testing::ScriptedDraws draws({-20});
  qvDataCreateCharacter request;
  request.CharIndex = kMole;
  request.Team = Team::Player;
  request.Level = 4;
  request.FlipX = request.RandomDrawOffset = true;
  // This default is for rows that name no controller. Row 10 names one, so the default must not be
  // attached.
  request.DefaultCtrlClass = "CmpEffect";
  request.LevelStatus.MaxHealth = 15;
  request.ItemStatus.MaxHealth = 5;
  const GameObject* mole = Spawner().CreateCharacter(&request, nullptr);

  // 80 from the row, 15 from the level and 5 from the items.
  EXPECT_EQ(Status(mole).GetHealth(), 100);
  EXPECT_EQ(Status(mole).GetLevel(), 4);
  // The armour comes from spell 50, which the row names in SpellIndex.
  EXPECT_EQ(Status(mole).GetDefenceType(), DefenceType::SuperArmor);
  EXPECT_TRUE(mole->FindGameComponent("CmpController") && !mole->FindGameComponent("CmpEffect"));
  EXPECT_EQ(mole->GetState().drawOrder, 200 + mole->GetUniqueId() % 100);
  EXPECT_EQ(mole->GetState().drawOffset.y, -20);
  EXPECT_TRUE(mole->GetState().flipX && !mole->GetState().flying);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].uniqueId, mole->GetUniqueId());

  DataStatus trained;
  trained.MaxHealth = 200;
  // A status passed in replaces the row's own 80, while the request's additions still apply: 200 +
  // 15 + 5 = 220.
  EXPECT_EQ(Status(Spawner().CreateCharacter(&request, &trained)).GetHealth(), 220);
}

TEST_F(ObjectCreation, AVariantBorrowsStatusAndSkillsButNothingElse) {
  qvDataCreateCharacter request;
  request.MakeSkillSlots(kBatLikeMole);
  // A sorted map gives ElementsAre a fixed order; the attack slot's key sorts after 1.
  std::map<int, int> skillOfSlot;
  for (const auto& [key, slot] : request.SkillSlots) skillOfSlot[key] = slot->SkillDataIndex;
  // Entries of -1 take no slot, and 7, though listed twice, has only the attack slot. 99 keeps its
  // slot here, because its missing row does not matter until a character is made.
  EXPECT_THAT(skillOfSlot, ElementsAre(Pair(0, 8), Pair(1, 99), Pair(kAttackSkillSlot, kPunch)));

  const GameObject* bat = SpawnCharacter(kBatLikeMole, Team::Enemy);
  EXPECT_EQ(Status(bat).GetHealth(), 80);
  EXPECT_EQ(Status(bat).GetCharIndex(), kBatLikeMole);
  // Row 10 has a scale of 2, which is not borrowed.
  EXPECT_EQ(bat->GetState().scale, 1);
  EXPECT_TRUE(bat->GetState().flying);
}

TEST_F(ObjectCreation, ASkillTakesItsPropertiesAndItsLevelFromTheTables) {
  qvDataCreateCharacter request;
  request.CharIndex = kMole;
  request.MakeSkillSlots(kMole);
  // The slot inside the request is changed in place, so both characters come from the same
  // request.
  for (const auto& [level, spell] : {std::pair(1, kNoSpell), std::pair(2, 51)}) {
    (*request.SkillSlots.Find(kAttackSkillSlot))->SkillLevel = level;
    const GameObject* mole = Spawner().CreateCharacter(&request, nullptr);
    const CmpStateSkill* punch = mole->FindGameComponent<CmpStateManager>()->GetSkillInSlot(kAttackSkillSlot);
    ASSERT_TRUE(punch);
    EXPECT_EQ(punch->SkillName, "Punch");
    EXPECT_EQ(punch->GetStateId(), kPunch);
    EXPECT_EQ(punch->CoolTime, 2.5f);
    EXPECT_TRUE(punch->IsTargetToSameTeam);
    EXPECT_EQ(punch->GetPassiveSpell(), spell);
    EXPECT_FALSE(mole->FindGameComponent("CmpEffect")) << "it is no skill";
  }
}

TEST_F(ObjectCreation, AProjectileTakesAfterItsShooter) {
  GameObject* mole = SpawnCharacter(kMole, Team::Enemy);
  mole->GetState().drawOffset.y = 12;
  // The first projectile takes the lowest draw and the second the highest.
  const Testing::ScriptedDraws draws({Testing::ScriptedDraws::kLowest, Testing::ScriptedDraws::kHighest});
  const GameObject* thrown = Spawner().CreateProjectile("rock", {}, true, mole, Team::Player);
  // The shooter's team wins over the one passed in, which counts only when there is no shooter, as
  // below.
  EXPECT_EQ(thrown->GetTeam(), Team::Enemy);
  EXPECT_EQ(thrown->GetOwner(), mole);
  EXPECT_EQ(Status(thrown).GetCurStatus().AttackPower, 5);
  EXPECT_EQ(thrown->GetState().drawOffset.y, 12);
  // The range from -1.7 to 2.9 is cut to whole numbers, -1 to 2. The lowest draw gives 300 - 1 =
  // 299, and the highest gives the 302 checked further down.
  EXPECT_EQ(thrown->GetState().velocity, Math::float3(299, 0, 100));
  EXPECT_TRUE(thrown->GetState().flipX && !thrown->GetState().gravity);
  EXPECT_EQ(thrown->FindGameComponent<CmpProjectile>()->GetRules().maxRange, 500);

  const GameObject* fallen = Spawner().CreateProjectile("rock", {}, false, nullptr, Team::Player);
  EXPECT_EQ(fallen->GetTeam(), Team::Player);
  EXPECT_EQ(fallen->GetState().maxVelocity.x, 302);
}

TEST_F(ObjectCreation, WhatTheTablesLackIsReportedAndNotMade) {
  EXPECT_FALSE(SpawnCharacter(12345, Team::Enemy));
  EXPECT_FALSE(Spawner().CreateProjectile("anvil", {}, false, nullptr, Team::Enemy));
  EXPECT_FALSE(Spawner().CreateProjectile("classless", {}, false, nullptr, Team::Enemy));
  // Must come before the next spawn, which does succeed. It shows that a refused request leaves no
  // object in the scene.
  EXPECT_FALSE(BaseGameFeature::GameObjectManager::Instance()->HasActiveEntities());

  // A missing base row is reported but does not prevent the character: it is made with a health of
  // 0.
  EXPECT_EQ(Status(SpawnCharacter(kBorrowerFromNobody, Team::Enemy)).GetHealth(), 0);
  for (const char* report : {"Invalid Type 12345", "anvil", "Proj Class Empty", "no character 404"}) {
    EXPECT_TRUE(log.contains(report)) << report;
  }
}

}  // namespace
