#pragma once

#include <string>
#include <string_view>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/nine_patch.h"

namespace Engine {

class EditBox;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;

  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
  virtual void editBoxReturn(EditBox*) {}
};

/// One line of text that the player types, anchored at its centre. What is typed goes nowhere else: there is no
/// prediction. A tap on it begins the editing; the return key, a tap elsewhere or hiding it ends that. The text stays.
class EditBox : public Layer, private TextInputTarget {
 public:
  /// The background may be null.
  EditBox(Size size, NinePatch* background);
  static EditBox* create(Size size, NinePatch* background) { return Engine::create<EditBox>(size, background); }

  void setText(std::string_view text);
  const std::string& getText() const { return m_text; }
  /// In characters; 0 sets no limit.
  void setMaxLength(int length) { m_maxLength = length; }
  void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

  void setFontSize(float size);
  void setFontColor(Color3 color);
  /// What is shown while there is no text.
  void setPlaceholder(std::string_view text) { m_placeholder->setString(text); }
  void setPlaceholderColor(Color3 color) { m_placeholder->setTextColor(color); }

  void beginEditing();
  void endEditing();
  bool isEditing() const;

  bool onTouchBegan(Touch* touch, Event*) override;
  void update(float seconds) override;
  void onExit() override { endEditing(); }

 private:
  void onTextTyped(std::string_view utf8) override;
  void onBackspace() override;
  void onReturn() override;
  void edit(const std::string& text);
  Label* addLine();

  Label* m_label = nullptr;
  Label* m_placeholder = nullptr;
  LayerColor* m_caret = nullptr;
  EditBoxDelegate* m_delegate = nullptr;
  std::string m_text;
  int m_maxLength = 0;
  float m_caretClock = 0;
};

}  // namespace Engine
