#pragma once

#include <functional>

#include "action/data/asset_type.h"
#include "action/runtime/managers/util_manager.h"
#include "qv_code/qv_game/data/popup_id.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"

class qvCCBLayerBase;
namespace Engine {
class Ref;
}

/// Makes the characters, projectiles and effects of a stage out of the design tables, through `Spawner()`. Its static
/// side is the switchboard between the game and its screens: layouts, popups and a few texts.
class qvUtilManager : public UtilManager {
  PUMO_CLASS(qvUtilManager, UtilManager);
  PUMO_SINGLETON(qvUtilManager);

 public:
  qvUtilManager();

  // Making objects. The game-object manager owns them. What the tables lack is reported, and gives null.
  using UtilManager::CreateCharacter;
  /// Without a base status, the character has that of its row.
  Game::GameObject* CreateCharacter(const qvDataCreateCharacter* request, const DataStatus* baseStatus);
  Game::GameObject* CreateProjectile(const Util::String& name, const Math::float3& pos, bool flipX,
                                     Game::GameObject* owner, Team team) override;
  Game::GameObject* CreateSSEffect(const DataCreateEffect& request) override;

  // Layers from layout files such as "ccb_data/shop.ccbi". They are autoreleased; a failure is reported and gives null.
  // So does a layer that lacks a member that it needs, which would be inert: no caller has to ask.
  /// The owner, which may be null, gets the bindings that begin with "owner.".
  static qvCCBLayerBase* MakeCCBLayer(Engine::Ref* owner, const Util::String& path);
  /// Null too when the file's root is of another class.
  template <class Layer>
  static Layer* MakeLayer(const Util::String& path, Engine::Ref* owner = nullptr) {
    return dynamic_cast<Layer*>(MakeCCBLayer(owner, path));
  }

  // The common layers of the current scene; nothing happens without one. Texts fill a popup's "%s".
  static void ShowConnecting(bool show);
  /// Only this form takes the connecting indicator away.
  static void ShowCommonPopup(Popup id);
  static void ShowCommonPopup(Popup id, const Util::String& text);
  static void ShowCommonPopup(Popup id, const Util::Array<Util::String>* texts);
  /// The scene gets the answer as usual, and a yes then runs the callback too.
  static void ShowCommonPopupWithCallBack(Popup id, const Util::String& text,
                                          const std::function<void(Engine::Ref*)>& callback);

  // Texts.
  /// 125 is "02:05".
  static Util::String TimeToString(int seconds);
  /// 75.25 is "01:15:25".
  static Util::String MSecTimeToString(double seconds);
  /// As in the names of pictures and in analytics; empty for a kind that has no name.
  static Util::String GetAssetName(AssetType type);
  static bool ReadJsonFromStringParse(const Util::String& text, Core::RefCount* object) {
    return ReadJsonFromString(text, object);
  }
  static bool WriteJsonToStringParse(Util::String& text, const Core::RefCount* object) {
    return WriteJsonToString(text, object);
  }

  /// Any positive int, from a source of its own: drawing one leaves the dice of a fight alone.
  static int RandomInt();
};

inline qvUtilManager& Spawner() { return *qvUtilManager::Instance(); }
