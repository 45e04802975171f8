#pragma once

namespace Pack {

struct Plan;

/// Copies the sources that the game reads as they are written: layouts, maps, effects, shaders and the blueprints.
void PlanCopies(Plan& plan);

}  // namespace Pack
