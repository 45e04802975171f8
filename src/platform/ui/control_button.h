#pragma once

#include <functional>

#include "platform/ui/button.h"

namespace Engine {

/// A button whose handler hears every step of a touch, for what must act on the press and not on the release.
/// A disabled control sends nothing.
class Control : public Button {
 public:
  using Handler = std::function<void(Ref* sender, ControlEvent event)>;

  void setHandler(Handler handler) { m_handler = std::move(handler); }

 protected:
  void onPressEvent(ControlEvent event) override {
    if (m_handler) Handler{m_handler}(this, event);
  }

 private:
  Handler m_handler;
};

/// A control that shows pictures (see Button::setImage), and has a further look for being selected.
class ControlButton : public Control {
 public:
  static ControlButton* create() { return Engine::create<ControlButton>(); }

  void setSelected(bool selected) {
    m_selected = selected;
    refreshLook();
  }
  bool isSelected() const { return m_selected; }

 protected:
  Look currentLook() const override {
    const Look look = Control::currentLook();
    return look == Look::Normal && m_selected ? Look::Selected : look;
  }

 private:
  bool m_selected = false;
};

}  // namespace Engine
