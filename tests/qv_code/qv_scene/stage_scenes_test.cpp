/*
 * Takes the in-game and tutorial scenes through unusual endings: a stage that does not load, a
 * reward box with nothing in it, a departure during the end state and a hero who dies in the
 * tutorial. It also checks what the pause key does during and after play. The tests enter a scene,
 * skip ahead where needed, and step until the state machine of `inGame` or the application's
 * current scene is the expected one.
 */
#include "action/messages/stage_messages.h"
#include "framework/app/game_application.h"
#include "platform/engine/label.h"
#include "platform/ui/button.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"
#include "qv_code/qv_layer/ingame/stage_hero.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_select_reward.h"
#include "qv_code/qv_scene/in_game_states.h"
#include "qv_code/qv_scene/qv_scene_in_game.h"
#include "qv_code/qv_scene/qv_scene_tutorial.h"
#include "qv_code/support/game_fixture.h"

namespace {

/// The real stage screens, for the mishaps that a play script cannot bring about.
class StageScreens : public Testing::GameTest {
 protected:
  // The order matters: the launch turns the packed folder into search paths, so that has to be
  // known first, and scenes can be added only once the launch has made the application.
  StageScreens() {
    UsePackedAssets();
    LaunchAsNewPlayer();
    Application().AddScene(SceneName::kInGame, inGame);
    Application().AddScene(SceneName::kTutorial, qvSceneTutorial::Create());
    // Plain scenes under these names give a stage somewhere to arrive without the real menus.
    for (const char* other : {SceneName::kMain, SceneName::kLogin})
      Application().AddScene(other, qvSceneBase::Create());
  }

  static App::GameApplication& Application() { return *App::GameApplication::Instance(); }
  void Enter(const char* scene) {
    Application().ChangeState(scene);
    // Waits a fixed time and not for the scene asked for, because a stage that cannot be loaded
    // ends in another one.
    StepSeconds(1.5);
  }
  template <class State>
  bool Reaches() {
    return StepUntil([this] { return inGame->GetStateMachine()->IsInState<State>(); });
  }

