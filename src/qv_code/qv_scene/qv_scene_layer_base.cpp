/*
 * Keeps the layers of one visit in a table sorted by id and passes messages, updates and exit
 * notices on to them in that order. Each entry holds its own reference to its layer. The
 * broadcasts run through AnyLayer, which stops when a layer answers true; ForEachLayer wraps it so
 * that it goes through to the end. Touches skip the table and go to the input manager, and a
 * released Back key goes to the current scene as a message.
 */
#include "qv_code/qv_scene/qv_scene_layer_base.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "action/messages/menu_messages.h"
#include "action/messages/system_messages.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/managers/qv_input_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/shop/qv_ccb_layer_shop_popup.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace {

struct CommonLayer {
  int id;
  const LayoutFile* file;
  int z;
};

constexpr CommonLayer kCommonLayers[] = {
    {CONST_LAYER_COMMON_POPUP, &kCommonPopupLayout, kTopmostLayerZ},
    {CONST_LAYER_SHOP, &kShopLayout, kLayerZ},
    {CONST_LAYER_POPUP_ITEM, &kRewardPopupLayout, kLayerZ},
    {CONST_LAYER_CONNECTING, &kConnectingLayout, kTopmostLayerZ},
};

// Of several touches in one event only the first counts, and an empty event is dropped.
void PassOnFirstTouch(const Engine::Touches& touches, ENUM_INPUT_TOUCH_TYPE phase) {
  if (touches.empty()) return;
  const Engine::Vec2 at = touches.front()->getLocation();
  Inputs().ProcessInput(InputId::FreeTouch, phase, {at.x, at.y, 0});
}

}  // namespace

qvSceneLayerBase::~qvSceneLayerBase() {
  if (m_ownerScene) m_ownerScene->DisownLayer();
  // The pictures cannot be freed here, as the table still holds the layers that use them while
  // this body runs; the flag leaves it to the next scene update.
  qvSceneBase::ms_bReleaseRes = true;
}

void qvSceneLayerBase::CreateCCBLayer() {
  for (const CommonLayer& common : kCommonLayers) {
    if (qvCCBLayerBase* layer = AddLayerFromFile(common.id, *common.file, common.z)) layer->setVisible(false);
  }
}

void qvSceneLayerBase::AddOwnLayers() {
  if (!m_ownerScene) return g_error("qvSceneLayerBase::AddOwnLayers - the layer has no scene\n");
  int id = 0;
  for (const LayoutFile* file : m_ownerScene->GetLayouts()) {
    if (qvCCBLayerBase* layer = qvUtilManager::MakeCCBLayer(this, file->Path())) {
      layer->InitLayer();
      AddCCBLayer(id, layer);
    }
    // The id moves on even when a file fails. If the second of three cannot be read, the others
    // still get 0 and 2, the ids by which the screen looks them up.
    ++id;
  }
}

qvCCBLayerBase* qvSceneLayerBase::AddLayerFromFile(int id, const LayoutFile& file, int z) {
  qvCCBLayerBase* layer = qvUtilManager::MakeCCBLayer(this, file.Path());
  if (layer) AddCCBLayer(id, layer, z);
  return layer;
}

void qvSceneLayerBase::AddCCBLayer(int id, qvCCBLayerBase* layer, int z) {
  if (FindCCBLayer(id)) g_error("qvSceneLayerBase::AddCCBLayer - Already include index %d\n", id);
  // A layer under a taken id is reported yet still added: upper_bound puts it after the first one,
  // and the lower_bound in FindEntry goes on finding the first.
  m_layers.insert(std::ranges::upper_bound(m_layers, id, {}, &Entry::id), {id, layer});
  if (!layer->getParent()) addChild(layer, z == kDefaultZ ? kLayerZ : z);
}

std::vector<qvSceneLayerBase::Entry>::const_iterator qvSceneLayerBase::FindEntry(int id) const {
  const auto entry = std::ranges::lower_bound(m_layers, id, {}, &Entry::id);
  return entry != m_layers.end() && entry->id == id ? entry : m_layers.end();
}

qvCCBLayerBase* qvSceneLayerBase::FindCCBLayer(int id) const {
  const auto entry = FindEntry(id);
  return entry == m_layers.end() ? nullptr : entry->layer.get();
}

