/*
 * Checks the order in which a scene's handlers, its layers and the scene itself hear a message,
 * how long its layer lives, what is loaded before it is entered, and how a cut scene without a
 * page ends. A probe scene and its layers write their ids into one shared list, so the order of
 * the list is the order of delivery. The probe is registered after the launch, and the tests then
 * enter it through the screen functions.
 */
#include <gmock/gmock.h>

#include "platform/engine/texture_cache.h"
#include "qv_code/qv_game/data/cut_scene_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

using testing::ElementsAre;

constexpr const char* kProbe = "Probe";
// Negative, so that these two cannot be taken for the layer ids 0 to 2 in the same list.
constexpr int kByTheScene = -1;
constexpr int kByAWatcher = -2;

/// Notes who hears a message, and consumes the `UpdateLayer` that names it.
class ProbeLayer : public qvCCBLayerBase {
 public:
  ProbeLayer(int id, std::vector<int>& hearers) : m_id(id), m_hearers(hearers) {}
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override {
    m_hearers.push_back(m_id);
    const auto* update = message->As<ActionGame::UpdateLayer>();
    return update && update->layerId == m_id;
  }

 private:
  int m_id;
  std::vector<int>& m_hearers;
};

class ProbeScene : public qvSceneBase {
 public:
  void OnEnter(const Util::String& from) override {
    // Asks before the layers are made, so that a picture they bring in cannot pass for one loaded
    // beforehand.
    for (const Util::String& picture : pictures) wereCached.push_back(Engine::TextureCache::instance().find(picture));
    qvSceneLayerBase& layer = EnterScreen(from);
    // Added out of order, so that hearing them as 0, 1, 2 can come from their ids and not from the
    // order of adding.
    for (const int id : {2, 0, 1}) layer.AddCCBLayer(id, Engine::create<ProbeLayer>(id, hearers));
    layer.CreateCCBLayer();
  }
  void HandleMessage(const SmartPtr<Messaging::Message>&) override { hearers.push_back(kByTheScene); }
  void GetSceneTexRes(Util::Array<Util::String>& textures) override { textures = pictures; }

  std::vector<int> hearers;
  Util::Array<Util::String> pictures;
  std::vector<bool> wereCached;
};

class Scenes : public Testing::WholeGameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LaunchToMainMenu());
    Application().AddScene(kProbe, probe);
  }
  void EnterProbe() {
    Screen::Visit(kProbe);
    ASSERT_TRUE(Reaches(kProbe));
  }

  // Held by the fixture, so that a test can still question the scene after it has been left.
  SmartPtr<ProbeScene> probe = new ProbeScene;
};

TEST_F(Scenes, OfferAMessageToTheirLayersByIdUntilOneConsumesIt) {
  EnterProbe();
  Screen::RefreshLayer(1);
  // The exchange empties the list, so that the next check sees the hearers of the next message
  // alone. Layer 2 is missing here because layer 1 consumed the update.
  EXPECT_THAT(std::exchange(probe->hearers, {}), ElementsAre(0, 1));

  ActionGame::ShowLayer show;
  show.show = true;
  show.layerId = CONST_LAYER_SHOP;
  probe->SendMessage(show);
  EXPECT_TRUE(Screen::GetLayer(CONST_LAYER_SHOP)->isVisible());
  // No probe consumes a `ShowLayer`, so it passes all three layers and ends at the scene, and the
  // shop is shown all the same.
  EXPECT_THAT(std::exchange(probe->hearers, {}), ElementsAre(0, 1, 2, kByTheScene));

  probe->GetLayerBase()->RemoveCCBLayer(1);
  host->pressKey(Engine::KeyCode::Back);
  EXPECT_THAT(probe->hearers, ElementsAre(0, 2, kByTheScene));
  EXPECT_EQ(Screen::GetLayer(1), nullptr);
  EXPECT_TRUE(log.contains("qvSceneLayerBase::GetCCBLayer - Invalid index 1"));
}

TEST_F(Scenes, ShowEveryMessageToTheirHandlersBeforeTheLayersMayConsumeIt) {
  struct Watcher : Messaging::Handler {
    explicit Watcher(std::vector<int>& hearers) : hearers(hearers) {}
    bool HandleMessage(const SmartPtr<Messaging::Message>&) override {
      hearers.push_back(kByAWatcher);
      return false;
    }
    std::vector<int>& hearers;
  };
  EnterProbe();
  probe->AttachHandler(new Watcher(probe->hearers));
  Screen::RefreshLayer(1);
  EXPECT_THAT(probe->hearers, ElementsAre(kByAWatcher, 0, 1));
}

TEST_F(Scenes, KeepOnlyTheLayerOfTheirLatestVisit) {
  EnterProbe();
  Screen::GoBack();
  // One frame changes the scene but does not finish the fade, which is what the second visit needs
  // to overlap with the first.
  host->step();
  EXPECT_EQ(Application().GetScene(), SceneName::kMain);
  EnterProbe();  // The first visit's layer is still fading out, and dies after the second is made.
  ASSERT_NE(probe->GetLayerBase(), nullptr);
  EXPECT_TRUE(probe->GetLayerBase()->isRunning());

  Screen::Visit(kProbe);
  // Visiting the scene that is already current adds no step to the way back: a single return leads
  // to the main menu.
  Screen::GoBack();
  ASSERT_TRUE(Reaches(SceneName::kMain));
  EXPECT_EQ(probe->GetLayerBase(), nullptr);
}

TEST_F(Scenes, FindTheirPicturesLoadedAfterTheLoadingScreenEvenIfOneIsMissing) {
  probe->pictures = {"cutscene/lair.png", "ui_common/panel.png", "no/such.png"};
  Screen::LoadAndChangeTo(kProbe);
  ASSERT_TRUE(Reaches(kProbe));
  EXPECT_THAT(probe->wereCached, ElementsAre(true, true, false));
  // There are three pictures, so the missing one counts towards the end of loading too and cannot
  // hold it up.
  EXPECT_TRUE(log.contains("Loading Complete index 3"));

  Screen::ChangeTo(SceneName::kMain);
  // Asks for the scene that the line above is leaving. The request is logged and dropped, and the
  // change to the main menu goes on.
  Application().ChangeStateWithLoading(kProbe, 0, true);
  EXPECT_TRUE(log.contains("same state change"));
  EXPECT_TRUE(Reaches(SceneName::kMain));
}

TEST_F(Scenes, OfTheStoryGoOnWhenTheyHaveNoPageToShow) {
  DesignTable<qvDataCutSceneList>().Find(0)->FileName = "ccb_data/common_loading.ccbi";
  // No page asked for, a page whose file is now the loading layout, and a key meant to have no
  // row.
  for (const int firstPage : {kNoKey, 0, 999}) {
    Screen::PlayCutScene(firstPage, SceneName::kMain);
    ASSERT_TRUE(Reaches(SceneName::kCut));
    ASSERT_TRUE(Reaches(SceneName::kMain)) << firstPage;
    EXPECT_EQ(GameInfo().CutSceneId, kNoKey);
  }
  // A page that could not be shown must not be noted as seen.
  EXPECT_TRUE(UserConfig().CheckedCutSceneIndex.IsEmpty());
}

}  // namespace
