#pragma once

#include "pack/rig/storyboard.h"

namespace Pack::Cast {

/// Reports what would make the game fail without a word: a state left waiting for the end of a looping animation, a
/// body without a box, an effect that stays for ever.
void CheckSpriteRules(const Rig& rig, const Storyboard& storyboard, Diagnostics& diagnostics);

}  // namespace Pack::Cast