qvCCBLayerBase* qvSceneLayerBase::GetCCBLayer(int id) const {
  qvCCBLayerBase* layer = FindCCBLayer(id);
  if (!layer) g_error("qvSceneLayerBase::GetCCBLayer - Invalid index %d\n", id);
  return layer;
}

void qvSceneLayerBase::RemoveCCBLayer(int id) {
  const auto entry = FindEntry(id);
  if (entry == m_layers.end()) return g_error("qvSceneLayerBase::RemoveCCBLayer - Invalid index %d\n", id);
  // The erase drops the table's reference and ends the iterator, so this copy keeps the layer
  // alive for removeFromParent.
  const Engine::RefPtr<qvCCBLayerBase> layer = entry->layer;
  m_layers.erase(entry);
  layer->removeFromParent();
}

void qvSceneLayerBase::RemoveAllCCBLayer() {
  // The table is emptied before the first layer is removed, so a lookup during the removals finds
  // nothing; the old entries live on until the loop ends.
  for (const Entry& entry : std::exchange(m_layers, {})) entry.layer->removeFromParent();
}

void qvSceneLayerBase::SetLayerVisible(int id, bool visible) {
  if (qvCCBLayerBase* layer = GetCCBLayer(id)) layer->setVisible(visible);
}

void qvSceneLayerBase::OpenLayer(int id) {
  if (qvCCBLayerBase* layer = GetCCBLayer(id)) layer->ShowAndPlay();
}

template <class Function>
bool qvSceneLayerBase::AnyLayer(Function function) {
  // By index, since a layer may add and remove others meanwhile. An inert layer hears nothing.
  for (size_t i = 0; i < m_layers.size(); ++i) {
    qvCCBLayerBase& layer = *m_layers[i].layer.get();
    if (!layer.isInert() && function(layer)) return true;
  }
  return false;
}

template <class Function>
void qvSceneLayerBase::ForEachLayer(Function function) {
  // std::invoke lets callers pass a lambda or, as EndLayers does, a pointer to a member function.
  AnyLayer([&](qvCCBLayerBase& layer) {
    std::invoke(function, layer);
    return false;
  });
}

bool qvSceneLayerBase::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (const auto* request = message->As<ActionGame::ShowLayer>()) {
    // Unlike SetLayerVisible, this stays silent when the screen has no such layer, and the request
    // still goes on to the layers' own handlers.
    if (qvCCBLayerBase* layer = FindCCBLayer(request->layerId)) layer->setVisible(request->show);
  }
  return SendMessageForLayer(message);
}

bool qvSceneLayerBase::SendMessageForLayer(const SmartPtr<Messaging::Message>& message) {
  return AnyLayer([&](qvCCBLayerBase& layer) { return layer.HandleMessage(message); });
}

void qvSceneLayerBase::UpdateLayers(float dt) {
  ForEachLayer([dt](qvCCBLayerBase& layer) { layer.UpdateLayer(dt); });
}

void qvSceneLayerBase::EndLayers() { ForEachLayer(&qvCCBLayerBase::EndLayer); }
void qvSceneLayerBase::OnSceneEnter() { ForEachLayer(&qvCCBLayerBase::OnSceneEnter); }
void qvSceneLayerBase::OnSceneExit() { ForEachLayer(&qvCCBLayerBase::OnSceneExit); }

void qvSceneLayerBase::onKeyReleased(Engine::KeyCode key, Engine::Event*) {
  if (key != Engine::KeyCode::Back) return;
  ActionGame::NotifyKey notice;
  notice.keyCode = key;
  qvUtilManager::SendSceneMessage(notice);
}

void qvSceneLayerBase::onTouchesBegan(const Engine::Touches& touches, Engine::Event*) {
  PassOnFirstTouch(touches, ENUM_INPUT_TOUCH_TYPE::Began);
}

void qvSceneLayerBase::onTouchesMoved(const Engine::Touches& touches, Engine::Event*) {
  PassOnFirstTouch(touches, ENUM_INPUT_TOUCH_TYPE::Moved);
}

void qvSceneLayerBase::onTouchesEnded(const Engine::Touches& touches, Engine::Event*) {
  PassOnFirstTouch(touches, ENUM_INPUT_TOUCH_TYPE::Ended);
}
