#pragma once

#include "pack/rig/storyboard.h"

namespace Pack::Cast {

/// Reports what would make the game fail without a word, whatever plays the animation: a body without a box, an effect
/// that stays for ever, a protection that never ends.
void CheckSpriteRules(const Rig& rig, const Storyboard& storyboard, Diagnostics& diagnostics);

}  // namespace Pack::Cast
