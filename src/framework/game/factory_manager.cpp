#include "framework/game/factory_manager.h"

#include "framework/core/factory.h"
#include "framework/io/log.h"
#include "framework/io/xml_reader.h"

#include <tinyxml2.h>

#include <map>
#include <optional>
#include <string>

namespace BaseGameFeature {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

// What a blueprint file holds. A blueprint's type and a component's class are names that the game keys on, so each
// is given once.
const Engine::Declared BluePrintFile::kRoot{kFileKind, "BluePrints", "",
                                            Engine::Form("<GameObject> elements", IsBlank)};
const Engine::Declared BluePrintFile::kObject{kFileKind, "GameObject", "",
                                              Engine::Form("<GameComponent> elements", IsBlank)};
const Engine::Declared BluePrintFile::kType{kFileKind, "GameObject", "type",
                                            Engine::Name("a type of object that the game makes, once in the file")};
const Engine::Declared BluePrintFile::kCppClass{kFileKind, "GameObject", "cppclass", Engine::Word("GameObject")};
const Engine::Declared BluePrintFile::kComponent{kFileKind, "GameComponent", "",
                                                 Engine::Form("nothing but its attributes", IsBlank)};
const Engine::Declared BluePrintFile::kComponentClass{
    kFileKind, "GameComponent", "type", Engine::Name("a registered component class, once in its blueprint")};
const Engine::Declared BluePrintFile::kCreateRemote{kFileKind, "GameComponent", "m_bCreateRemote", Engine::Flag()};

namespace {

/// Objects to each attribute of the current element that no declaration takes, and to words in it where its own
/// declaration holds none.
void RefuseUndeclared(IO::XmlReader& reader) {
  const Util::String element = reader.GetCurrentNodeName();
  const Engine::Declared* itself = Engine::Declared::Find(BluePrintFile::kFileKind, element.View());
  if (const Util::String words = reader.GetContent(); itself && reader.HasContent()) {
    if (const std::optional<std::string> problem = itself->ProblemWith(words.View()))
      reader.Reject("the text in it %s", problem->c_str());
  }
  for (const Util::String& attribute : reader.GetAttrs()) {
    if (Engine::Declared::Find(BluePrintFile::kFileKind, element.View(), attribute.View())) continue;
    reader.RejectAttribute(attribute.AsCharPtr(), "has no attribute \"%s\"", attribute.AsCharPtr());
  }
}

/// An attribute that must be there, held to its rule.
Util::String Take(IO::XmlReader& reader, const Engine::Declared& declared) {
  const Util::String text = reader.GetString(declared.attribute);
  if (const std::optional<std::string> complaint = declared.Complaint(text.View());
      complaint && reader.HasAttr(declared.attribute)) {
    reader.RejectAttribute(declared.attribute, "%s", complaint->c_str());
  }
  return text;
}

int LineOfCurrent(const IO::XmlReader& reader) {
  const tinyxml2::XMLElement* element = reader.FindNode(".");
  return element ? element->GetLineNum() : 0;
}

/// Objects to a name given before, at the line that gives it again.
void RefuseRepeat(IO::XmlReader& reader, std::map<std::string, int>& given, const Util::String& name,
                  const char* what) {
  const auto [first, isNew] = given.emplace(name.Str(), LineOfCurrent(reader));
  if (!isNew) reader.Reject("the %s \"%s\" is given at line %d already", what, name.AsCharPtr(), first->second);
}

FactoryManager::BluePrint ReadBluePrint(IO::XmlReader& reader) {
  RefuseUndeclared(reader);
  FactoryManager::BluePrint bluePrint{Take(reader, BluePrintFile::kType), Take(reader, BluePrintFile::kCppClass), {}};
  std::map<std::string, int> classes;
  for (bool more = reader.SetToFirstChild(); more; more = reader.SetToNextChild()) {
    if (reader.GetCurrentNodeName() != BluePrintFile::kComponent.element) {
      reader.Reject("a blueprint holds only <%s>", BluePrintFile::kComponent.element);
      continue;
    }
    RefuseUndeclared(reader);
    const Util::String className = Take(reader, BluePrintFile::kComponentClass);
    RefuseRepeat(reader, classes, className, "component");
    const bool createRemote = reader.HasAttr(BluePrintFile::kCreateRemote.attribute) &&
                              IO::FromText<bool>(Take(reader, BluePrintFile::kCreateRemote));
    bluePrint.components.Append({className, createRemote});
  }
  return bluePrint;
}

}  // namespace

using Game::GameComponent;
using Game::GameObject;

PUMO_REGISTER(FactoryManager);

bool FactoryManager::ParseBluePrints(IO::XmlReader& reader) {
  if (reader.GetCurrentNodeName() != BluePrintFile::kRoot.element) {
    g_error("FactoryManager::ParseBluePrints(): not a valid blueprints file!");
    return false;
  }
  RefuseUndeclared(reader);
  std::map<std::string, int> types;
  for (bool more = reader.SetToFirstChild(); more; more = reader.SetToNextChild()) {
    if (reader.GetCurrentNodeName() != BluePrintFile::kObject.element) {
      reader.Reject("the blueprints file holds only <%s>", BluePrintFile::kObject.element);
      continue;
    }
    const int at = m_bluePrints.Size();
    m_bluePrints.Append(ReadBluePrint(reader));
    RefuseRepeat(reader, types, m_bluePrints[at].type, "type");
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
