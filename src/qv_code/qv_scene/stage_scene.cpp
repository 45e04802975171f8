/*
 * Opens and closes a stage for the screens that play one, and feeds the keyboard to the input
 * manager as the beginning and end of touches. Opening loads the stage before it creates layers
 * and starts the game server. Closing detaches the input listeners first, then clears the map and
 * the objects, and stops the server last.
 */
#include "qv_code/qv_scene/stage_scene.h"

#include "framework/game/game_object_manager.h"
#include "framework/game/game_server.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_input_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_time_server.h"
#include "qv_code/qv_layer/ingame/key_bindings.h"
#include "qv_code/qv_layer/ingame/stage_hero.h"

using Engine::KeyCode;

namespace {

constexpr float kInspectionRate = 0.1f;
constexpr float kForEver = 0;

// Digit1 gives 0 and Digit3 gives 2. Keys before Digit1 give a negative number, so callers must
// rule them out before using it as an index.
constexpr int PlaceAfterDigit1(KeyCode key) { return static_cast<int>(key) - static_cast<int>(KeyCode::Digit1); }

}  // namespace

void StageSceneLayer::onKeyPressed(KeyCode key, Engine::Event*) {
  if (const std::optional<InputId> input = InputOfKey(key)) {
    Inputs().ProcessInput(*input, ENUM_INPUT_TOUCH_TYPE::Began);
  } else if (key >= KeyCode::Digit1 && PlaceAfterDigit1(key) < std::ssize(kTestSpells)) {
    CastOnHero(kTestSpells[PlaceAfterDigit1(key)]);
  } else if (key == KeyCode::F1) {
    GameClock().SetDeltaRate(kInspectionRate, kForEver);
  } else if (key == KeyCode::F2) {
    GameClock().SetDeltaRate(1, kForEver);
  }
}

void StageSceneLayer::onKeyReleased(KeyCode key, Engine::Event*) {
  std::optional<InputId> input = InputOfKey(key);
  // A digit's release is sent as an input counted from InputId::Digit1, so Digit4 becomes that
  // value plus 3.
  if (key >= KeyCode::Digit1 && key <= KeyCode::Digit9)
    input = static_cast<InputId>(static_cast<int>(InputId::Digit1) + PlaceAfterDigit1(key));
  if (input) Inputs().ProcessInput(*input, ENUM_INPUT_TOUCH_TYPE::Ended);
}

void StageSceneLayer::AddStageLayers() {
  AddOwnLayers();
  const qvSceneBase* scene = GetOwnerScene();
  // A layout's index is also its layer's id. Without an owner scene nothing is raised.
  for (int id = 0; scene && id < static_cast<int>(scene->GetLayouts().size()); ++id) {
    if (qvCCBLayerBase* layer = FindCCBLayer(id)) layer->setLocalZOrder(kLayerZ + 1);
  }
}

void StageSceneLayer::AddKeyListener() {
  Engine::KeyListener* listener = Engine::KeyListener::create();
  // Both callbacks hold a plain pointer to this layer, so the listener must not outlive it.
  listener->onKeyPressed = [this](KeyCode key, Engine::Event* event) { onKeyPressed(key, event); };
  listener->onKeyReleased = [this](KeyCode key, Engine::Event* event) { onKeyReleased(key, event); };
  addListener(listener);
}

bool StageScene::OpenStage() {
  if (!Levels().LoadStage()) return false;
  GetLayerBase()->CreateCCBLayer();
  StageResult().Reset();
  Game::GameServer::Instance()->Start();
  return true;
}

void StageScene::CloseStage() {
  Inputs().RemoveAllListener();
  if (ActionMap* map = Levels().GetMap()) map->ClearMap();
  BaseGameFeature::GameObjectManager::Instance()->Cleanup();
  Game::GameServer::Instance()->Stop();
}
