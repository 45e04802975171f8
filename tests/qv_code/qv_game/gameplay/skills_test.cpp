/*
 * Plays the skills of the hero, the monsters and the companion in a dojo and checks their
 * animations, hits, movement and the state they leave behind. A test makes its fighters, starts a
 * skill by key, by AI or by a forced state change, and then has Watch step the scene and return
 * the animations played, with a callback for what must be done or checked on each frame. Tests
 * that try several cases call Reset first, so that no fighter or cooldown carries over. The last
 * two tests use an actor built from bare components instead.
 */
#include "action/messages/hud_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/support/scripted_draws.h"
#include "framework/core/factory.h"
#include "framework/game/game_object_manager.h"
#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/qv_game/gameplay/skills/melee_skills.h"
#include "qv_code/support/dojo.h"

namespace {

using Testing::Fighter;

// Keys of the skill table.
constexpr int kUppercut = 11;
constexpr int kTwister = 12;
constexpr int kMeteor = 17;
constexpr int kCannonball = 18;
constexpr int kMitt = 19;
constexpr int kJump = 20;
constexpr int kAICombo = 100;
constexpr int kBarrage = 201;

constexpr int kBoar = 2001;

struct Skills : Testing::DojoTest {
  // Sends only the key-down event, so a Watch callback can repeat it on every frame.
  void MashAttack() { Inputs().ProcessInput(InputId::Attack, ENUM_INPUT_TOUCH_TYPE::Began); }

  /// Waits for the monster's AI to start a skill.
  void AwaitAttack(const Fighter& monster) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return monster.Body().skillActive; }));
  }

  /// How long a plain jump keeps the hero in the air, in frames.
  int TimeJump(const Fighter& hero) {
    // The upward speed is set directly, so no skill has a part in the jump. The loop steps before
    // it looks, because the hero is still grounded at first, and 600 frames bound the wait if he
    // never lands.
    hero.Body().velocity.z = 500;
    int frames = 0;
    do {
      Step();
    } while (++frames < 600 && !hero.Body().grounded);
    return frames;
  }
};

TEST_F(Skills, EachOfTheHerosPlaysItsStepsHurtsAndEndsOnTheFloor) {
  // The distance puts the dummy where the skill can hit it, and the names are the animations in
  // the order expected.
  const struct {
    int skill;
    float distance;
    Names anims;
  } cases[] = {
      {kUppercut, 200, {"skill_uppercut_start", "skill_uppercut_attack"}},
      {kTwister, 110, {"skill_nasunkick_start", "skill_nasunkick_rotate", "skill_nasunkick_land"}},
      {13, 350, {"skill_bark"}},
      {14, 200, {"skill_lightball_start", "skill_lightball_fly", "skill_lightball_land"}},
      {15, 110, {"skill_flurry"}},
      {16, 260, {"skill_grandsaver_start", "skill_grandsaver_fly", "skill_grandsaver_hit"}},
      {kMeteor, 230, {"skill_meteor"}},
      {kCannonball, 400, {"skill_jumpatk_start", "skill_jumpatk_fly", "skill_jumpatk_land"}},
      {kMitt, 400, {"skill_powerhand_start", "skill_powerhand_fly2", "skill_powerhand_attack"}},
  };
  for (const auto& [skill, distance, anims] : cases) {
    for (const bool leftwards : {false, true}) {
      SCOPED_TRACE(anims[0] + (leftwards ? " to the left" : " to the right"));
      Reset();
      const Fighter hero = AddHero(kCentre, skill);
      const Fighter dummy = AddDummy(kCentre + (leftwards ? -distance : distance));
      // Turns the hero towards the dummy before the skill starts.
      if (leftwards) Press(InputId::Left);

      Press(InputId::Skill1);
      EXPECT_EQ(Watch(hero), anims);
      EXPECT_TRUE(hero.Body().grounded);
      EXPECT_EQ(hero.Status().GetDefenceType(), DefenceType::None);
      // The blow may land after the hero's own animations are over, so the dummy gets one more
      // second to lose health.
      EXPECT_TRUE(StepUntil([&] { return dummy.HealthLost() > 0; }, 1));

      Press(InputId::Skill1);
      EXPECT_FALSE(hero.States().GetSkillInSlot(0)->IsCurrent()) << "it is still cooling";
    }
  }
}

