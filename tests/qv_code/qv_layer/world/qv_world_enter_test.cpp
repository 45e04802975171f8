/*
 * Shows the world selection on a small layout of its own and checks which world can be entered and
 * who else receives the touch. The layout is written before the launch, and the layer joins the
 * running scene before it is tapped.
 */
#include "qv_code/qv_layer/world/qv_world_enter.h"

#include "platform/ui/menu.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "qv_code/support/game_fixture.h"

namespace {

class WorldEnter : public Testing::GameTest {};

TEST_F(WorldEnter, ShowsOneWorldAndSharesItsTouches) {
  assets.write("ccb_data_opt/one_world.ccbi", R"(
    <layout class="CCBLayerWorldEnterPopupLoader">
      <menu member="menuWorldEnter">
        <repeat count="4"><button member="btnWorldEnter{i}" on="onEnterWorld" tag="{i}" size="200,200"/></repeat>
      </menu>
      <sprite member="sprLock"/>
    </layout>)");
  LaunchAsNewPlayer();
  auto* layer = qvUtilManager::MakeLayer<qvWorldEnter>("ccb_data/one_world.ccbi");
  ASSERT_NE(layer, nullptr);

  int touchesBeneath = 0;
  auto* beneath = Engine::TouchListener::create();
  // Counts the touch and returns true, which claims it for this listener.
  beneath->onTouchBegan = [&](Engine::Touch*, Engine::Event*) { return ++touchesBeneath > 0; };
  qvSceneBase::Current()->GetLayerBase()->addListener(beneath);
  qvSceneBase::Current()->GetLayerBase()->addChild(layer);
  Step();

  layer->SetWorldIndex(2);
  // One past the last index. The layer must survive it and still show a locked world with no
  // button to enter.
  layer->SetWorldIndex(kWorldCount);
  EXPECT_EQ(Engine::findButton(*layer, "onEnterWorld"), nullptr);
  EXPECT_TRUE(layer->findDescendant("sprLock")->isVisible());

  PlayerRecord().Worlds->Find(2)->IsOpen = true;
  layer->SetWorldIndex(2);
  host->tap(layer->GetBtnWorld()->getWorldBoundingBox().center());
  EXPECT_EQ(PlayerRecord().SelectWorldIndex, 2);
  // The button and the listener beneath both received the one tap, so the menu did not swallow it.
  EXPECT_EQ(touchesBeneath, 1);
}

}  // namespace
