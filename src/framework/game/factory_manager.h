#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/game_object.h"
#include "framework/game/manager.h"
#include "framework/util/array.h"
#include "framework/util/string.h"
#include "platform/engine/declared.h"

namespace IO {
class XmlReader;
}

namespace BaseGameFeature {

/// What a blueprint file may hold: the reader takes each value through these, and refuses what none declares.
struct BluePrintFile {
  static constexpr const char* kFileKind = "blueprints";
  static const Engine::Declared kRoot;
  static const Engine::Declared kObject;
  static const Engine::Declared kType;
  static const Engine::Declared kCppClass;
  static const Engine::Declared kComponent;
  static const Engine::Declared kComponentClass;
  static const Engine::Declared kCreateRemote;
};

/// Builds game objects from blueprints. A blueprint lists the component classes of one type of object; their order is
/// the order in which they are activated, hear messages and run.
class FactoryManager : public Game::Manager {
  PUMO_CLASS(FactoryManager, Game::Manager);
  PUMO_SINGLETON(FactoryManager);

 public:
  struct GameComponentEntry {
    Util::String className;
    bool createRemote = false;
  };

  struct BluePrint {
    Util::String type;
    Util::String cppClass;
    Util::Array<GameComponentEntry> components;
  };

  /// Adds the blueprints of a document. The reader stands on its root, before and after. What the file holds against
  /// its declarations, and a type or a component given twice, the reader is told of.
  bool ParseBluePrints(IO::XmlReader& reader);
  const Util::Array<BluePrint>& GetBluePrints() const { return m_bluePrints; }
  /// The index of the first blueprint of that type, or -1.
  int FindBluePrint(std::string_view type) const;
  /// Only a note of where the blueprints come from: opening the file is for the caller of ParseBluePrints.
  static void SetBlueprintsFilename(const Util::String& name) { m_BlueprintFilename = name; }

  /// The caller sets the object up and attaches it. A type without a blueprint gives an object without components.
  virtual SmartPtr<Game::GameObject> CreateGameObjectByType(const Util::String& type) const;
  /// "GameObject" is the only class of object.
  virtual SmartPtr<Game::GameObject> CreateGameObjectByClassName(const Util::String& className) const;
  /// Objects cannot be copied: always null.
  virtual SmartPtr<Game::GameObject> CreateGameObjectByGameObject(const SmartPtr<Game::GameObject>& object) const;
  /// Null, with a report, for a name that is not the name of a component class.
  virtual SmartPtr<Game::GameComponent> CreateGameComponent(const Util::String& className) const;
  void AddGameComponents(const SmartPtr<Game::GameObject>& object, const Util::String& type, bool remoteOnly) const;

  /// Lets one component of each entry set its class's defaults up.
  virtual void SetupProperies();

 private:
  static inline Util::String m_BlueprintFilename;

  Util::Array<BluePrint> m_bluePrints;
};

}  // namespace BaseGameFeature
