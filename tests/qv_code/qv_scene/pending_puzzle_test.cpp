/*
 * Checks that a puzzle piece pending on the player record pops up in the next menu entered,
 * whichever of the three it is, and is not shown a second time. The rounds share one account and
 * go by way of the skill scene, where the popup stays hidden.
 */
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

class PendingPuzzle : public Testing::WholeGameTest {
 protected:
  void GoTo(const Util::String& scene) {
    Screen::ChangeTo(scene);
    ASSERT_TRUE(Reaches(scene));
  }
  static bool IsShown(int piece) {
    const auto& picture = dynamic_cast<Engine::Sprite&>(*RewardPopup().findDescendant("sprPuzzleIcon"));
    const Util::String file = Util::String::StaticFormat("ui_main/main_pumo_img_%02d.png", piece);
    // Compares textures by identity, so the cache has to give the same texture for the same file;
    // piece 2 is main_pumo_img_02.png.
    return picture.isVisibleWithAncestors() && picture.getTexture() == Engine::TextureCache::instance().load(file);
  }
  static qvCCBLayerBase& RewardPopup() { return *Screen::GetLayer(CONST_LAYER_POPUP_ITEM); }
};

TEST_F(PendingPuzzle, IsShownAndGrantedOnceByTheFirstMenuThatIsEntered) {
  LaunchToMainMenu();
  int piece = 0;
  for (const char* menu : {SceneName::kWorld, SceneName::kSelect, SceneName::kMain}) {
    SCOPED_TRACE(menu);
    // The pieces are 1, 2 and 3 for the world, select and main menus, the list expected at the
    // end.
    PlayerRecord().RewardPuzzleIndex = ++piece;
    GoTo(SceneName::kSkill);
    EXPECT_FALSE(RewardPopup().isVisible());

    GoTo(menu);
    host->stepSeconds(1);
    EXPECT_TRUE(IsShown(piece));
    Tap("onOk");
    EXPECT_FALSE(RewardPopup().isVisible());
  }
  GoTo(SceneName::kWorld);
  EXPECT_FALSE(RewardPopup().isVisible());
  ASSERT_TRUE(Account().LoadAllData());
  EXPECT_EQ(PlayerRecord().Puzzles, (Util::Array<int>{1, 2, 3}));
}

}  // namespace
