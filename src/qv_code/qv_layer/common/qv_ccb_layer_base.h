#pragma once

#include <string_view>

#include "framework/core/smart_ptr.h"
#include "framework/messaging/message.h"
#include "platform/engine/layer.h"
#include "platform/layout/bindings.h"
#include "platform/layout/loader_library.h"
#include "platform/layout/timeline_manager.h"

/// A part of a screen that is read from a layout file: a panel, a popup, a widget, a row of a list.
///
/// A subclass names its members and buttons in `DeclareBindings`, fills itself in `onNodeLoaded`, and makes itself
/// known to the layouts with one line in its source file:
///
///     const bool kRegistered = Engine::registerLoader<qvOption>("qvCCBLayerOptionLoader");
class qvCCBLayerBase : public Engine::Layer, public Engine::LayoutTarget {
 public:
  /// Offers "onClose". An override takes its place, so it declares "onClose" itself if it has such a button.
  void DeclareBindings(Engine::Bindings& bind) override;
  virtual void onClose(Engine::Ref* /*sender*/) { setVisible(false); }

  // What a screen tells its layers. A widget inside a layer hears these only if that layer passes them on.
  /// After the file has been read. The common layers are not told.
  virtual void InitLayer() {}
  virtual void EndLayer() {}
  virtual void UpdateLayer(float /*dt*/) {}
  /// True consumes the message: neither the later layers nor the scene see it.
  virtual bool HandleMessage(const SmartPtr<Messaging::Message>& /*message*/) { return false; }
  virtual void OnSceneEnter() {}
  virtual void OnSceneExit() {}

  // The timelines of its file. Without them, playing does nothing.
  void SetAnimMgr(Engine::TimelineManager* timelines) { m_timelines = timelines; }
  Engine::TimelineManager* GetAnimMgr() const { return m_timelines; }
  void takeTimelines(Engine::TimelineManager* timelines) override { SetAnimMgr(timelines); }
  void PlayAnim(std::string_view timeline);
  /// Runs "play", if there is such a timeline.
  void PlayDefaultAnim();
  /// Shows the layer and runs "play": how a popup opens.
  void ShowAndPlay();

  /// Whether touches come to `onTouchBegan` and its kin.
  void setTouchEnabledOnebyOne(bool enabled) { setTouchEnabled(enabled, TouchMode::OneByOne); }

 private:
  Engine::RefPtr<Engine::TimelineManager> m_timelines;
};

/// A modal layer: while it is visible, it takes every touch that its own buttons leave.
class qvCCBLayerPopupBase : public qvCCBLayerBase {
 public:
  /// An override calls this.
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  bool onTouchBegan(Engine::Touch*, Engine::Event*) override { return isVisible(); }
};