  SmartPtr<qvSceneInGame> inGame = qvSceneInGame::Create();
};

/// A label that shows this text, at or below `node`.
const Engine::Label* FindText(const Engine::Node& node, std::string_view text) {
  const auto* label = dynamic_cast<const Engine::Label*>(&node);
  if (label && label->getString() == text) return label;
  // Goes depth first and tests a node before its children, so the first match in tree order is
  // given, and null when there is none.
  for (const Engine::Node* child : node.getChildren()) {
    if (const Engine::Label* found = FindText(*child, text)) return found;
  }
  return nullptr;
}

TEST_F(StageScreens, AStageThatCannotBeLoadedIsLeft) {
  PlayerRecord().SelectStageId = 777;
  Enter(SceneName::kInGame);
  EXPECT_EQ(Application().GetScene(), SceneName::kMain);

  // Having chosen no stage is not the same as having chosen an unknown one: with `kNoKey` the
  // scene gets as far as play, while 777 leads back to the main menu.
  PlayerRecord().SelectStageId = kNoKey;
  Enter(SceneName::kInGame);
  EXPECT_TRUE(Reaches<InGameState_Play>());
}

TEST_F(StageScreens, AnEmptyBoxStillLeadsToTheResult) {
  Enter(SceneName::kInGame);
  // Has to come after the stage is loaded and before the boxes are opened, so that the box has no
  // group to draw from.
  Levels().GetCurrentStage()->RewardGroups.Clear();
  inGame->SkipToVictory();
  ASSERT_TRUE(Reaches<InGameState_SelectReward>());
  const auto* boxes = inGame->GetLayerBase()->GetCCBLayer<qvCCBLayerSelectReward>(InGameLayer::kTreasureBoxes);
  boxes->GetTreasureBox(0)->GetButton().activate();

  EXPECT_TRUE(Reaches<InGameState_Result>());
  // No item is recorded, yet the stage below still counts as cleared: the way to the result does
  // not depend on a reward.
  EXPECT_EQ(StageResult().SelectRewardItem, kNoKey);
  EXPECT_TRUE(PlayerRecord().Worlds->Find(0)->IsCleared(0));
}

TEST_F(StageScreens, LeavingUnderTheClosingBannerPaysTheStage) {
  Enter(SceneName::kInGame);
  inGame->SkipToVictory();
  ASSERT_TRUE(Reaches<InGameState_End>());
  // Read once the end state is reached, so that the difference after leaving is the clear bonus
  // alone and shows that it had not been paid before.
  const int bones = PlayerRecord().Bone;
  // Starting from 1 makes the refill visible; a hero already at full health would prove nothing.
  PlayerRecord().HP = 1;
  Enter(SceneName::kMain);
  EXPECT_EQ(PlayerRecord().Bone, bones + Levels().GetCurrentStage()->ClearBonusBone[0]);
  EXPECT_EQ(PlayerRecord().HP, PlayerRecord().MaxHP);
}

TEST_F(StageScreens, TheKeyOnThePauseButtonsCapPausesAndResumesWhileTheButtonsAreThere) {
  Enter(SceneName::kInGame);
  ASSERT_TRUE(Reaches<InGameState_Play>());
  qvSceneLayerBase& layers = *inGame->GetLayerBase();
  Engine::Button* pause = Engine::findButton(*layers.GetCCBLayer(InGameLayer::kHud), "onPause");
  ASSERT_NE(pause, nullptr);
  // The key has to match the letter drawn on the button, so the test looks for that letter before
  // pressing it.
  const Engine::Label* cap = FindText(*pause, "P");
  ASSERT_NE(cap, nullptr);
  EXPECT_TRUE(cap->isVisibleWithAncestors());

  // Back leaves the stage alone.
  host->pressKey(Engine::KeyCode::Back);
  EXPECT_FALSE(layers.GetCCBLayer(InGameLayer::kPause)->isVisible());
  EXPECT_FALSE(GameFeature().IsPause());
  EXPECT_FALSE(inGame->FindCommonPopup()->isVisible());

  // Each press toggles, though the stage hears each key twice; Back leaves the popup alone too.
  for (int round = 0; round < 2; ++round) {
    host->pressKey(Engine::KeyCode::P);
    EXPECT_TRUE(layers.GetCCBLayer(InGameLayer::kPause)->isVisible());
    EXPECT_TRUE(GameFeature().IsPause());
    StepSeconds(1);
    host->pressKey(Engine::KeyCode::Back);
    EXPECT_TRUE(layers.GetCCBLayer(InGameLayer::kPause)->isVisible());
    EXPECT_TRUE(GameFeature().IsPause());
    host->pressKey(Engine::KeyCode::P);  // As the popup's Resume does.
    EXPECT_FALSE(layers.GetCCBLayer(InGameLayer::kPause)->isVisible());
    EXPECT_FALSE(GameFeature().IsPause());
  }

  // Once the stage is over the HUD and its button are gone, and so is the key's work.
  inGame->SkipToVictory();
  ASSERT_TRUE(Reaches<InGameState_SelectReward>());
  host->pressKey(Engine::KeyCode::P);
  EXPECT_FALSE(layers.GetCCBLayer(InGameLayer::kPause)->isVisible());
  EXPECT_FALSE(GameFeature().IsPause());
}

TEST_F(StageScreens, ABeatenHeroIsNotStuckInTheTutorial) {
  Enter(SceneName::kTutorial);
  ActionGame::NotifyDead death;
  death.uniqueId = Levels().GetPlayerId();
  // Reports the death by message, without a fight. It is handled at once: the hero is gone before
  // another frame runs.
  Levels().SendMsg(death);
  ASSERT_EQ(FindHero(), nullptr);
  // Lifts any pause the tutorial may hold, so that the wait below runs on a moving game.
  GameFeature().Pause(false);
  EXPECT_TRUE(StepUntil([] { return Application().GetScene() == SceneName::kLogin; }));
  // The tutorial is neither passed nor still going on, so the record claims nothing the player has
  // not done.
  EXPECT_FALSE(UserConfig().ClearTutorial || PlayerRecord().IsTutorial);
  // A tutorial cut short has to leave both abilities on, or the player would go on without them.
  EXPECT_TRUE(PlayerRecord().EnableHitObject && PlayerRecord().EnableCounter);
}

}  // namespace
