#pragma once

#include "platform/engine/node.h"

/// The tag of the button that called a handler, by which a layout tells the buttons of one selector apart.
inline int TagOf(const Engine::Ref* sender) { return static_cast<const Engine::Node*>(sender)->getTag(); }
