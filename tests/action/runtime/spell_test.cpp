/*
 * Casts spells on a fighter and checks what they add to the status, and that the same amount goes
 * when they end. Cast hands back an id for that one casting, which Dispel sends to end it, while a
 * spell index stands for every casting of a spell. SpellData and AnimData hold the records that a
 * later cast or animation reads, so they are filled in beforehand.
 */
#include "action/data/action_util.h"
#include "action/runtime/components/cmp_spell.h"
#include "action/support/arena.h"
#include "framework/game/game_object_manager.h"

namespace {

using namespace ActionGame;
using testing::ElementsAre;

struct Spells : Testing::ArenaTest {
  void Dispel(int uniqueId) {
    RemoveSpell request;
    request.spellId = uniqueId;
    actor->SendMsg(request);
  }
  void LevelUp(float maxHealth, float attackPower) {
    DataStatus gain;
    gain.MaxHealth = maxHealth;
    gain.AttackPower = attackPower;
    UpdateLevel message;
    message.levelUp = true;
    message.level = 2;
    // Points at a local, which serves because the message is dealt with before SendMsg returns.
    message.status = &gain;
    actor->SendMsg(message);
  }

  Testing::Actor actor = AddFighter(300, Team::Player, {new Testing::Spy<NotifyUpdateInfo>("own", journal)});
  // This and the next member refer into the actor, so they must be declared after it; they show
  // its present values without being fetched again.
  CmpStatus& status = Status(actor);
  const DataStatus& stats = status.GetCurStatus();
};

TEST_F(Spells, EachCastingIsTakenBackByItself) {
  DataSpell& spell = SpellData(1);
  spell.Status->AttackPower = 5;
  spell.Scale = 2;
  spell.EnableSuperArmor = spell.EnableIndestruct = true;
  const auto effects = [&] { return std::tuple(stats.AttackPower, actor->GetState().scale, status.GetDefenceType()); };

  const int first = Cast(actor, 1);
  EXPECT_EQ(Cast(actor, 1), first + 1);
  Cast(actor, 1);
  StepSeconds(1);
  // Three castings add 5 * 3 = 15 and scale by 2 * 2 * 2 = 8. With both defences switched on,
  // SuperArmor is the one reported.
  EXPECT_EQ(effects(), std::tuple(15, 8, DefenceType::SuperArmor));
  Dispel(first);
  // Ending the same casting twice must not take its share away twice.
  Dispel(first);
  EXPECT_EQ(effects(), std::tuple(10, 4, DefenceType::SuperArmor));

  RemoveSpellByIndex all;
  all.spellIndex = 1;
  actor->SendMsg(all);
  EXPECT_EQ(effects(), std::tuple(0, 1, DefenceType::None));
}

TEST_F(Spells, RunOutOnGameTimeEvenInHitStop) {
  SpellData(1).Status->MoveSpeed = 1;
  SpellData(1).DefaultSpellTime = 0.5f;
  Cast(actor, 1);
  Cast(actor, 1, 2);
  // A hold of 5 s outlasts both castings, which still end after the default 0.5 s and the given 2
  // s.
  actor->SetDelayTime(0, 5);
  EXPECT_NEAR(StepUntil([&] { return stats.MoveSpeed == 1; }), 0.5f, 0.02f);
  EXPECT_NEAR(StepUntil([&] { return stats.MoveSpeed == 0; }), 1.5f, 0.02f);
}

TEST_F(Spells, AnAnimationsArmourLastsUntilAnAnimationEnds) {
  SpellData(kSuperArmorSpell).EnableSuperArmor = true;
  AnimData("attack").NotifyInfo.Append(tAnimNotify_SetSuperArmor::Create());
  ActionUtil::SendMsgPlayAnim(actor, "attack");
  // Without armour at the start the wait would be 0, so the 0.3 s also proves that it was put on.
  EXPECT_NEAR(StepUntil([&] { return status.GetDefenceType() == DefenceType::None; }), 0.3f, 0.06f);
}

TEST_F(Spells, ARelativeOneRaisesHealthWithItsMaximumAndAHealStopsThere) {
  LevelUp(50, 0);
  status.SetHealth(100);
  SpellData(1).bUseRelativeStatus = true;
  SpellData(1).Status->MaxHealth = 0.5f;
  const int vigour = Cast(actor, 1);
  // Half of the levelled maximum of 150 adds 75 to both numbers: 100 becomes 175 and 150 becomes
  // 225. The heal of 1000 then stops at 225.
  EXPECT_EQ(std::pair(status.GetHealth(), status.GetMaxHealth()), std::pair(175, 225));

  SpellData(2).Heal = 1000;
  Dispel(Cast(actor, 2));
  EXPECT_THAT(journal, ElementsAre("own:NotifyUpdateInfo"));
  Dispel(vigour);
  EXPECT_EQ(std::pair(status.GetHealth(), status.GetMaxHealth()), std::pair(225, 150));
}

TEST_F(Spells, ALevelUpDoesNotLetOneTakeBackMoreThanIsLeft) {
  SpellData(1).Status->AttackPower = 30;
  SpellData(1).SkillStatus->AttackPowerRate = 200;
  SpellData(1).EnableIndestruct = true;
  const int before = Cast(actor, 1, 0, kAttackStateId);
  LevelUp(0, 10);
  const int after = Cast(actor, 1);
  Dispel(before);
  // The level gives 10 and the later casting 30; once that ends too, 10 is left. The skill rate
  // has to come back to 0, not to -200.
  EXPECT_EQ(stats.AttackPower, 40);
  Dispel(after);
  EXPECT_EQ(stats.AttackPower, 10);
  EXPECT_EQ(status.GetSkillStatValue(SkillRate::AttackPower, kAttackStateId), 0);
  EXPECT_EQ(status.GetDefenceType(), DefenceType::None);
}

TEST_F(Spells, BadOnesChangeNothing) {
  EXPECT_EQ(Cast(actor, 77), kNoSpell);
  EXPECT_TRUE(log.contains("Invalid Spell Index = 77"));
  // A factor of 0 could not be divided out again, so it must leave the scale alone.
  SpellData(1).Scale = 0;
  Dispel(Cast(actor, 1));
  EXPECT_EQ(actor->GetState().scale, 1);
}

TEST_F(Spells, WhatIsShownWithOneFollowsTheActorAndGoesWithIt) {
  struct Showing : CmpSpell {
    void OnAddSpell(const DataSpell&, InfoSpell* instance) override { instance->attachedObject = aura; }
    void OnRemoveSpell(const DataSpell&, InfoSpell* instance) override {
      BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(instance->attachedObject);
    }
    Testing::Actor aura;
  };
  const SmartPtr<Showing> showing = new Showing;
  showing->aura = AddObstacle(900);
  const Testing::Actor caster = AddFighter(500, Team::Player, {showing});
  // Called for its side effect: the record must exist before the cast.
  SpellData(1);
  Cast(caster, 1, 0, kAllSkillStates);
  Step();
  EXPECT_EQ(showing->aura->GetState().position.x, caster->GetState().position.x);
  BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(caster);
  Step();
  EXPECT_FALSE(showing->aura->IsActive());
}

}  // namespace
