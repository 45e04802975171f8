/*
 * Entering the screen builds its layer, asks the next scene for its picture names and requests
 * each one from the texture cache. Arrivals are counted on the layer, whether they were cached or
 * come in later, and the one that reaches the total sets a flag on the scene. The next Update
 * takes that flag and changes the screen, so the next scene has to be named before this one is
 * entered.
 */
#include "qv_code/qv_scene/qv_scene_loading.h"

#include <utility>

#include "framework/app/game_application.h"
#include "framework/io/log.h"
#include "platform/engine/texture_cache.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {
/// Under an id of its own, in front of everything.
const LayoutFile kLayout{"ccb_data/common_loading.ccbi"};
constexpr const LayoutFile* kLayouts[] = {&kLayout};
}  // namespace

PUMO_REGISTER(qvSceneLoading);

// The callbacks hold a reference to this layer, so those still waiting have to go before it does.
qvSceneLayerLoading::~qvSceneLayerLoading() { Engine::TextureCache::instance().cancelAsync(this); }

void qvSceneLayerLoading::CreateCCBLayer() { AddLayerFromFile(CONST_LAYER_LOADING, kLayout, kTopmostLayerZ); }

void qvSceneLayerLoading::onEnter() {
  qvSceneLayerBase::onEnter();
  qvSceneBase::ReleaseUnusedPictures();
}

void qvSceneLayerLoading::StartLoading(size_t total) {
  m_loaded.clear();
  m_total = total;
}

void qvSceneLayerLoading::OnLoadedTex(Engine::Texture* texture) {
  m_loaded.emplace_back(texture);
  g_printf("Loading Complete index %d", static_cast<int>(m_loaded.size()));
  auto* scene = dynamic_cast<qvSceneLoading*>(GetOwnerScene());
  if (scene && IsEndLoading()) scene->LoadingComplete();
}

qvSceneLoading::qvSceneLoading() : Super(kLayouts) {}

void qvSceneLoading::OnEnter(const Util::String& from) {
  qvSceneLayerLoading& layer = EnterScreen<qvSceneLayerLoading>(from, Engine::Transition());
  layer.CreateCCBLayer();
  // Reset first, because an empty list completes within the next call.
  m_isComplete = false;
  LoadingNextSceneResource(layer);
}

void qvSceneLoading::LoadingNextSceneResource(qvSceneLayerLoading& layer) {
  Util::Array<Util::String> pictures;
  if (auto* next = dynamic_cast<qvSceneBase*>(App::GameApplication::Instance()->GetSceneClass(m_nextScene))) {
    next->GetSceneTexRes(pictures);
  } else {
    g_error("qvSceneLoading - no scene is named %s", m_nextScene.AsCharPtr());
  }
  if (pictures.IsEmpty()) return LoadingComplete();

  // A cached picture is counted at once inside the loop, so the total must stand first: with three
  // cached pictures, the third count already completes.
  layer.StartLoading(pictures.Size());
  Engine::TextureCache& cache = Engine::TextureCache::instance();
  const auto count = [&layer](Engine::Texture* texture) { layer.OnLoadedTex(texture); };
  for (const Util::String& picture : pictures) {
    if (Engine::Texture* cached = cache.find(picture)) {
      count(cached);
    } else {
      cache.loadAsync(picture, count, &layer);
    }
  }
}

void qvSceneLoading::Update(float dt) {
  Super::Update(dt);
  // Reading the flag also clears it, so one completion asks for one change.
  if (std::exchange(m_isComplete, false)) Screen::ChangeTo(m_nextScene);
}
