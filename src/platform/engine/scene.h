#pragma once

#include <functional>

#include "platform/engine/node.h"

namespace Engine {

/// The root of what one screen shows.
class Scene : public Node {
 public:
  Scene() { Node::setContentSize(kDesignSize); }
  static Scene* create() { return Engine::create<Scene>(); }

  /// Called when the scene has come in, with or without a transition, after its nodes have been told.
  /// A scene that is replaced before it is all there is never told.
  void setTransitionFinishedCallback(std::function<void()> callback) { m_transitionFinished = std::move(callback); }

 private:
  friend class Director;
  std::function<void()> m_transitionFinished;
};

}  // namespace Engine
