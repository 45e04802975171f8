#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/events.h"
#include "platform/engine/sprite.h"
#include "platform/ui/control_event.h"

namespace Engine {

class ScrollView;

/// What menu items and controls share: a picture for each state, and the following of a touch from down to up.
///
/// A button is anchored at its centre and as large as its normal picture. Once it has been given a size, its pictures
/// are stretched to that instead. Inside a scroll view it shares its touch, and lets go when the view begins to scroll.
class Button : public Node {
 public:
  enum class Look { Normal, Pressed, Selected, Disabled };

  Button();

  void setEnabled(bool enabled);
  bool isEnabled() const { return m_enabled; }
  /// Shows the pressed look, as a touch does.
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return m_highlighted; }
  /// The name under which a layout bound its handler.
  void setSelectorName(std::string_view name) { m_selectorName = name; }
  const std::string& getSelectorName() const { return m_selectorName; }

  /// A look without a picture is the normal one, darkened. Null takes a picture away.
  void setImage(Look look, Sprite* image);
  Sprite* getImage(Look look) const { return m_images[static_cast<size_t>(look)]; }
  /// Colours the pictures, but not the caption.
  void setTint(Color3 tint);
  void setContentSize(Size size) override;

  // A touch's course. The button's own listener calls these, or its menu.
  bool isTouchInside(const Touch* touch) const { return containsWorldPoint(touch->getLocation()); }
  /// Never while the scene is changing (see Director::isChangingScene), whatever the input.
  bool acceptsTouchAt(Vec2 point) const;
  bool sharesTouches() const { return enclosingScrollView() != nullptr; }
  bool isHeld() const { return m_touchId.has_value(); }
  bool beginPress(const Touch& touch);
  void movePress(const Touch& touch);
  void endPress(const Touch& touch);
  void cancelPress(const Touch& touch);

  void onExit() override;

 protected:
  virtual void onPressEvent(ControlEvent event) = 0;
  /// False while another node handles the touches for this one.
  virtual bool listensForItself() const { return true; }
  virtual Look currentLook() const;
  virtual void refreshLook();
  void drawWithChildren(Canvas& canvas, const DrawState& own, const DrawState& handedDown) override;

 private:
  const ScrollView* enclosingScrollView() const;
  bool isScrolledAway() const;
  void fitImages();
  void report(ControlEvent event, bool highlighted);

  std::array<RefPtr<Sprite>, 4> m_images;
  std::optional<Size> m_chosenSize;
  std::optional<int> m_touchId;
  std::string m_selectorName;
  Color3 m_tint = kWhite;
  bool m_enabled = true;
  bool m_highlighted = false;
};

/// The topmost button below `root` that is bound to this selector (and has this tag), and that is enabled, visible and
/// on the screen; none while the scene is changing. Tap it at `getWorldBoundingBox().center()`.
Button* findButton(Node& root, std::string_view selector, std::optional<int> tag = {});

}  // namespace Engine
