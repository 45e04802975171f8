#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/node.h"

namespace Engine {

/// Takes input from the host to the listeners in the running scene, the topmost node's first.
/// A listener may add and remove listeners and nodes, its own included, while it is called.
class EventDispatcher {
 public:
  /// While it is off nothing new reaches a listener; a touch that ends meanwhile is cancelled.
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isEnabled() const { return m_enabled; }

  /// While a target has the focus it gets the keyboard, but for the back key.
  void setTextFocus(TextInputTarget* target) { m_textFocus = target; }
  TextInputTarget* getTextFocus() const { return m_textFocus; }

  // From the host
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id);
  /// A key that is already down is ignored, as is the release of one that isn't.
  void keyPressed(KeyCode key);
  void keyReleased(KeyCode key);
  void textTyped(std::string_view utf8);
  void backspaceTyped();
  /// Cancels the touches and releases the keys that are down, as when the window loses the focus.
  void releaseEverything();

  // From the director
  /// The touches that are down stay with the scene in which they began: nobody hears of them again.
  void setScene(Node* scene);
  void setAcceptsNewTouches(bool accepts) { m_acceptsNewTouches = accepts; }

  /// For tools: the nodes whose listeners would claim a touch at that point if the tree were the running scene, in
  /// the order in which they are asked; the last swallows it, if one does. The tree need not be on stage. Once
  /// `whileClaimed` has looked at the tree, each claimant hears that the touch is cancelled, so nothing stays held.
  static std::vector<RefPtr<Node>> claimantsOfTouchAt(const Node& tree, Vec2 location,
                                                      const std::function<void()>& whileClaimed = {});

 private:
  struct HeldTouch {
    Touch touch;
    std::vector<RefPtr<TouchListener>> claimants;
    bool swallowed = false;
  };
  using TouchCallback = std::function<void(Touch*, Event*)> TouchListener::*;
  using TouchesCallback = std::function<void(const Touches&, Event*)> MultiTouchListener::*;
  using KeyCallback = std::function<void(KeyCode, Event*)> KeyListener::*;

  std::shared_ptr<HeldTouch> findTouch(int id) const;
  void offerToClaim(HeldTouch& held);
  /// Asks the listeners of the tree that pass the test, the topmost first, until one swallows the touch.
  static void offerToClaim(HeldTouch& held, const Node* tree, bool (*listens)(const EventListener*));
  void deliver(HeldTouch& held, TouchCallback toClaimants, TouchesCallback toAll);
  void deliverToAll(HeldTouch& held, TouchesCallback callback);
  void deliverKey(KeyCode key, KeyCallback callback);

  Node* m_scene = nullptr;
  TextInputTarget* m_textFocus = nullptr;
  std::vector<std::shared_ptr<HeldTouch>> m_touches;
  std::vector<KeyCode> m_keysDown;
  bool m_enabled = true;
  bool m_acceptsNewTouches = true;
};

}  // namespace Engine