TEST_F(Skills, EachOfTheAIsIsChosenPlaysItsStepsAndHurts) {
  const Names punch{"skill_punch_move", "skill_punch_hit", "skill_punch_last"};
  const Names beam{"skill_beam_ready", "skill_beam_fire"};
  const Names leap{"skill_jumpatk_start", "skill_jumpatk_fly", "skill_jumpatk_land"};
  // Each row gives a monster, the skill it is to use, a distance from the hero at which its AI
  // picks that skill, and the animations to expect.
  const struct {
    int monster;
    int skill;
    float distance;
    Names anims;
  } cases[] = {
      {kMole, kAICombo, 145, {"attack1"}}, {1021, kAICombo, 145, {"attack1"}}, {1031, kAICombo, 145, {"attack1"}},
      {1041, kAICombo, 145, {"attack1"}},  {1051, kAICombo, 145, {"attack1"}}, {1061, kAICombo, 145, {"attack1"}},
      {1012, 102, 350, {"attack_range"}},  {1022, 103, 130, {"skill_tail"}},   {1031, 104, 400, {"skill_charge"}},
      {1041, 101, 550, {"attack_range"}},  {1051, 101, 550, {"attack_range"}}, {1062, 102, 350, {"attack_range"}},
      {kBoar, 200, 230, {"attack1"}},      {kBoar, kBarrage, 450, punch},      {kBoar, 202, 600, leap},
      {2002, 200, 230, {"attack1"}},       {2002, 203, 430, {"attack_range"}}, {2002, 202, 600, leap},
      {2003, 200, 230, {"attack1"}},       {2003, kBarrage, 450, punch},       {2003, 204, 650, beam},
      {2004, 200, 230, {"attack1"}},       {2004, 203, 430, {"attack_range"}}, {2004, 204, 650, beam},
      {2005, 200, 230, {"attack1"}},       {2005, kBarrage, 450, punch},       {2005, 204, 650, beam},
      {2005, 101, 550, {"attack_range"}},
  };
  for (const auto& [key, skill, distance, anims] : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << skill << " of " << key);
    Reset();
    // Scripted draws take chance out of the AI's choice and timing. The object must live until the
    // end of the loop body, since the monster draws while it is awaited and watched.
    const Testing::ScriptedDraws middleOfEveryRange({}, 0);
    const Fighter hero = AddHero();
    const Fighter monster = AddMonster(key, kCentre + distance, skill);
    AwaitAttack(monster);
    EXPECT_EQ(Watch(monster), anims);
    EXPECT_TRUE(StepUntil([&] { return hero.HealthLost() > 0; }, 1.5));
  }
}

TEST_F(Skills, TheComboGoesOnOnlyWhileTheKeyIsPressed) {
  const Fighter hero = AddHero();
  const Fighter dummy = AddDummy(kCentre + 100);
  const auto& hits = HearAtScene<ActionGame::UINotifyDamage>();

  // One press gives one blow, even though the dummy is hit and a follow-up would be possible.
  Press(InputId::Attack);
  EXPECT_EQ(Watch(hero), Names{"attack1"});
  EXPECT_EQ(hits.size(), 1u);

  Press(InputId::Attack);
  EXPECT_EQ(Watch(hero, [&] { MashAttack(); }), (Names{"attack1", "attack2", "attack3", "attack4"}));
  // One hit from the single press and four from the mashed combo make 5. The combo counter runs on
  // across both.
  EXPECT_EQ(hits.size(), 5u);
  EXPECT_EQ(GameInfo().GetCombo(), 5);
  EXPECT_EQ(dummy.State(), StateName::kDamage);
}

TEST_F(Skills, TheWholeComboComesAtAnyUsualPaceOfTapping) {
  constexpr int kFramesDown = 5;
  for (int framesPerTap = 8; framesPerTap <= 18; ++framesPerTap) {
    Reset();
    const Fighter hero = AddHero();
    AddDummy(kCentre + 100);
    MashAttack();
    // The first press gets a frame of its own before the tapping pattern begins.
    Step();
    int frame = 0;
    const Names blows = Watch(hero, [&] {
      // With a tap every 8 frames the key goes up at frame 5, down at 8, up at 13 and down at 16.
      // The shortest period must stay above kFramesDown, or the release would not come between two
      // presses.
      const int phase = ++frame % framesPerTap;
      if (phase == 0) MashAttack();
      if (phase == kFramesDown) Inputs().ProcessInput(InputId::Attack, ENUM_INPUT_TOUCH_TYPE::Ended);
    });
    EXPECT_EQ(blows.size(), 4u) << "a tap every " << framesPerTap << " frames";
  }
}

