#pragma once

#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kOptionLayout{"ccb_data/common_option_popup.ccbi"};

namespace Engine {
class Label;
class Menu;
class MenuItemImage;
}  // namespace Engine

/// The main menu's options: switches for the music and the effects, and the sign-in that leads to the cloud copy.
class qvOption : public qvCCBLayerPopupBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }
  /// Follows the platform's notices, and loads the cloud copy if the player wants it. It consumes nothing.
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

 private:
  /// The two looks of a switch, as the layout has them.
  struct SwitchButtons {
    Engine::MenuItemImage* off = nullptr;
    Engine::MenuItemImage* on = nullptr;
  };

  void AddSwitch(const char* name, void (*handler)(Engine::Ref*), SwitchButtons buttons, bool isMuted);
  void ShowSignedIn(bool signedIn);

  static void onBGM(Engine::Ref* toggle);
  static void onFX(Engine::Ref* toggle);
  void onYes();
  void onSyncGoogle();
  void onSyncSave();
  /// A local account cannot be signed out of, so this button stays hidden.
  void onSignOut() {}

  Engine::Menu* m_switches = nullptr;
  SwitchButtons m_musicButtons;
  SwitchButtons m_effectButtons;
  Engine::MenuItemImage* m_signInButton = nullptr;
  Engine::MenuItemImage* m_signOutButton = nullptr;
  Engine::MenuItemImage* m_saveButton = nullptr;
  Engine::MenuItemImage* m_confirmButton = nullptr;
  Engine::Label* m_userId = nullptr;
};
