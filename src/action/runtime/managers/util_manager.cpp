/*
 * Makes the simple objects of a stage: effects, obstacles and items all come out of one spawning
 * function, and each maker then adds only what is special to its kind. The helpers at the end look
 * up objects by id to compare their places, and hand messages to the current scene.
 */
#include "action/runtime/managers/util_manager.h"

#include "action/data/action_util.h"
#include "action/data/blueprint_type.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_effect.h"
#include "action/runtime/world/action_world.h"
#include "action/runtime/world/draw_order.h"
#include "framework/app/game_application.h"
#include "framework/game/factory_manager.h"
#include "framework/game/game_object_manager.h"

namespace {

/// The name is that of both the blueprint and the sprite definition.
struct Family {
  // Held by reference, so the code name has to outlive the family.
  const Engine::CodeName& type;
  ObjectKind kind;
};

const Family kEffects{BlueprintType::kEffect, ObjectKind::Effect};
const Family kObstacles{BlueprintType::kObstacle, ObjectKind::Obstacle};
const Family kItems{BlueprintType::kItem, ObjectKind::Item};

// Kind, team and position are set before the object is attached, so the manager never takes one
// without them. The sprite data is sent before the animation, whose name has to be found in that
// data.
Game::GameObject* Spawn(const Family& family, const Math::float3& position, Team team, const Util::String& animName) {
  const auto object = BaseGameFeature::FactoryManager::Instance()->CreateGameObjectByType(family.type.Name());
  object->SetKind(family.kind);
  object->SetTeam(team);
  object->GetState().position = position;
  BaseGameFeature::GameObjectManager::Instance()->AttachGameObject(object);
  ActionUtil::SendMsgSetAnimData(object, SpriteDataType::Object, family.type.Name());
  ActionUtil::SendMsgPlayAnim(object, animName);
  return object;
}

}  // namespace

PUMO_REGISTER(UtilManager);

Game::GameObject* UtilManager::CreateEffect(const Math::float3& pos, const Util::String& animName, Team team,
                                            float lifeTime) {
  Game::GameObject* object = Spawn(kEffects, pos, team, animName);
  // An object without the component just keeps no life time. The default of -1 is passed on as it
  // is.
  if (CmpEffect* effect = object->FindGameComponent<CmpEffect>()) effect->SetLifeTime(lifeTime);
  return object;
}

Game::GameObject* UtilManager::CreateObstacle(const Math::float3& pos, const Util::String& animName) {
  return Spawn(kObstacles, pos, Team::Neutral, animName);
}

Game::GameObject* UtilManager::CreateItem(const Math::float3& pos, const Util::String& animName, ItemType item) {
  Game::GameObject* object = Spawn(kItems, pos, Team::None, animName);
  object->GetState().drawOrder = DrawOrder::kItem;
  ActionGame::SetItem message;
  message.itemType = item;
  object->SendMsg(message);
  return object;
}

// With x at 100 and 40 the difference is -60, which gives true. False can mean either that the
// second stands to the right or that one of the two is gone.
bool UtilManager::DecideFlipX(int fromId, int toId) {
  const Game::GameObject* from = ActionWorld::FindObject(fromId);
  const Game::GameObject* to = ActionWorld::FindObject(toId);
  return from && to && DecideFlipX(from->GetState().position, to->GetState().position);
}

void UtilManager::SendSceneMessage(const SmartPtr<Messaging::Message>& message) {
  const App::GameApplication* application = App::GameApplication::Instance();
  // The application is checked too, so a message sent without one is dropped in the same way.
  Game::SceneBase* scene = application ? application->GetCurrentSceneClass() : nullptr;
  if (scene) scene->SendMessage(message);
}
