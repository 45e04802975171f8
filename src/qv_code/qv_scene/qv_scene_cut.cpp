/*
 * Shows story pages one after another on white and then leaves for the next scene. Entry only
 * builds the layer; the first page is asked for once the fade has finished. ChangeState just notes
 * a request, and Update carries it out by leaving the old state and entering the new one. Turning
 * a page therefore goes from Page to Page: the exit removes the page on show, and the entry shows
 * m_nextPage.
 */
#include "qv_code/qv_scene/qv_scene_cut.h"

#include <utility>

#include "framework/io/log.h"
#include "platform/engine/scene.h"
#include "qv_code/qv_game/data/cut_scene_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_layer/common/qv_cutscene.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

constexpr int kPageLayer = 0;
constexpr int kPaperZ = -1;
constexpr Engine::Transition kFadeThroughWhite = Engine::Transition::fade(0.75f, Engine::kWhite);

void LeaveStory() {
  // The login finds the way for any player, should nobody have named one.
  const Util::String next = std::exchange(GameInfo().NextSceneName, {});
  Screen::ChangeTo(next.IsEmpty() ? SceneName::kLogin : next);
}

}  // namespace

PUMO_REGISTER(qvSceneCut);

void qvSceneCut::OnEnter(const Util::String& from) {
  qvSceneLayerCut& layer = EnterScreen<qvSceneLayerCut>(from, kFadeThroughWhite);
  layer.setTouchEnabled(true);
  m_state = m_requestedState = State::None;
  auto* scene = dynamic_cast<Engine::Scene*>(layer.getParent());
  if (!scene) return g_error("qvSceneCut::OnEnter - the scene layer is on no engine scene\n");
  scene->addChild(Engine::LayerColor::create(Engine::kWhite), kPaperZ);
  scene->setTransitionFinishedCallback([this] { onEnterTransitionDidFinish(); });
}

void qvSceneCut::onEnterTransitionDidFinish() {
  // The state is entered only in Update, which by then finds m_nextPage set, so the order of these
  // two lines does not matter.
  ChangeState(State::Page);
  m_nextPage = GameInfo().CutSceneId;
  g_printf("%s : cutscene index %d\n", "onEnterTransitionDidFinish", m_nextPage);
  PlayMusic(Music::kCutScene.Name());
}

void qvSceneCut::Update(float dt) {
  Super::Update(dt);
  if (m_requestedState != State::None) {
    OnExitState(m_state);
    m_state = std::exchange(m_requestedState, State::None);
    OnEnterState(m_state);
  }
  OnUpdateState(dt);
}

void qvSceneCut::OnExit(const Util::String& to) {
  OnExitState(m_state);
  GameInfo().CutSceneId = kNoKey;
  Super::OnExit(to);
}

void qvSceneCut::OnEnterState(State state) {
  if (state == State::Page && (m_nextPage == kNoKey || !ShowPage(m_nextPage))) LeaveStory();
}

void qvSceneCut::OnUpdateState(float) {
  const qvCutscene* page = GetPage();
  if (!page || !page->IsTurned()) return;
  // For a chain of 5 and then 6, showing 5 sets m_nextPage to 6, so its turn asks for Page again;
  // showing 6 sets it to kNoKey, so its turn leaves.
  m_nextPage == kNoKey ? LeaveStory() : ChangeState(State::Page);
}

void qvSceneCut::OnExitState(State state) {
  // The state can be Page with nothing on show, after a page has failed, and RemoveCCBLayer would
  // then report a missing id.
  if (state == State::Page && GetPage()) GetLayerBase()->RemoveCCBLayer(kPageLayer);
}

bool qvSceneCut::ShowPage(int key) {
  const qvDataCutScene* row = DesignTable<qvDataCutSceneList>().Find(key);
  qvCutscene* page = row ? qvUtilManager::MakeLayer<qvCutscene>(row->FileName, GetLayerBase()) : nullptr;
  if (!page) {
    g_error("qvSceneCut - there is no page for the cut scene %d", key);
    return false;
  }
  // The key is recorded and saved as soon as its page is made, whether or not the player reads to
  // the end.
  UserConfig().CheckedCutSceneIndex.Append(key);
  UserConfig().SaveUserConfig();
  GetLayerBase()->AddCCBLayer(kPageLayer, page);
  m_nextPage = row->NextCutScene;
  return true;
}

qvCutscene* qvSceneCut::GetPage() const {
  return GetLayerBase() ? dynamic_cast<qvCutscene*>(GetLayerBase()->FindCCBLayer(kPageLayer)) : nullptr;
}
