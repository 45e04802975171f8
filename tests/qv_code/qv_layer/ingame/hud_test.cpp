/*
 * Checks what the play layer shows and switches during a stage, from damage numbers and health
 * bars to buttons, clock and tutorial steps. Start writes the stage into the player record, loads
 * the level and then the scene, and only then starts the server and the stage, so the layer is in
 * place when play begins. The tests then hand notices straight to the layer, or act on the game
 * with touches, spawned characters and messages. They step time forward to see what goes away by
 * itself.
 */
#include <cmath>
#include <tuple>

#include "action/messages/collision_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/ingame/stage_hero.h"
#include "qv_code/support/layer_fixture.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kMole = 1011;

class Hud : public Testing::LayerTest<qvCCBLayerPlay> {
 protected:
  // The player is made here, so that a test can write to its record before it calls Start.
  Hud() { LaunchAsNewPlayer(); }

  void Start(int stageKey = WorldStageKey(0, 0)) {
    PlayerRecord().SelectStageId = stageKey;
    ASSERT_TRUE(Levels().LoadStage());
    Load("ccb_data/ingame_play.ccbi");
    Game::GameServer::Instance()->Start();
    Levels().StartStage();
    Step();
  }

  static int SpawnEnemy(float x) { return SpawnCharacter(kMole, Team::Enemy, {x, 150, 0})->GetUniqueId(); }

  // Hands the notice straight to the layer. The enemy's own health is not touched, so the bar
  // follows the ratio given here.
  bool Hit(int uniqueId, float healthLeft, float damage = 10, bool critical = false) {
    ActionGame::UINotifyDamage notice;
    notice.uniqueId = uniqueId;
    notice.hpRatio = healthLeft;
    notice.damage = damage;
    notice.critical = critical;
    return layer->HandleMessage(notice);
  }

  /// The widths of the enemy bars in sight, in the order of their slots.
  std::vector<float> BarWidths() const {
    std::vector<float> widths;
    const auto& sprites = Find("nodeEnemryHP").getChildren();
    // Each bar is a pair of sprites with the fill second, so the fills have the odd indices.
    for (size_t fill = 1; fill < sprites.size(); fill += 2) {
      if (sprites[fill]->isVisible()) widths.push_back(sprites[fill]->getContentSize().width);
    }
    return widths;
  }
};

TEST_F(Hud, AHitShowsItsNumberForAMoment) {
  Start();
  const int enemy = SpawnEnemy(600);
  Hit(enemy, 0.5f, 37.9f);
  // The fraction is cut off, not rounded: 37.9 reads 37.
  EXPECT_EQ(TextOf("ccbAniDamage0", "labelDamage"), "37");
  EXPECT_FALSE(Shows("ccbAniCri"));
  Hit(enemy, 0.25f, 80, true);
  // The first number is still in sight, so the second hit must use another slot.
  EXPECT_TRUE(Shows("ccbAniDamage0") && Shows("ccbAniDamage1") && Shows("ccbAniCri"));

  StepSeconds(1);
  EXPECT_FALSE(Shows("ccbAniDamage0") || Shows("ccbAniDamage1") || Shows("ccbAniCri"));
}

TEST_F(Hud, FiveHealthBarsAreSharedAmongTheEnemies) {
  Start();
  std::vector<int> enemies;
  for (int i = 0; i < 6; ++i) enemies.push_back(SpawnEnemy(500.f + 50 * i));
  Hit(enemies[0], 0.75f);
  Hit(enemies[0], 0.5f);
  // A second hit on the same enemy keeps its bar: one bar, at half of the full width of 80.
  EXPECT_EQ(BarWidths(), std::vector<float>{40});

  for (int i = 1; i < 5; ++i) Hit(enemies[i], 1);
  // All five bars are taken, so the sixth enemy gets the one of enemies[0], whose last hit is the
  // oldest: 0.25 x 80 = 20.
  Hit(enemies[5], 0.25f);
  EXPECT_EQ(BarWidths(), (std::vector<float>{20, 80, 80, 80, 80}));

  // At no health the bar goes at once; the other four go when three seconds pass without a hit.
  EXPECT_TRUE(Hit(enemies[5], 0));
  EXPECT_EQ(BarWidths().size(), 4u);
  StepSeconds(3.1);
  EXPECT_TRUE(BarWidths().empty());
}