TEST_F(Skills, AComboHasOneToFourBlowsWhateverTheTableSays) {
  // The value is held between 1 and 4: 0 gives one blow, 3 gives three and 9 gives four.
  for (const auto& [asked, blows] : {std::pair{"0", 1u}, {"3", 3u}, {"9", 4u}}) {
    Reset();
    const auto property = qvDataSkillProperty::Create();
    property->PropName = "MaxAction";
    property->PropValue = asked;
    // The property has to be in the table before the hero is made, because a skill takes its
    // properties when its character is created.
    DesignTable<qvDataSkillList>().Find(1)->properties.Append(property);
    const Fighter hero = AddHero();
    Press(InputId::Attack);
    EXPECT_EQ(Watch(hero, [&] { MashAttack(); }).size(), blows) << asked;
  }
}

TEST_F(Skills, TheCompanionFollowsUpOnlyABlowThatLands) {
  const Fighter dummy = AddDummy(kCentre - 100);
  const Fighter deru = AddMonster(kDeru, kCentre, kAICombo, Team::Player);
  AwaitAttack(deru);
  EXPECT_EQ(Watch(deru), (Names{"attack1", "attack2", "attack3"}));

  // The dummy now takes no harm, so the first blow does not count as landed and the combo stops
  // there.
  dummy.Cast(kIndestructibleSpell);
  AwaitAttack(deru);
  EXPECT_EQ(Watch(deru), Names{"attack1"});
}

TEST_F(Skills, TheCompanionsOwnSkillHurts) {
  const Fighter dummy = AddDummy(kCentre - 190);
  const Fighter deru = AddMonster(kDeru, kCentre, 110, Team::Player);
  AwaitAttack(deru);
  EXPECT_EQ(Watch(deru), Names{"skill3"});
  EXPECT_GT(dummy.HealthLost(), 0);
}

TEST_F(Skills, TheTwisterSpinsFiveTimes) {
  const Fighter hero = AddHero(kCentre, kTwister);
  Press(InputId::Skill1);
  int spins = 0;
  // The action time is 0 only on the frame an animation step begins, so each restart of the
  // rotation adds one.
  Watch(hero, [&] { spins += hero.Anim() == "skill_nasunkick_rotate" && hero.States().GetActionTime() == 0; });
  EXPECT_EQ(spins, 5);
}

TEST_F(Skills, TheUppercutStopsAtAnOpponentButNotAtAFriend) {
  // Returns how far the uppercut carried the hero, with a dummy of the given team 130 pixels
  // ahead. Under 100 means he stopped short of it, over 130 that he went through.
  const auto dash = [&](Team team) {
    Reset();
    const Fighter hero = AddHero(kCentre, kUppercut);
    AddDummy(kCentre + 130, kMole, team);
    Press(InputId::Skill1);
    Watch(hero);
    return hero.X() - kCentre;
  };
  EXPECT_LT(dash(Team::Enemy), 100);
  EXPECT_GT(dash(Team::Player), 130);
}

TEST_F(Skills, FiveMeteorsFallEachInItsOwnBandAhead) {
  for (const bool leftwards : {false, true}) {
    Reset();
    const Fighter hero = AddHero(kCentre, kMeteor);
    if (leftwards) Press(InputId::Left);
    Press(InputId::Skill1);

    // Watch sees the same meteors frame after frame. Ids grow with each new object, so the last
    // one seen tells which meteors are new.
    int lastId = 0;
    float band = 0;
    Watch(hero, [&] {
      for (const Game::GameObject* meteor : ObjectsOf(ObjectKind::Projectile)) {
        if (meteor->GetUniqueId() <= lastId) continue;
        lastId = meteor->GetUniqueId();
        // It has flown for a frame by now.
        const float ahead = (meteor->GetState().position.x - hero.X()) * (leftwards ? -1 : 1);
        // Bands start 40 apart and are checked with a width of 50, which leaves room for the frame
        // already flown: the first meteor may be 0 to 50 ahead, the fifth 160 to 210.
        EXPECT_NEAR(ahead, band + 25, 25);
        EXPECT_EQ(meteor->GetOwner(), hero.object.Get());
        band += 40;
      }
    });
    // The band moves on once per meteor, so 200 proves that exactly five fell.
    EXPECT_EQ(band, 5 * 40);
  }
}

