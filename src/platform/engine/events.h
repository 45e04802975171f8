#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/key_code.h"
#include "platform/engine/ref.h"

/// Touches and keys, and the listeners through which a node hears them (see Node::addListener).
namespace Engine {

class Node;

/// A finger or the mouse, from going down to coming up. Locations are in the design area.
class Touch {
 public:
  Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

  int getId() const { return m_id; }
  Vec2 getLocation() const { return m_location; }
  Vec2 getPreviousLocation() const { return m_previous; }
  Vec2 getStartLocation() const { return m_start; }
  Vec2 getDelta() const { return m_location - m_previous; }
  void moveTo(Vec2 location) { m_previous = std::exchange(m_location, location); }

 private:
  int m_id;
  Vec2 m_start;
  Vec2 m_previous;
  Vec2 m_location;
};

using Touches = std::vector<Touch*>;

/// One delivery of a touch or a key.
class Event {
 public:
  explicit Event(Node* target = nullptr) : m_target(target) {}

  /// The node whose listener is being called.
  Node* getCurrentTarget() const { return m_target; }

 private:
  Node* m_target;
};

/// Callbacks that are left empty are skipped.
class EventListener : public Ref {
 public:
  /// Null until the listener is added to a node, and after it has been removed.
  Node* getOwner() const { return m_owner; }

 private:
  friend class Node;
  Node* m_owner = nullptr;
};

/// Hears touches one by one. By answering true to onTouchBegan it claims a touch and hears the rest of it.
class TouchListener : public EventListener {
 public:
  static TouchListener* create() { return Engine::create<TouchListener>(); }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
  /// Keeps a claimed touch from everyone further down. It is read after onTouchBegan has returned.
  bool swallowsTouches = false;
};

/// Hears all the touches that no TouchListener has swallowed, after those listeners.
class MultiTouchListener : public EventListener {
 public:
  static MultiTouchListener* create() { return Engine::create<MultiTouchListener>(); }

  std::function<void(const Touches&, Event*)> onTouchesBegan;
  std::function<void(const Touches&, Event*)> onTouchesMoved;
  std::function<void(const Touches&, Event*)> onTouchesEnded;
  std::function<void(const Touches&, Event*)> onTouchesCancelled;
};

class KeyListener : public EventListener {
 public:
  static KeyListener* create() { return Engine::create<KeyListener>(); }

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

/// Takes what the player types, while it has the dispatcher's text focus.
class TextInputTarget {
 public:
  virtual void onTextTyped(std::string_view utf8) = 0;
  virtual void onBackspace() = 0;
  virtual void onReturn() = 0;

 protected:
  /// Gives the focus up.
  ~TextInputTarget();
};

}  // namespace Engine
