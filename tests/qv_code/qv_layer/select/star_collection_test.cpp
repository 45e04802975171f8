/*
 * Enters the stage selection with a star table whose first step asks for no stars, and checks that
 * its reward can be claimed at once. The table and the assets must be in place before the launch,
 * and the scene must have been entered before its nodes are looked up.
 */
#include "framework/app/game_application.h"
#include "platform/engine/label.h"
#include "platform/ui/button.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/data/star_table.h"
#include "qv_code/qv_scene/qv_scene_select.h"
#include "qv_code/support/game_fixture.h"

namespace {

class StarCollection : public Testing::GameTest {
 protected:
  void EnterSelect() {
    auto& application = *App::GameApplication::Instance();
    application.AddScene(SceneName::kSelect, qvSceneSelect::Create());
    application.ChangeState(SceneName::kSelect);
    // Gives the change of state time to finish, so that Screen() returns the new scene's layer.
    StepSeconds(1.5);
  }
  static Engine::Node& Screen() { return *qvSceneBase::Current()->GetLayerBase(); }
};

TEST_F(StarCollection, AStepOfNoStarsIsDueAtOnce) {
  SupplyTable<qvDataStarList>(R"(
    <List key="0"><qvDataStar><TotalStar value="0"/><RewardType value="0"/><RewardCount value="50"/></qvDataStar></List>
    <List key="1"><qvDataStar><TotalStar value="30"/><RewardType value="0"/><RewardCount value="90"/></qvDataStar></List>)");
  UsePackedAssets();
  LaunchAsNewPlayer();
  EnterSelect();

  const Engine::Node* gauge = Screen().findDescendant("sprStarGauge");
  ASSERT_NE(gauge, nullptr);
  // Zero stars out of zero must fill the gauge completely; a plain division of the two would give
  // no usable scale.
  EXPECT_EQ(gauge->getScaleX(), 1);
  const Engine::Button* claim = Engine::findButton(Screen(), "onRevRewardStar");
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->isVisibleWithAncestors());
  const auto* progress = dynamic_cast<const Engine::Label*>(Screen().findDescendant("labelStarProgress"));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->getString(), "0/0");
}

}  // namespace
