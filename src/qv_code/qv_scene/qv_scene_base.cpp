/*
 * Ties a long-lived scene to the layer that shows its current visit. Present puts a new layer on a
 * fresh engine scene and links scene and layer by plain pointers in both directions. DisownLayer
 * clears both pointers together; it runs on a new entry, when the scene is destroyed and when the
 * layer is, so neither keeps pointing at the other after its end. Updates, messages and popups
 * reach the layers through that link.
 */
#include "qv_code/qv_scene/qv_scene_base.h"

#include <utility>

#include "framework/app/game_application.h"
#include "framework/game/game_object_manager.h"
#include "framework/io/uri.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite_frame.h"
#include "platform/engine/texture_cache.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"

PUMO_REGISTER(qvSceneBase);

qvSceneBase::~qvSceneBase() { DisownLayer(); }

qvSceneBase* qvSceneBase::Current() {
  const App::GameApplication* application = App::GameApplication::Instance();
  return application ? dynamic_cast<qvSceneBase*>(application->GetCurrentSceneClass()) : nullptr;
}

void qvSceneBase::Present(const Util::String& from, qvSceneLayerBase& layer, Engine::Transition transition) {
  Game::SceneBase::OnEnter(from);
  // The old layer may outlive this call, and its destructor disowns through its owner pointer.
  // Were the old link still there, that would clear m_layer after it already points at the new
  // layer.
  DisownLayer();
  m_layer = &layer;
  layer.m_ownerScene = this;

  Engine::Scene* scene = Engine::Scene::create();
  scene->addChild(&layer);
  Engine::Director::instance().replaceScene(scene, transition);
}

void qvSceneBase::DisownLayer() {
  if (m_layer) std::exchange(m_layer, nullptr)->m_ownerScene = nullptr;
}

void qvSceneBase::PlayMusic(const char* music) { Sounds().PlayBGM(IO::URI(music)); }

void qvSceneBase::ReleaseUnusedPictures() {
  // Frames go first, since a cached frame holds on to its texture.
  Engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
  Engine::TextureCache::instance().removeUnusedTextures();
}

void qvSceneBase::OnExit(const Util::String& to) {
  if (m_layer) m_layer->OnSceneExit();
  Super::OnExit(to);
}

void qvSceneBase::Update(float dt) {
  Super::Update(dt);
  // The flag is shared by all scenes: however many layers have gone since the last update, one
  // sweep serves them.
  if (std::exchange(ms_bReleaseRes, false)) ReleaseUnusedPictures();
  if (m_layer) m_layer->UpdateLayers(dt);
}

void qvSceneBase::SendMessage(const SmartPtr<Messaging::Message>& message) {
  Send(message);
  if (!m_layer || !m_layer->HandleMessage(message)) HandleMessage(message);
}

void qvSceneBase::SendObjectMessage(const SmartPtr<Messaging::Message>& message, Team team) {
  BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject([&](Game::GameObject& object) {
    if (team == Team::None || object.GetTeam() == team) object.SendMsg(message);
  });
}

qvCommonPopup* qvSceneBase::FindCommonPopup() const {
  return m_layer ? dynamic_cast<qvCommonPopup*>(m_layer->FindCCBLayer(CONST_LAYER_COMMON_POPUP)) : nullptr;
}

void qvSceneBase::ShowPopup(Popup id, const Util::Array<Util::String>* arguments) {
  ShowPopupWithCallBack(id, nullptr, arguments);
}

void qvSceneBase::ShowPopupWithCallBack(Popup id, const std::function<void(Engine::Ref*)>& onYes,
                                        const Util::Array<Util::String>* arguments) {
  // Without the popup layer the request is dropped, and onYes is not called.
  if (qvCommonPopup* popup = FindCommonPopup()) popup->SetPopupWithCallBack(id, onYes, arguments);
}

void qvSceneBase::ShowConnecting(bool show) {
  qvCCBLayerBase* indicator = m_layer ? m_layer->FindCCBLayer(CONST_LAYER_CONNECTING) : nullptr;
  if (indicator) show ? indicator->ShowAndPlay() : indicator->setVisible(false);
}
