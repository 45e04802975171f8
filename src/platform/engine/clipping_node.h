#pragma once

#include "platform/engine/node.h"

namespace Engine {

/// Shows its children only where its stencil draws. The stencil is placed like a child, but isn't seen.
/// For a node's own rectangle Node::setClipsToBounds is simpler.
class ClippingNode : public Node {
 public:
  explicit ClippingNode(Node* stencil = nullptr) : m_stencil(stencil) {}
  static ClippingNode* create(Node* stencil = nullptr) { return Engine::create<ClippingNode>(stencil); }

  /// Without a stencil nothing is clipped.
  void setStencil(Node* stencil) { m_stencil = stencil; }
  Node* getStencil() const { return m_stencil; }

 protected:
  void drawWithChildren(Canvas& canvas, const DrawState& own, const DrawState& handedDown) override;

 private:
  RefPtr<Node> m_stencil;
};

}  // namespace Engine
