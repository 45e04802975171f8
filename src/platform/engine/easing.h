#pragma once

namespace Engine {

/// The shapes that a movement from one value to another can have.
enum class Easing { Linear, Step, In, Out, InOut, BackIn, BackOut, Elastic, Bounce };

/// How far along the way a movement is at a progress from 0 to 1. Some shapes overshoot.
float ease(Easing easing, float progress);

}  // namespace Engine
