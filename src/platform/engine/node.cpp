/*
 * Keeps the scene tree: placement, child order, time on stage, actions, listeners and drawing.
 * addChild links a node and, if the parent is running, takes it through enterStage and, once the
 * parent has finished entering, finishEntering; removeChild calls leaveStage before it unlinks.
 * Both ways pass down the tree, over copies of the child lists because hooks may change them. The
 * ticker starts only on stage with an action or a wanted update waiting, and visit carries
 * transform and tint from parent to child.
 */
#include "platform/engine/node.h"

#include <algorithm>
#include <utility>

#include "platform/engine/actions.h"
#include "platform/engine/canvas.h"
#include "platform/engine/events.h"

namespace Engine {
namespace {

/// Removes an object from a list and hands its reference over; null when it wasn't there.
template <class T>
RefPtr<T> takeFrom(std::vector<RefPtr<T>>& list, const T* object) {
  const auto found = std::find(list.begin(), list.end(), object);
  if (found == list.end()) return {};
  // Moved out before the erase, so the object outlives its slot in the list.
  RefPtr<T> taken = std::move(*found);
  list.erase(found);
  return taken;
}

template <class T, class Test>
T* firstOf(const std::vector<RefPtr<T>>& list, Test test) {
  const auto found = std::find_if(list.begin(), list.end(), test);
  return found == list.end() ? nullptr : found->get();
}

/// For going through a list while hooks change it.
template <class T>
std::vector<T> snapshot(const std::vector<T>& list) {
  return list;
}

}  // namespace

Node::Node() : m_ticker([this](float seconds) { tick(seconds); }) {}

Node::~Node() {
  // A child that is still held elsewhere must not point back to a parent that is gone.
  for (Node* child : m_children) child->m_parent = nullptr;
  removeAllListeners();
}

Vec2 Node::getAnchorPointInPoints() const {
  const Size size = getContentSize();
  return {m_anchor.x * size.width, m_anchor.y * size.height};
}

Transform Node::getNodeToParentTransform() const {
  Transform transform = Transform::placement(m_position, m_rotation, m_scale);
  // The anchor has to land on the position, so the origin moves to where the negated anchor offset
  // maps. For a 100 by 40 node with a centred anchor at (200, 100), scaled by 2 and not turned,
  // (-50, -20) maps to (100, 60), which is its bottom left corner in the parent.
  transform.origin = transform.apply(-getAnchorPointInPoints());
  return transform;
}

Transform Node::getNodeToWorldTransform() const {
  return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

bool Node::isVisibleWithAncestors() const { return m_visible && (!m_parent || m_parent->isVisibleWithAncestors()); }

void Node::addChild(Node* child) {
  if (child) addChild(child, child->m_zOrder);
}

void Node::addChild(Node* child, int zOrder) {
  if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  // Without clean-up the actions move along. The autorelease in removeChild keeps the child alive
  // between its two parents.
  child->removeFromParent(false);
  child->m_parent = this;
  child->m_zOrder = zOrder;
  child->m_tag = tag;
  insertInDrawingOrder(child);
  if (m_running) child->enterStage();
  // If this node is still waiting for its transition, its own finishEntering reaches the child
  // later.
  if (m_finishedEntering) child->finishEntering();
}

void Node::insertInDrawingOrder(RefPtr<Node> child) {
  // Finds the place after all siblings of the same z, which keeps the list sorted and the newest
  // on top: a 0 added to -1, 0, 0, 2 goes in before the 2.
  const auto above = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                                      [](int zOrder, const Node* other) { return zOrder < other->m_zOrder; });
  m_children.insert(above, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->m_parent != this) return;
  // Whoever removes a node is often one of its own handlers.
  child->retain();
  child->autorelease();
  // Done while the child is still linked, so its onExit can reach the parent.
  child->leaveStage();
  if (cleanup) child->stopActionsBelow();
  // A hook may have removed the child or moved it to another parent by now. Then it isn't found,
  // and its new parent stays.
  if (takeFrom(m_children, child)) child->m_parent = nullptr;
}

void Node::removeAllChildren(bool cleanup) {
  for (Node* child : snapshot(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int zOrder) {
  if (zOrder == m_zOrder) return;
  m_zOrder = zOrder;
  // The reference is moved out and back in, so the node neither dies nor leaves the stage.
  if (m_parent) m_parent->insertInDrawingOrder(takeFrom(m_parent->m_children, this));
}

Node* Node::getChildByTag(int tag) const {
  return firstOf(m_children, [&](const Node* child) { return child->m_tag == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
  return firstOf(m_children, [&](const Node* child) { return child->m_name == name; });
}

Node* Node::findDescendant(std::string_view name) const {
  for (Node* child : m_children) {
    // Depth first: a child's whole branch is searched before its next sibling.
    if (Node* found = child->m_name == name ? child : child->findDescendant(name)) return found;
  }
  return nullptr;
}

void Node::enterStage() {
  if (m_running) return;
  m_running = true;
  wakeTicker();
  onEnter();
  for (Node* child : snapshot(m_children)) {
    // onEnter, here or in an earlier child, may have taken this node off stage or the child away.
    if (m_running && child->m_parent == this) child->enterStage();
  }
}

void Node::finishEntering() {
  if (!m_running || m_finishedEntering) return;
  // Set before the hook, so that children added in it finish entering at once; their own flag
  // keeps the loop below from doing it twice.
  m_finishedEntering = true;
  onEnterTransitionDidFinish();
  for (Node* child : snapshot(m_children)) {
    if (child->m_parent == this) child->finishEntering();
  }
}

void Node::leaveStage() {
  if (!m_running) return;
  // Cleared first, so a child added during an onExit below doesn't enter, and the ticker can't be
  // woken again.
  m_running = m_finishedEntering = false;
  m_ticker.stop();
  for (Node* child : snapshot(m_children)) {
    if (child->m_parent == this) child->leaveStage();
  }
  onExit();
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // Running an action that is already here restarts it instead of listing it twice. This reference
  // keeps it alive while it is off the list.
  const RefPtr<Action> rerun = takeFrom(m_actions, action);
  m_actions.emplace_back(action);
  action->start(*this);
  wakeTicker();
  return action;
}

void Node::stopAction(Action* action) {
  if (const RefPtr<Action> stopped = takeFrom(m_actions, action)) stopped->interrupt(*this);
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() {
  // The list is emptied before the first interrupt, so an action started by an interrupt is kept.
  for (Action* action : std::exchange(m_actions, {})) action->interrupt(*this);
}

void Node::stopActionsBelow() {
  stopAllActions();
  for (Node* child : snapshot(m_children)) child->stopActionsBelow();
}

Action* Node::getActionByTag(int tag) const {
  return firstOf(m_actions, [&](const Action* action) { return action->getTag() == tag; });
}

void Node::scheduleUpdate() {
  m_wantsUpdate = true;
  wakeTicker();
}

void Node::wakeTicker() {
  // Off stage this does nothing; enterStage calls it again for whatever was added before.
  if (m_running && (m_wantsUpdate || !m_actions.empty())) m_ticker.start();
}

void Node::tick(float seconds) {
  for (Action* action : snapshot(m_actions)) {
    // An earlier action may have stopped this one or taken the node off stage. Actions added
    // meanwhile are not in the copy and wait for the next tick.
    if (!m_running || std::find(m_actions.begin(), m_actions.end(), action) == m_actions.end()) continue;
    float left = seconds;
    if (action->advance(*this, left)) takeFrom(m_actions, action);
  }
  if (m_running && m_wantsUpdate) update(seconds);
  // unscheduleUpdate only clears its flag, so the ticker comes to rest here.
  if (!m_wantsUpdate && m_actions.empty()) m_ticker.stop();
}

void Node::addListener(EventListener* listener) {
  if (!listener) return;
  // The old owner may hold the only other reference, and removal would then destroy the listener.
  const RefPtr<EventListener> held = listener;
  if (listener->m_owner) listener->m_owner->removeListener(listener);
  listener->m_owner = this;
  m_listeners.push_back(held);
}

void Node::removeListener(EventListener* listener) {
  if (const RefPtr<EventListener> removed = takeFrom(m_listeners, listener)) removed->m_owner = nullptr;
}

void Node::removeAllListeners() {
  for (EventListener* listener : std::exchange(m_listeners, {})) listener->m_owner = nullptr;
}

void Node::visit(Canvas& canvas, const DrawState& parent) {
  // Opacity 0 ends the visit only if it hides the children too or there are none.
  if (!m_visible || (m_color.a == 0 && (m_cascadesOpacity || m_children.empty()))) return;

  const DrawState own{parent.transform * getNodeToParentTransform(), parent.tint * m_color};
  // Colour and opacity are chosen separately. Where one doesn't cascade, the children get the
  // parent's: below a half opaque node in an opaque parent they stay opaque.
  const DrawState handedDown{own.transform,
                             {(m_cascadesColor ? own : parent).tint.rgb(), (m_cascadesOpacity ? own : parent).tint.a}};
  if (m_clipsToBounds) {
    canvas.drawClipped(own.transform, Rect(getContentSize()), [&] { drawWithChildren(canvas, own, handedDown); });
  } else {
    drawWithChildren(canvas, own, handedDown);
  }
}

void Node::drawWithChildren(Canvas& canvas, const DrawState& own, const DrawState& handedDown) {
  // Both loops share the iterator, which relies on the order by z: the node draws itself at the
  // first child that isn't negative. The list isn't copied, so drawing must not change it.
  auto child = m_children.begin();
  for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->visit(canvas, handedDown);
  draw(canvas, own);
  for (; child != m_children.end(); ++child) (*child)->visit(canvas, handedDown);
}

}  // namespace Engine