TEST_F(Skills, ALeapThatIsCutShortGivesGravityBack) {
  const Fighter hero = AddHero(kCentre, kMitt);
  // Timed before the leap as the measure for the jump afterwards. If the interrupted skill left
  // its own gravity on the hero, the second jump would last longer or shorter.
  const int usualJump = TimeJump(hero);
  Press(InputId::Skill1);
  // He must be well off the floor when the state is changed, or the leap would not be cut short in
  // the air.
  ASSERT_TRUE(StepUntil([&] { return hero.Body().position.z > 20; }));
  hero.ChangeState(StateName::kMove);
  ASSERT_TRUE(StepUntil([&] { return hero.Body().grounded; }));
  Step(5);
  EXPECT_NEAR(TimeJump(hero), usualJump, 1);
}

TEST_F(Skills, AJumpKeepsTheWalkingSpeedAndHasOneAirAttack) {
  const Fighter hero = AddHero(kCentre, kJump);
  Inputs().ProcessInput(InputId::Right, ENUM_INPUT_TOUCH_TYPE::Began);
  Press(InputId::Skill1);
  float peak = 0;
  const Names anims = Watch(hero, [&] {
    peak = std::max(peak, hero.Body().position.z);
    // The attack is mashed on every frame once he has risen above 50, yet the list below holds a
    // single air attack.
    if (peak > 50) MashAttack();
  });
  EXPECT_EQ(anims, (Names{"jump_start", "jump_fly", "jump_fly_attack", "jump_fly", "jump_land"}));
  // The height of a throw is v² / 2g: 700 * 700 / 2800 = 175.
  EXPECT_NEAR(peak, 700.0 * 700 / (2 * 1400), 15);
  EXPECT_GT(hero.X(), kCentre + 200);
}

TEST_F(Skills, ABossWhoseChargeFindsNobodyDoesNotPunch) {
  const Fighter hero = AddHero();
  const Fighter boar = AddMonster(kBoar, kCentre + 900, kBarrage);
  // Forced by name, so the AI's own choice of distance plays no part.
  boar.ChangeState("Barrage");
  Step();
  EXPECT_EQ(Watch(boar), Names{"skill_punch_move"});
  // The boar starts 900 away and ends about 500 away, so it charged some 400 pixels without
  // reaching the hero.
  EXPECT_NEAR(boar.X(), hero.X() + 500, 50);
}

struct Dodge : Skills {
  // The constructor runs before SetUp and the test body, so row 9 exists when the achievement
  // refers to it.
  Dodge() {
    SupplyTable<qvDataAchievementList>(R"(<List key="9"><qvDataAchievement>
      <MaxLevel value="1"/> <CompleteType value="9"/> <CompleteArg value="100"/> <RewardArg value="1"/>
    </qvDataAchievement></List>)");
  }
};

TEST_F(Dodge, CountersOnlyATimelyBlowFromTheFront) {
  const auto counters = qvInfoAchievement::Create();
  counters->DataIndex = 9;
  PlayerRecord().Achievements->AchievementList.Set(AchievementType::Counters, counters);

  // Evades, lets the mole on the hero's right strike after the given number of frames, and returns
  // the animations. A mole that faces left faces the hero. In every case he loses no health, and
  // the mole is hurt exactly when a second animation, the counter, was played.
  const auto dodge = [&](int framesBeforeBlow, bool attackerFacesLeft) {
    Reset();
    const Fighter hero = AddHero();
    const Fighter mole = AddDummy(kCentre + 120);
    Press(InputId::Evade);
    Step(framesBeforeBlow);
    mole.Body().flipX = attackerFacesLeft;
    mole.Hit(hero, kJab);
    const Names anims = Watch(hero);
    EXPECT_EQ(hero.HealthLost(), 0);
    EXPECT_EQ(mole.HealthLost() > 0, anims.size() == 2);
    return anims;
  };
  EXPECT_EQ(dodge(8, true), (Names{"dodge", "counter"}));
  // After 18 frames the dodge still protects him, but the time for a counter is over.
  EXPECT_EQ(dodge(18, true), Names{"dodge"});
  EXPECT_EQ(dodge(8, false), Names{"dodge"});
  // Set before the Reset inside dodge, so this relies on the player record outliving a Reset, as
  // the achievement does.
  PlayerRecord().EnableCounter = false;
  EXPECT_EQ(dodge(8, true), Names{"dodge"});
  // Of the four dodges only the first was countered.
  EXPECT_EQ(counters->ProgressData, 1);
}

