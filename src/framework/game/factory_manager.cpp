#include "framework/game/factory_manager.h"

#include "framework/core/factory.h"
#include "framework/io/log.h"
#include "framework/io/xml_reader.h"

namespace BaseGameFeature {
namespace {

FactoryManager::BluePrint ReadBluePrint(IO::XmlReader& reader) {
  FactoryManager::BluePrint bluePrint{reader.GetString("type"), reader.GetString("cppclass"), {}};
  for (bool more = reader.SetToFirstChild("GameComponent"); more; more = reader.SetToNextChild("GameComponent")) {
    bluePrint.components.Append({reader.GetString("type"), reader.GetOptBool("m_bCreateRemote", false)});
  }
  return bluePrint;
}

}  // namespace

using Game::GameComponent;
using Game::GameObject;

PUMO_REGISTER(FactoryManager);

bool FactoryManager::ParseBluePrints(IO::XmlReader& reader) {
  if (reader.GetCurrentNodeName() != "BluePrints") {
    g_error("FactoryManager::ParseBluePrints(): not a valid blueprints file!");
    return false;
  }
  for (bool more = reader.SetToFirstChild("GameObject"); more; more = reader.SetToNextChild("GameObject")) {
    m_bluePrints.Append(ReadBluePrint(reader));
  }
  return true;
}

int FactoryManager::FindBluePrint(std::string_view type) const {
  for (int i = 0; i < m_bluePrints.Size(); ++i) {
    if (m_bluePrints[i].type == type) return i;
  }
  return Util::kInvalidIndex;
}

SmartPtr<GameObject> FactoryManager::CreateGameObjectByType(const Util::String& type) const {
  SmartPtr<GameObject> object = GameObject::Create();
  AddGameComponents(object, type, false);
  return object;
}

SmartPtr<GameObject> FactoryManager::CreateGameObjectByClassName(const Util::String& className) const {
  if (className == "GameObject") return GameObject::Create();
  g_error("Managers::FactoryManager::CreateGameObject(): unknown entity class name '%s'!", className.AsCharPtr());
  return nullptr;
}

SmartPtr<GameObject> FactoryManager::CreateGameObjectByGameObject(const SmartPtr<GameObject>&) const { return nullptr; }

SmartPtr<GameComponent> FactoryManager::CreateGameComponent(const Util::String& className) const {
  SmartPtr<GameComponent> component = Core::Factory::Instance()->CreateAs<GameComponent>(className);
  if (!component) g_error("FactoryManager::CreateGameComponent - %s\n", className.AsCharPtr());
  return component;
}

void FactoryManager::AddGameComponents(const SmartPtr<GameObject>& object, const Util::String& type,
                                       bool remoteOnly) const {
  const int index = FindBluePrint(type);
  if (index < 0) return;
  for (const GameComponentEntry& entry : m_bluePrints[index].components) {
    if (remoteOnly && !entry.createRemote) continue;
    if (const auto component = CreateGameComponent(entry.className)) object->AttachGameComponent(component);
  }
}

void FactoryManager::SetupProperies() {
  for (const BluePrint& bluePrint : m_bluePrints) {
    for (const GameComponentEntry& entry : bluePrint.components) {
      if (!Core::Factory::Instance()->ClassExists(entry.className)) continue;
      if (const auto component = CreateGameComponent(entry.className)) component->SetupDefaultProperty();
    }
  }
}

}  // namespace BaseGameFeature