TEST_F(Hud, AnEnemyBarOfAnOddWidthStandsOnAWholePoint) {
  // Written before Start, so that the layer finds this picture when the scene is loaded.
  Testing::writePicture(assets, "ui_ingame_play/enemy_bar.png", {101, 10, Engine::kWhite});
  Start();
  const int enemy = SpawnEnemy(600);
  Hit(enemy, 0.5f);
  const Math::float3 feet = Levels().GetCamera()->WorldToScreen(ActionWorld::FindObject(enemy)->GetState().position);
  const auto& sprites = Find("nodeEnemryHP").getChildren();
  // Makes sure that the odd picture is really in use; with another width the check below would
  // prove nothing.
  ASSERT_EQ(dynamic_cast<Engine::Sprite&>(*sprites[1]).getTexture()->getContentSize().width, 101);
  // Half of 101 is 50.5, but both sprites must stand 50 to the left of the feet, or the bar would
  // lie between two points.
  for (const Engine::Node* sprite : {sprites[0].get(), sprites[1].get()})
    EXPECT_EQ(sprite->getPosition().x, feet.x - 50);
}

TEST_F(Hud, AFingerSlidesFromOneMoveButtonToTheOther) {
  Start();
  const auto held = [] {
    return std::pair(Inputs().IsTouchedEvnet(InputId::Left), Inputs().IsTouchedEvnet(InputId::Right));
  };
  Events().touchBegan(0, CentreOf("ctrlLeft"));
  EXPECT_EQ(held(), std::pair(true, false));
  // The same finger moves on without being lifted, so Left has to be released as Right is pressed.
  Events().touchMoved(0, CentreOf("ctrlRight"));
  EXPECT_EQ(held(), std::pair(false, true));
  // The finger is lifted away from both buttons, and the one it held must still be released.
  Events().touchEnded(0, {600, 400});
  EXPECT_EQ(held(), std::pair(false, false));

  layer->SetEnableCtrl(ControlGroup::Move, false);
  Events().touchBegan(0, CentreOf("ctrlLeft"));
  EXPECT_EQ(held(), std::pair(false, false));
}

TEST_F(Hud, SkillButtonsGatherAtTheEndWithoutCoveringEachOther) {
  Load("ccb_data/ingame_play.ccbi");
  // The places are read before a stage is played, since the buttons are moved to suit the hero's
  // skills.
  const Engine::Vec2 middle = CentreOf("ctrlSkill1");
  const Engine::Vec2 end = CentreOf("ctrlSkill2");
  PlayStage(kTutorialStage);
  EXPECT_EQ(CentreOf("ctrlSkill0"), end);
  EXPECT_FALSE(Shows("ctrlSkill1") || Shows("ctrlSkill2"));

  // The same hero, with skills of the second and third tree only.
  for (const auto& [from, to] : {std::pair{0, 1}, {kAttackSkillSlot, 2}}) {
    // The state is found by its old slot and then given the new one. The hero's attack state
    // stands in for a third skill here.
    ActionGame::GetStateSkillSlotIndex request;
    request.slot = from;
    FindHero()->SendMsg(request);
    auto& skill = dynamic_cast<CmpStateSkill&>(*request.state);
    skill.SkillSlot = to;
    skill.SkillIconName = "bark";
  }
  ActionGame::NotifySetPlayer notice;
  notice.uniqueId = FindHero()->GetUniqueId();
  // The layer is told of the hero again, so that it lays out its buttons for the changed slots.
  layer->HandleMessage(notice);
  EXPECT_FALSE(Shows("ctrlSkill0"));
  EXPECT_EQ(CentreOf("ctrlSkill1"), middle);
  EXPECT_EQ(CentreOf("ctrlSkill2"), end);
}

TEST_F(Hud, NamesTheCoverOfTheFirstSkillHolderAlone) {
  Load("ccb_data/ingame_play.ccbi");
  EXPECT_EQ(Find("sprSkillCover").getParent(), &Find("nodeSkillProgress00"));
}

