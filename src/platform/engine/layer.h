#pragma once

#include "platform/engine/events.h"
#include "platform/engine/node.h"

namespace Engine {

/// A node that starts as large as the screen and takes input through virtual handlers.
class Layer : public Node {
 public:
  enum class TouchMode { AllAtOnce, OneByOne };

  Layer();
  static Layer* create() { return Engine::create<Layer>(); }

  /// Adds or removes the listener that calls the touch handlers of this mode. Asking twice changes nothing.
  void setTouchEnabled(bool enabled, TouchMode mode = TouchMode::AllAtOnce);
  bool isTouchEnabled() const { return m_touchListener && m_touchListener->getOwner(); }
  EventListener* getTouchListener() const { return m_touchListener; }
  /// Whether a touch that onTouchBegan claims is kept from the nodes beneath. It is at first.
  void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
  bool isSwallowsTouches() const { return m_swallowsTouches; }
  void setKeyboardEnabled(bool enabled);
  bool isKeyboardEnabled() const { return m_keyListener && m_keyListener->getOwner(); }

  // TouchMode::OneByOne
  virtual bool onTouchBegan(Touch*, Event*) { return true; }
  virtual void onTouchMoved(Touch*, Event*) {}
  virtual void onTouchEnded(Touch*, Event*) {}
  virtual void onTouchCancelled(Touch*, Event*) {}

  // TouchMode::AllAtOnce
  virtual void onTouchesBegan(const Touches&, Event*) {}
  virtual void onTouchesMoved(const Touches&, Event*) {}
  virtual void onTouchesEnded(const Touches&, Event*) {}
  virtual void onTouchesCancelled(const Touches&, Event*) {}

  virtual void onKeyPressed(KeyCode, Event*) {}
  virtual void onKeyReleased(KeyCode, Event*) {}

 private:
  EventListener* makeOneByOneListener();
  EventListener* makeAllAtOnceListener();

  RefPtr<EventListener> m_touchListener;
  RefPtr<KeyListener> m_keyListener;
  bool m_swallowsTouches = true;
};

/// A layer filled with its colour and opacity.
class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4 color = {}, Size size = kDesignSize);
  bool initWithColor(Color4 color, Size size = kDesignSize);

  void setBlendFunc(BlendFunc blend) { m_blend = blend; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  BlendFunc m_blend;
};

}  // namespace Engine
