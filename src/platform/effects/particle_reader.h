#pragma once

#include "platform/engine/particle_system.h"
#include "platform/layout/attributes.h"

namespace Engine {

/// Makes the spray of a <particles>, in an effect or a layout, reading each of its values through its declaration:
/// one that breaks the rule is reported at its line and left at its default.
ParticleSystem* readParticles(Markup::Attributes& attributes, Size parentSize);

}  // namespace Engine
