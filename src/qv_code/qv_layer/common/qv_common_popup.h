#pragma once

#include <functional>

#include "action/messages/menu_messages.h"
#include "framework/util/array.h"
#include "platform/ui/edit_box.h"
#include "qv_code/qv_game/data/popup_table.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kCommonPopupLayout{"ccb_data/common_popup.ccbi"};

namespace Engine {
class MenuItemImage;
}

/// The game's one message box, which shows a row of the popup table. Every menu screen has it, hidden.
///
/// A button hides it and sends the answer to the current scene as `NotifyPopupReturn`; a yes then also calls the
/// callback that it was opened with.
class qvCommonPopup : public qvCCBLayerPopupBase, private Engine::EditBoxDelegate {
 public:
  // The names that its layout uses. Each type of popup has a timeline, which decides which buttons are there.
  static constexpr const char* kYesButton = "btnYes";
  static constexpr const char* kNoButton = "btnNo";
  static constexpr const char* kOkButton = "btnOk";
  static constexpr const char* kEditFrame = "sprEdit";
  static constexpr const char* kNormalOk = "play_normal_ok";
  static constexpr const char* kNormalYesNo = "play_normal_yesno";
  static constexpr const char* kEditYesNo = "play_edit_yesno";
  static constexpr const char* kEditOk = "play_edit_ok";

  using Arguments = Util::Array<Util::String>;
  using Callback = std::function<void(Engine::Ref* button)>;

  static qvCommonPopup* create() { return Engine::create<qvCommonPopup>(); }
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;

  // Showing a row, in place of the one on show. Up to two arguments take the places of the text's "%s"; an empty
  // list, or one of more than two, shows no text. An id without a row is reported and changes nothing.
  void SetPopup(Popup id, const Arguments* arguments = nullptr) { SetPopupWithCallBack(id, nullptr, arguments); }
  void SetPopupWithCallBack(Popup id, const Callback& onYes, const Arguments* arguments = nullptr);
  /// That of the row that was shown last.
  Popup GetPopupId() const { return m_popupId; }

  // The steps of showing.
  void SetPopupType(PopupType type);
  /// A backslash before an n breaks the line.
  void SetMessage(const Util::String& text);

 private:
  void onYes(Engine::Ref* button);
  void onNo() { Answer(PopupAnswer::No); }
  void onOk() { Answer(PopupAnswer::Ok); }
  void Answer(PopupAnswer answer);
  void editBoxReturn(Engine::EditBox* editBox) override;

  Callback m_onYes;
  Popup m_popupId = Popup::None;

  Engine::MenuItemImage* m_yesButton = nullptr;
  Engine::MenuItemImage* m_noButton = nullptr;
  Engine::MenuItemImage* m_okButton = nullptr;
  Engine::Sprite* m_editFrame = nullptr;
  Engine::Sprite* m_editBackground = nullptr;
  Engine::Sprite* m_heroIcon = nullptr;
  Engine::Label* m_message = nullptr;
  Engine::EditBox* m_editBox = nullptr;
};
