#pragma once

#include "framework/io/log.h"
#include "platform/engine/node.h"

/// The tag of the button that called a handler, by which a layout tells the buttons of one selector apart.
/// `Engine::kNoTag`, reported, for a sender that is no node.
inline int TagOf(const Engine::Ref* sender) {
  if (const auto* node = dynamic_cast<const Engine::Node*>(sender)) return node->getTag();
  g_error("TagOf - the sender of a button's handler is no node\n");
  return Engine::kNoTag;
}