TEST_F(Hud, APlayItemIsUsedOnce) {
  PlayerRecord().PlayItemList = {1, 99};
  Start();
  EXPECT_FALSE(Shows("BtnPlayItem1") || Shows("BtnPlayItem2"));
  // The button carries the key of its item as its tag.
  EXPECT_EQ(Find("BtnPlayItem0").getTag(), 1);
  EXPECT_TRUE(Shows("BtnPlayItem0"));
  Tap(CentreOf("BtnPlayItem0"));
  EXPECT_FALSE(Shows("BtnPlayItem0"));
}

TEST_F(Hud, APlayItemIsFoundByItsKey) {
  // The keys are not row numbers, and the player takes 10 and 30, which are not neighbours. A
  // lookup by position would therefore show the wrong pictures.
  SupplyTable<qvDataPlaySpellList>(R"(
    <List key="10"><qvDataPlaySpell><IconName value="icon_play/heal.png"/><SpellIndex value="103"/></qvDataPlaySpell></List>
    <List key="20"><qvDataPlaySpell><IconName value="icon_play/attack.png"/><SpellIndex value="101"/></qvDataPlaySpell></List>
    <List key="30"><qvDataPlaySpell><IconName value="icon_play/defense.png"/><SpellIndex value="102"/></qvDataPlaySpell></List>
    <List key="40"><qvDataPlaySpell><IconName value="icon_play/attack.png"/><SpellIndex value="101"/></qvDataPlaySpell></List>)");
  // Launched again, because the launch in the constructor came before this table was supplied.
  LaunchAsNewPlayer();
  PlayerRecord().PlayItemList = {10, 30};
  Start();
  const auto picture = [this](const char* button) {
    return Find<Engine::MenuItemImage>(button).getNormalImage()->getTexture();
  };
  EXPECT_EQ(picture("BtnPlayItem0"), Engine::TextureCache::instance().load("icon_play/heal.png"));
  EXPECT_EQ(picture("BtnPlayItem1"), Engine::TextureCache::instance().load("icon_play/defense.png"));
  EXPECT_TRUE(Shows("BtnPlayItem0") && Shows("BtnPlayItem1"));
  EXPECT_FALSE(Shows("BtnPlayItem2"));

  const DataStatus& status = FindHero()->FindGameComponent<CmpStatus>()->GetCurStatus();
  // These are copies from before the tap, while status refers to the live values and changes with
  // the spell.
  const auto [attack, defence] = std::pair(status.AttackPower, status.DefencePower);
  Tap(CentreOf("BtnPlayItem1"));
  EXPECT_FALSE(Shows("BtnPlayItem1"));
  EXPECT_EQ(status.AttackPower, attack);
  EXPECT_GT(status.DefencePower, defence);
}

TEST_F(Hud, TheClockCountsDownAndTheStarsGoWithIt) {
  Start();
  qvDataStage& stage = *Levels().GetCurrentStage();
  stage.ClearTimeRank = {20, 40};
  const float limit = Levels().GetTimeLimit();
  const auto starsAfter = [&](float seconds) {
    // Shifts the remaining time so that it becomes limit - seconds, whatever the earlier calls
    // left. Going from 15 to 30, for example, takes off about 15 seconds.
    Levels().AddPlayTime(limit - seconds - Levels().GetRemainingTime());
    Step();
    return Shows("sptStar0") + Shows("sptStar1") + Shows("sptStar2");
  };
  // The ranks are 20 and 40 seconds: 15 is within both and keeps three stars, 30 is past the
  // first, and the next time is past both.
  EXPECT_EQ(starsAfter(15), 3);
  EXPECT_EQ(starsAfter(30), 2);
  // 5.9 seconds are left, less one step, and the clock shows whole seconds only.
  EXPECT_EQ(starsAfter(limit - 5.9f), 1);
  EXPECT_EQ(TextOf("numTime"), "00:05");
  // Two seconds past the limit, the clock must stop at zero and not go below.
  starsAfter(limit + 2);
  EXPECT_EQ(TextOf("numTime"), "00:00");
}

