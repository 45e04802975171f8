#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/engine/node.h"

/// Changes that a node goes through by itself over time: `node->runAction(FadeOut::create(0.3f))`.
namespace Engine {

class Action : public Ref {
 public:
  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }

  /// Begins, or begins again, on this node.
  virtual void start(Node& target) = 0;
  /// Uses up to `seconds` and leaves in it what remains. True once the action is over.
  virtual bool advance(Node& target, float& seconds) = 0;
  /// The action is cut short.
  virtual void interrupt(Node& /*target*/) {}
  /// A new action that undoes this one; null for one that cannot be undone.
  virtual Action* reverse() const { return nullptr; }

 private:
  int m_tag = kNoTag;
};

/// Gives an action its `create`, which takes the constructor's arguments.
template <class Derived, class Base>
class Creatable : public Base {
 public:
  using Base::Base;

  template <class... Arguments>
  static Derived* create(Arguments&&... arguments) {
    return Engine::create<Derived>(std::forward<Arguments>(arguments)...);
  }
};

/// An action that takes a fixed time.
class TimedAction : public Action {
 public:
  explicit TimedAction(float duration) : m_duration(duration) {}

  float getDuration() const { return m_duration; }
  void start(Node& target) final;
  bool advance(Node& target, float& seconds) final;

 protected:
  virtual void begin(Node& /*target*/) {}
  /// Progress runs from 0 to 1, and always arrives there.
  virtual void apply(Node& /*target*/, float /*progress*/) {}

 private:
  float m_duration;
  float m_elapsed = 0;
};

class DelayTime : public Creatable<DelayTime, TimedAction> {
 public:
  using Creatable::Creatable;
  Action* reverse() const override { return create(getDuration()); }
};

/// Hides and shows the node, and leaves it as it was.
class Blink : public Creatable<Blink, TimedAction> {
 public:
  Blink(float duration, int blinks) : Creatable(duration), m_blinks(blinks) {}
  void interrupt(Node& target) override;
  Action* reverse() const override { return create(getDuration(), m_blinks); }

 private:
  void apply(Node& target, float progress) override;

  int m_blinks;
  bool m_hiding = false;
};

/// Goes from the opacity that the node has to another.
class FadeTo : public Creatable<FadeTo, TimedAction> {
 public:
  FadeTo(float duration, uint8_t opacity) : Creatable(duration), m_to(opacity) {}

 private:
  void begin(Node& target) override { m_from = target.getOpacity(); }
  void apply(Node& target, float progress) override;

  uint8_t m_from = 0;
  uint8_t m_to;
};

class FadeIn : public Creatable<FadeIn, FadeTo> {
 public:
  explicit FadeIn(float duration) : Creatable(duration, kOpaque) {}
  Action* reverse() const override;
};

class FadeOut : public Creatable<FadeOut, FadeTo> {
 public:
  explicit FadeOut(float duration) : Creatable(duration, 0) {}
  Action* reverse() const override { return FadeIn::create(getDuration()); }
};

/// Adds to whatever else moves the node meanwhile.
class MoveBy : public Creatable<MoveBy, TimedAction> {
 public:
  MoveBy(float duration, Vec2 offset) : Creatable(duration), m_offset(offset) {}
  Action* reverse() const override { return create(getDuration(), -m_offset); }

 private:
  void begin(Node& target) override { m_from = m_last = target.getPosition(); }
  void apply(Node& target, float progress) override;

  Vec2 m_offset;
  Vec2 m_from;
  Vec2 m_last;
};

class ScaleTo : public Creatable<ScaleTo, TimedAction> {
 public:
  ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
  ScaleTo(float duration, float x, float y) : Creatable(duration), m_to(x, y) {}

 private:
  void begin(Node& target) override { m_from = {target.getScaleX(), target.getScaleY()}; }
  void apply(Node& target, float progress) override;

  Vec2 m_from;
  Vec2 m_to;
};

class RotateBy : public Creatable<RotateBy, TimedAction> {
 public:
  RotateBy(float duration, float degrees) : Creatable(duration), m_degrees(degrees) {}
  Action* reverse() const override { return create(getDuration(), -m_degrees); }

 private:
  void begin(Node& target) override { m_from = target.getRotation(); }
  void apply(Node& target, float progress) override { target.setRotation(m_from + m_degrees * progress); }

  float m_degrees;
  float m_from = 0;
};

/// Calls a function, which may stop the node's actions or remove the node.
class CallFunc : public Creatable<CallFunc, Action> {
 public:
  explicit CallFunc(std::function<void()> call) : m_call(std::move(call)) {}
  void start(Node& /*target*/) override {}
  bool advance(Node& target, float& seconds) override;

 private:
  std::function<void()> m_call;
};

class RemoveSelf : public Creatable<RemoveSelf, Action> {
 public:
  void start(Node& /*target*/) override {}
  bool advance(Node& target, float& seconds) override;
};

/// One action after the other: `Sequence::create({DelayTime::create(1.f), RemoveSelf::create()})`.
class Sequence : public Action {
 public:
  explicit Sequence(const std::vector<Action*>& steps);
  static Sequence* create(const std::vector<Action*>& steps) { return Engine::create<Sequence>(steps); }

  void start(Node& target) override;
  bool advance(Node& target, float& seconds) override;
  void interrupt(Node& target) override;
  Action* reverse() const override;

 private:
  std::vector<RefPtr<Action>> m_steps;
  size_t m_current = 0;
  bool m_stepStarted = false;
};

class RepeatForever : public Creatable<RepeatForever, Action> {
 public:
  explicit RepeatForever(Action* body) : m_body(body) {}

  void start(Node& target) override;
  bool advance(Node& target, float& seconds) override;
  void interrupt(Node& target) override;

 private:
  RefPtr<Action> m_body;
  bool m_interrupted = false;
};

}  // namespace Engine