TEST_F(Skills, WinAndSpawnStopTheActorAndEndWithTheirAnimation) {
  const Fighter hero = AddHero();
  Inputs().ProcessInput(InputId::Right, ENUM_INPUT_TOUCH_TYPE::Began);
  hero.ChangeState(StateName::kWin);
  Step();
  EXPECT_EQ(Watch(hero, [&] { EXPECT_EQ(hero.Body().velocity.x, 0); }), Names{"win"});

  const Fighter mole = AddMonster(kMole, 2500);
  Step(10);
  mole.ChangeState(StateName::kSpawn);
  // The hit comes during the spawn and must not break it off: the spawn animation still plays
  // alone to its end.
  hero.Hit(mole, kJab);
  Step();
  EXPECT_EQ(ObjectsOf(ObjectKind::Effect).size(), 2u) << "the lightning, and the spark of the hit";
  EXPECT_EQ(Watch(mole, [&] { EXPECT_EQ(mole.Body().velocity.x, 0); }), Names{"spawn"});
}

// Nobody in the cast slides or is a captive, so these two run on an actor without pictures.
struct BareActor : Skills {
  // Builds an actor from class names. The state manager goes on first, and the object joins the
  // scene only when its components are complete.
  Fighter Make(std::initializer_list<const char*> classes) {
    const Fighter actor{Game::GameObject::Create()};
    actor.object->AttachGameComponent(CmpStateManager::Create());
    for (const char* name : classes) {
      const auto component = Core::Factory::Instance()->CreateAs<Game::GameComponent>(name);
      // A skill is found by its SkillName, so it gets its class name for ChangeState to use.
      if (CmpStateSkill* skill = component.Downcast<CmpStateSkill>()) skill->SkillName = name;
      actor.object->AttachGameComponent(component);
    }
    BaseGameFeature::GameObjectManager::Instance()->AttachGameObject(actor.object);
    Step();
    return actor;
  }

  // Without pictures no animation ever ends by itself, so the message is sent by hand.
  void EndAnim(const Fighter& actor) {
    ActionGame::AnimEnd end;
    actor.object->SendMsg(end);
    Step();
  }
};

TEST_F(BareActor, SlidesUntilTheDownwardSwipeEnds) {
  const Fighter actor = Make({"CmpStateMove", "qvCmpSkillSlide"});
  // The actor has no controller to pass input on, so its state manager listens directly.
  Inputs().AddListener(&actor.States());
  actor.ChangeState("qvCmpSkillSlide");
  Step();
  Inputs().ProcessInput(InputId::SwipeDown, ENUM_INPUT_TOUCH_TYPE::Began);
  // The end of the animation does not stop the slide while the swipe is held; only its release
  // does.
  EndAnim(actor);
  EXPECT_EQ(actor.Body().velocity.x, 400);

  Inputs().ProcessInput(InputId::SwipeDown, ENUM_INPUT_TOUCH_TYPE::Ended);
  Step();
  EXPECT_TRUE(actor.IsFree());
}

TEST_F(BareActor, ACaptiveReturnsToPrison) {
  const Fighter actor = Make({"qvCmpStatePrison", "qvCmpStateWin"});
  actor.ChangeState(StateName::kWin);
  Step();
  // Gives the actor a speed, so that the 0 below shows that returning to prison stops it.
  actor.Body().velocity.x = 100;
  EndAnim(actor);
  EXPECT_EQ(actor.States().GetCurrentState()->AnimName, "prison");
  EXPECT_EQ(actor.Body().velocity.x, 0);
}

}  // namespace
