#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"
#include "platform/engine/scheduler.h"

namespace Engine {

class Action;
class Canvas;
class EventListener;

constexpr int kNoTag = -1;

/// Where and in what tint something is drawn: what a node hands down to its children.
struct DrawState {
  Transform transform;
  Color4 tint = kWhite;
};

/// Anything that has a place on the screen. Nodes form a tree in which parents own their children.
///
/// A node's own space runs from (0, 0) at its bottom left to its content size, and its children are placed in that
/// space. Its position is that of its anchor, around which it also scales and turns.
class Node : public Ref {
 public:
  Node();
  ~Node() override;
  static Node* create() { return Engine::create<Node>(); }
  virtual bool init() { return true; }

  // Placement
  virtual void setPosition(Vec2 position) { m_position = position; }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(x, m_position.y); }
  void setPositionY(float y) { setPosition(m_position.x, y); }
  Vec2 getPosition() const { return m_position; }
  float getPositionX() const { return m_position.x; }
  float getPositionY() const { return m_position.y; }
  /// In fractions of the content size; it may lie outside 0 to 1.
  void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
  Vec2 getAnchorPoint() const { return m_anchor; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(Size size) { m_contentSize = size; }
  virtual Size getContentSize() const { return m_contentSize; }
  void setScale(float scale) { m_scale = {scale, scale}; }
  void setScale(float x, float y) { m_scale = {x, y}; }
  void setScaleX(float scale) { m_scale.x = scale; }
  void setScaleY(float scale) { m_scale.y = scale; }
  float getScale() const { return m_scale.x; }
  float getScaleX() const { return m_scale.x; }
  float getScaleY() const { return m_scale.y; }
  /// Clockwise, in degrees.
  void setRotation(float degrees) { m_rotation = degrees; }
  float getRotation() const { return m_rotation; }

  // Between spaces; the world is the design area.
  Transform getNodeToParentTransform() const;
  Transform getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getNodeToWorldTransform().inverse().apply(worldPoint); }
  /// In the parent's space.
  Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect(getContentSize())); }
  Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(Rect(getContentSize())); }
  bool containsWorldPoint(Vec2 point) const { return Rect(getContentSize()).contains(convertToNodeSpace(point)); }

  // Looks
  virtual void setVisible(bool visible) { m_visible = visible; }
  /// The node's own flag, whatever its ancestors'.
  bool isVisible() const { return m_visible; }
  bool isVisibleWithAncestors() const;
  void setOpacity(uint8_t opacity) { m_color.a = opacity; }
  uint8_t getOpacity() const { return m_color.a; }
  void setColor(Color3 color) { m_color = {color, m_color.a}; }
  Color3 getColor() const { return m_color.rgb(); }
  /// Opacity and colour are the node's own unless these make them reach all that is below it.
  void setCascadeOpacityEnabled(bool enabled) { m_cascadesOpacity = enabled; }
  bool cascadesOpacity() const { return m_cascadesOpacity; }
  void setCascadeColorEnabled(bool enabled) { m_cascadesColor = enabled; }
  /// Cuts the node and its children off at its content rectangle.
  void setClipsToBounds(bool clips) { m_clipsToBounds = clips; }
  bool clipsToBounds() const { return m_clipsToBounds; }

  // Identity
  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }
  void setName(std::string_view name) { m_name = name; }
  const std::string& getName() const { return m_name; }

  // The tree. Children with a negative z are drawn behind their parent; of two with one z the later is on top.
  /// A child that has a parent moves over, with its actions. A null child is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  /// Clean-up stops the actions of the child and of all below it. A removed node lives to the end of the frame.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void setLocalZOrder(int zOrder);
  int getLocalZOrder() const { return m_zOrder; }
  void reorderChild(Node* child, int zOrder) { child->setLocalZOrder(zOrder); }
  Node* getParent() const { return m_parent; }
  /// In drawing order. Copy the list to add, remove or reorder while going through it.
  const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  /// The first node of this name anywhere below.
  Node* findDescendant(std::string_view name) const;

  // Being on stage. The tree does its own bookkeeping, so an override need not call these empty hooks.
  bool isRunning() const { return m_running; }
  /// Parents enter before their children, and exit after them.
  virtual void onEnter() {}
  /// Follows the scene's transition, or onEnter when there is none under way.
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExit() {}

  // Actions and the update go on while the node is on stage, visible or not.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }
  void scheduleUpdate();
  void unscheduleUpdate() { m_wantsUpdate = false; }
  virtual void update(float /*seconds*/) {}

  // Listeners hear input while the node is in the running scene, visible or not; what is drawn on top hears first.
  void addListener(EventListener* listener);
  void removeListener(EventListener* listener);
  /// Spares those of the children.
  void removeAllListeners();
  const std::vector<RefPtr<EventListener>>& getListeners() const { return m_listeners; }

  /// Draws the node and its children.
  void visit(Canvas& canvas, const DrawState& parent);

 protected:
  /// Draws the node itself, in its own space. The state holds its transform, colour and opacity.
  virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}
  /// The step of visit that draws the children around the node, for a class that wraps it in something.
  virtual void drawWithChildren(Canvas& canvas, const DrawState& own, const DrawState& handedDown);

 private:
  friend class Director;

  void enterStage();
  void finishEntering();
  void leaveStage();
  void stopActionsBelow();
  void insertInDrawingOrder(RefPtr<Node> child);
  void wakeTicker();
  void tick(float seconds);

  Vec2 m_position;
  Vec2 m_anchor;
  Vec2 m_scale{1, 1};
  Size m_contentSize;
  float m_rotation = 0;
  Color4 m_color = kWhite;
  int m_zOrder = 0;
  int m_tag = kNoTag;
  std::string m_name;

  bool m_visible = true;
  bool m_cascadesOpacity = false;
  bool m_cascadesColor = false;
  bool m_clipsToBounds = false;
  bool m_running = false;
  bool m_finishedEntering = false;
  bool m_wantsUpdate = false;

  Node* m_parent = nullptr;
  std::vector<RefPtr<Node>> m_children;
  std::vector<RefPtr<Action>> m_actions;
  std::vector<RefPtr<EventListener>> m_listeners;
  Ticker m_ticker;
};

}  // namespace Engine
