/*
 * Passes input on to a layer's virtual handlers and fills the rectangle of a coloured layer.
 * Listeners are made on demand, bound to the layer and put in the node's listener list. They count
 * as enabled only while they have an owner, so removing one through the node disables it here too,
 * and enabling again makes a new one.
 */
#include "platform/engine/layer.h"

#include <utility>

#include "platform/engine/canvas.h"

namespace Engine {

Layer::Layer() { Node::setContentSize(kDesignSize); }

void Layer::setTouchEnabled(bool enabled, TouchMode mode) {
  const bool oneByOne = mode == TouchMode::OneByOne;
  const bool wasOneByOne = dynamic_cast<TouchListener*>(m_touchListener.get()) != nullptr;
  if (enabled && isTouchEnabled() && oneByOne == wasOneByOne) return;

  // Also reached when the mode changes, so the old listener goes before the new one is made. The
  // exchange empties the member first, and its temporary keeps the listener alive until the call
  // returns.
  removeListener(std::exchange(m_touchListener, {}));
  if (!enabled) return;
  m_touchListener = oneByOne ? makeOneByOneListener() : makeAllAtOnceListener();
  addListener(m_touchListener);
}

EventListener* Layer::makeOneByOneListener() {
  TouchListener* listener = TouchListener::create();
  // The listener is captured as a plain pointer, as a counted one would make it keep itself alive.
  // The flag is copied after the handler has run, so onTouchBegan can still change it for the
  // touch it is claiming.
  listener->onTouchBegan = [this, listener](Touch* touch, Event* event) {
    const bool claimed = onTouchBegan(touch, event);
    listener->swallowsTouches = m_swallowsTouches;
    return claimed;
  };
  listener->onTouchMoved = std::bind_front(&Layer::onTouchMoved, this);
  listener->onTouchEnded = std::bind_front(&Layer::onTouchEnded, this);
  listener->onTouchCancelled = std::bind_front(&Layer::onTouchCancelled, this);
  return listener;
}

EventListener* Layer::makeAllAtOnceListener() {
  MultiTouchListener* listener = MultiTouchListener::create();
  listener->onTouchesBegan = std::bind_front(&Layer::onTouchesBegan, this);
  listener->onTouchesMoved = std::bind_front(&Layer::onTouchesMoved, this);
  listener->onTouchesEnded = std::bind_front(&Layer::onTouchesEnded, this);
  listener->onTouchesCancelled = std::bind_front(&Layer::onTouchesCancelled, this);
  return listener;
}

void Layer::setKeyboardEnabled(bool enabled) {
  if (enabled == isKeyboardEnabled()) return;
  if (!enabled) return removeListener(std::exchange(m_keyListener, {}));
  m_keyListener = KeyListener::create();
  m_keyListener->onKeyPressed = std::bind_front(&Layer::onKeyPressed, this);
  m_keyListener->onKeyReleased = std::bind_front(&Layer::onKeyReleased, this);
  addListener(m_keyListener);
}

LayerColor* LayerColor::create(Color4 color, Size size) {
  auto* layer = Engine::create<LayerColor>();
  layer->initWithColor(color, size);
  return layer;
}

bool LayerColor::initWithColor(Color4 color, Size size) {
  setColor(color.rgb());
  setOpacity(color.a);
  setContentSize(size);
  return true;
}

void LayerColor::draw(Canvas& canvas, const DrawState& state) {
  canvas.fillRect(state, Rect(getContentSize()), m_blend);
}

}  // namespace Engine
