#pragma once

#include <memory>

#include "platform/engine/renderer.h"

namespace Engine {

/// A renderer for the OpenGL ES 2 context that is current, and must stay so while the renderer lives.
/// Null, after a logged error, when the context cannot build its shaders.
std::shared_ptr<Renderer> makeGlRenderer();

}  // namespace Engine
