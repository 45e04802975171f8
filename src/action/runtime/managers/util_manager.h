#pragma once

#include "action/data/item_type.h"
#include "action/runtime/managers/creation_requests.h"
#include "framework/core/singleton.h"
#include "framework/game/manager.h"

namespace IO {
class JsonReader;
}

/// Makes the things of a stage, and reads and writes objects as files and texts.
class UtilManager : public Game::Manager {
  PUMO_CLASS(UtilManager, Game::Manager);
  PUMO_SINGLETON(UtilManager);

 public:
  static constexpr float kNoLifeTime = -1;

  // Making objects. The game-object manager owns them. Those that give null here need the game's tables.
  virtual Game::GameObject* CreateCharacter(DataCreateCharacter* /*request*/) { return nullptr; }
  /// The team counts only without an owner.
  virtual Game::GameObject* CreateProjectile(const Util::String& /*name*/, const Math::float3& /*pos*/, bool /*flipX*/,
                                             Game::GameObject* /*owner*/, Team /*team*/) {
    return nullptr;
  }
  virtual Game::GameObject* CreateSSEffect(const DataCreateEffect& /*request*/) { return nullptr; }
  /// Without a life time, in seconds, it is for the animation to end it.
  virtual Game::GameObject* CreateEffect(const Math::float3& pos, const Util::String& animName, Team team,
                                         float lifeTime = kNoLifeTime);
  virtual Game::GameObject* CreateObstacle(const Math::float3& pos, const Util::String& animName);
  virtual Game::GameObject* CreateItem(const Math::float3& pos, const Util::String& animName, ItemType item);

  // Whether the first has to face left to look at the second; straight above or below, it has.
  static bool DecideFlipX(const Math::float3& from, const Math::float3& to) { return to.x - from.x <= 0; }
  /// False when either is gone.
  static bool DecideFlipX(int fromId, int toId);

  /// Dropped when there is no current scene.
  static void SendSceneMessage(const SmartPtr<Messaging::Message>& message);

  // Files: a relative path is a packaged one. Binary files are scrambled. A failure is reported and gives false.
  // A damaged file may leave the object half filled; a failed write leaves the old file whole.
  static bool ReadXmlFromFile(const Util::String& path, Core::RefCount* object);
  static bool WriteXmlToFile(const Util::String& path, const Core::RefCount* object);
  static bool ReadBinFromFile(const Util::String& path, Core::RefCount* object);
  enum class BinRead {
    Whole,
    CutOff,  ///< The file ends too soon. The object has every entry that is whole before the end, and no other.
    Failed,
  };
  /// The same, telling a file that was cut off from one that could not be read at all.
  static BinRead ReadBinFromFileAsFarAsItGoes(const Util::String& path, Core::RefCount* object);
  static bool WriteBinToFile(const Util::String& path, const Core::RefCount* object);

  // JSON texts, likewise. A failed write leaves the text as it was.
  static bool ReadJsonFromString(const Util::String& text, Core::RefCount* object);
  static bool WriteJsonToString(Util::String& text, const Core::RefCount* object);
  /// An open reader, or null.
  static SmartPtr<IO::JsonReader> ReadJson(const Util::String& text);
  // One property only. A name that the object does not have is no failure.
  static bool ReadJsonFromStringProp(const Util::String& text, const Util::String& name, Core::RefCount* object);
  static bool WriteJsonToStringProp(Util::String& text, const Util::String& name, const Core::RefCount* object);
};