TEST_F(Hud, APickedUpClockShowsTheTimeThatItGives) {
  Start();
  Levels().AddPlayTime(-30);
  Game::GameObject* clock = Spawner().CreateItem(FindHero()->GetState().position, "clock", ItemType::Clock);
  const float before = Levels().GetRemainingTime();
  ActionGame::HitObject touch;
  touch.uniqueId = clock->GetUniqueId();
  touch.otherId = FindHero()->GetUniqueId();
  clock->SendMsg(touch);
  EXPECT_TRUE(Shows("ccbAniNotify"));
  // Compared with the measured gain, rounded to whole seconds, so the test does not depend on what
  // the clock is worth.
  EXPECT_EQ(TextOf("ccbAniNotify", "labelDamage"), std::to_string(std::lround(Levels().GetRemainingTime() - before)));
}

TEST_F(Hud, ADefenceStageMarksEachAttackerUntilHeDies) {
  Start(ChallengeStageKey(0));
  const auto markers = [this] { return Find("sprProgressEnemy").getParent()->getChildren().size(); };
  const size_t before = markers();
  ActionGame::NotifyDead death;
  // Spawning alone must add the marker, as no notice has been handed to the layer yet.
  death.uniqueId = SpawnEnemy(600);
  EXPECT_EQ(markers(), before + 1);

  // The result is false while the enemy still has a marker, which then takes up to 1.1 seconds to
  // go. The same notice gives true once there is none.
  EXPECT_FALSE(layer->HandleMessage(death));
  StepSeconds(1.1);
  EXPECT_EQ(markers(), before);
  EXPECT_TRUE(layer->HandleMessage(death));
}

TEST_F(Hud, DerusHealthIsShownBeforeHerFirstWound) {
  Start(ChallengeStageKey(1));
  const auto* status = ActionWorld::FindObject(Levels().GetCompanionId())->FindGameComponent<CmpStatus>();
  const std::string full = std::to_string(status->GetMaxHealth());
  // No hit has been sent, so the current and the full health are the same number.
  EXPECT_EQ(TextOf("labelDeruHP"), full + "/" + full);
}

TEST_F(Hud, TheTutorialsStepsSwitchTheControls) {
  Start(kTutorialStage);
  // Gives one letter for each enabled input in a fixed order, so one string compares the whole
  // set.
  const auto enabled = [this] {
    std::string names;
    for (const auto& [input, name] :
         {std::pair{InputId::Left, "M"}, {InputId::Attack, "A"}, {InputId::Evade, "E"}, {InputId::Skill1, "S"}}) {
      if (layer->IsInputEnabled(input)) names += name;
    }
    return names;
  };
  EXPECT_EQ(enabled(), "M");
  EXPECT_FALSE(Shows("ctrlSkill0"));

  ActionGame::NotifyGameEvent event;
  event.eventType = ActionGame::GameEventType::Tutorial;
  // The steps run in turn on the same layer, so each must also undo what the last one left: 301
  // takes all controls away, and 302 brings back moving and attacking.
  for (const auto& [step, expected] : {std::pair{201, "MA"},
                                       {203, "MA"},
                                       {301, ""},
                                       {302, "MA"},
                                       {401, "ME"},
                                       {402, ""},
                                       {403, "ME"},
                                       {501, "MAES"}}) {
    event.code = step;
    layer->HandleMessage(event);
    EXPECT_EQ(enabled(), expected) << step;
  }
  EXPECT_TRUE(Shows("ctrlSkill0"));
  EXPECT_FALSE(Shows("ctrlSkill1"));
}

TEST_F(Hud, AnAchievementShowsAStarForEachStepAndLeavesByItself) {
  Start();
  const auto& [kind, progress] = *PlayerRecord().Achievements->AchievementList.begin();
  // The progress is bound by reference, so this changes the player's record, which the notice
  // below names only by its id. Level 1 lights sprStar1 but not sprStar2.
  progress->CurLevel = 1;
  ActionGame::NotifyAchievement notice;
  notice.achievementId = static_cast<int>(kind);
  layer->HandleMessage(notice);
  EXPECT_TRUE(Shows("ccbAchievement", "sprStar1"));
  EXPECT_FALSE(Shows("ccbAchievement", "sprStar2"));
  StepSeconds(4);
  EXPECT_FALSE(Shows("ccbAchievement"));
}

}  // namespace
