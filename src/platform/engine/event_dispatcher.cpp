/*
 * Brings touches, keys and typed text to listeners in the scene's tree, from front to back. A new
 * touch is offered to the touch listeners, and those that accept it become its claimants and get
 * its later events. Multi-touch listeners hear of it too unless a claimant swallows it. Callbacks
 * may change the tree, so listeners are gathered into a list of references first and checked again
 * just before each call.
 */
#include "platform/engine/event_dispatcher.h"

#include <algorithm>

#include "platform/engine/director.h"

namespace Engine {
namespace {

/// Walks the tree against the drawing order.
template <class Listener>
void collectListeners(const Node& node, std::vector<RefPtr<Listener>>& found) {
  // Relies on children being sorted by z order. With children at -1, 0 and 2 the order is 2, 0,
  // the node itself, then -1, as children below zero lie behind their parent.
  const auto& children = node.getChildren();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collectListeners(*child->get(), found);
  for (EventListener* listener : node.getListeners()) {
    if (auto* wanted = dynamic_cast<Listener*>(listener)) found.emplace_back(wanted);
  }
  for (; child != children.rend(); ++child) collectListeners(*child->get(), found);
}

// The list is complete before any callback runs, and its references keep a listener alive even if
// a callback removes it.
template <class Listener>
std::vector<RefPtr<Listener>> listenersIn(const Node* scene) {
  std::vector<RefPtr<Listener>> found;
  if (scene) collectListeners(*scene, found);
  return found;
}

/// An earlier listener of the same event may have removed this one, or its node.
bool isListening(const EventListener* listener) { return listener->getOwner() && listener->getOwner()->isRunning(); }

// A weaker test than isListening, for a tree that needn't be running.
bool hasOwner(const EventListener* listener) { return listener->getOwner(); }

template <class Listener, class Callback, class Subject>
void notify(const RefPtr<Listener>& listener, Callback Listener::*member, const Subject& subject) {
  const Callback& callback = listener.get()->*member;
  if (!callback || !isListening(listener)) return;
  Event event(listener->getOwner());
  callback(subject, &event);
}

}  // namespace

TextInputTarget::~TextInputTarget() {
  EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
  // Otherwise the dispatcher would keep a pointer to a destroyed target.
  if (dispatcher.getTextFocus() == this) dispatcher.setTextFocus(nullptr);
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
  // If the id is still held, its old touch is cancelled first, so an id occurs at most once in
  // m_touches.
  touchCancelled(id);
  if (!m_enabled || !m_acceptsNewTouches) return;
  const auto held = std::make_shared<HeldTouch>(HeldTouch{Touch(id, location), {}});
  // Listed before any callback, so a callback that cancels touches finds this one as well. The
  // shared pointer keeps it valid here even when it is then erased from the list.
  m_touches.push_back(held);
  offerToClaim(*held);
  deliverToAll(*held, &MultiTouchListener::onTouchesBegan);
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
  const auto held = findTouch(id);
  // While disabled, moves are dropped but the touch stays held, so it can still be cancelled.
  if (!held || !m_enabled) return;
  held->touch.moveTo(location);
  deliver(*held, &TouchListener::onTouchMoved, &MultiTouchListener::onTouchesMoved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
  // Claimants must learn that the touch is over even while events are disabled, so the end arrives
  // as a cancellation.
  if (!m_enabled) return touchCancelled(id);
  const auto held = findTouch(id);
  if (!held) return;
  // Removed before the callbacks, so one that calls releaseEverything doesn't cancel this touch as
  // well.
  std::erase(m_touches, held);
  held->touch.moveTo(location);
  deliver(*held, &TouchListener::onTouchEnded, &MultiTouchListener::onTouchesEnded);
}

void EventDispatcher::touchCancelled(int id) {
  const auto held = findTouch(id);
  if (!held) return;
  std::erase(m_touches, held);
  deliver(*held, &TouchListener::onTouchCancelled, &MultiTouchListener::onTouchesCancelled);
}

void EventDispatcher::keyPressed(KeyCode key) {
  // A key that is already down is ignored, so automatic repeats give no further presses.
  if (!m_enabled || std::count(m_keysDown.begin(), m_keysDown.end(), key) > 0) return;
  // While a text is being typed, keys other than Back aren't recorded as down, so their release
  // isn't delivered either.
  if (m_textFocus && key != KeyCode::Back) {
    if (key == KeyCode::Enter) m_textFocus->onReturn();
    return;
  }
  m_keysDown.push_back(key);
  deliverKey(key, &KeyListener::onKeyPressed);
}

void EventDispatcher::keyReleased(KeyCode key) {
  // The key is erased first, even when disabled, so it can't stay down. A release without a
  // recorded press is ignored.
  if (std::erase(m_keysDown, key) > 0 && m_enabled) deliverKey(key, &KeyListener::onKeyReleased);
}

void EventDispatcher::textTyped(std::string_view utf8) {
  if (m_enabled && m_textFocus) m_textFocus->onTextTyped(utf8);
}

void EventDispatcher::backspaceTyped() {
  if (m_enabled && m_textFocus) m_textFocus->onBackspace();
}

// Each call takes its entry off the list before running callbacks, so the loops move on even when
// no listener responds.
void EventDispatcher::releaseEverything() {
  while (!m_touches.empty()) touchCancelled(m_touches.back()->touch.getId());
  while (!m_keysDown.empty()) keyReleased(m_keysDown.back());
}

void EventDispatcher::setScene(Node* scene) {
  m_scene = scene;
  // The old scene's touches end without a cancellation. Keys stay recorded, so releasing one that
  // was pressed before the change reaches the new scene.
  m_touches.clear();
}

std::shared_ptr<EventDispatcher::HeldTouch> EventDispatcher::findTouch(int id) const {
  for (const auto& held : m_touches) {
    if (held->touch.getId() == id) return held;
  }
  return nullptr;
}

void EventDispatcher::offerToClaim(HeldTouch& held) { offerToClaim(held, m_scene, isListening); }

void EventDispatcher::offerToClaim(HeldTouch& held, const Node* tree, bool (*listens)(const EventListener*)) {
  for (const RefPtr<TouchListener>& listener : listenersIn<TouchListener>(tree)) {
    // Tested for each listener in turn, because the one before may have removed it.
    if (!listener->onTouchBegan || !listens(listener)) continue;
    Event event(listener->getOwner());
    if (!listener->onTouchBegan(&held.touch, &event)) continue;
    held.claimants.push_back(listener);
    // The loop ends at the first claimant that swallows, so earlier claimants keep their claim and
    // listeners further back aren't asked.
    held.swallowed = listener->swallowsTouches;
    if (held.swallowed) return;
  }
}

// Tries a touch on a tree without entering it in m_touches: listeners claim it as usual,
// whileClaimed runs in between, then the claim is cancelled. The tree needn't be on stage, but the
// listeners' real callbacks run.
std::vector<RefPtr<Node>> EventDispatcher::claimantsOfTouchAt(const Node& tree, Vec2 location,
                                                              const std::function<void()>& whileClaimed) {
  // Apart from any touch of the running scene's, which are numbered from 0.
  constexpr int kProbe = -1;
  HeldTouch held{Touch(kProbe, location), {}};
  offerToClaim(held, &tree, hasOwner);
  if (whileClaimed) whileClaimed();
  std::vector<RefPtr<Node>> claimants;
  for (const RefPtr<TouchListener>& listener : held.claimants) {
    // whileClaimed or an earlier cancellation may have detached the listener, which then has no
    // node to report.
    if (!hasOwner(listener)) continue;
    claimants.emplace_back(listener->getOwner());
    if (!listener->onTouchCancelled) continue;
    Event event(listener->getOwner());
    listener->onTouchCancelled(&held.touch, &event);
  }
  return claimants;
}

void EventDispatcher::deliver(HeldTouch& held, TouchCallback toClaimants, TouchesCallback toAll) {
  // Claimants get the event even if they lie behind others by now, since the claim was settled
  // when the touch began.
  for (const RefPtr<TouchListener>& listener : held.claimants) notify(listener, toClaimants, &held.touch);
  deliverToAll(held, toAll);
}

void EventDispatcher::deliverToAll(HeldTouch& held, TouchesCallback callback) {
  if (held.swallowed) return;
  const Touches touches{&held.touch};
  for (const auto& listener : listenersIn<MultiTouchListener>(m_scene)) notify(listener, callback, touches);
}

void EventDispatcher::deliverKey(KeyCode key, KeyCallback callback) {
  // Keys can't be claimed: each listener still running at its turn gets the event.
  for (const auto& listener : listenersIn<KeyListener>(m_scene)) notify(listener, callback, key);
}

}  // namespace Engine
