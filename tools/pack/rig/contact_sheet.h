#pragma once

namespace Pack {

struct Arguments;
class Diagnostics;

/// Draws the frames of a rig's animations side by side, with the ground line, the body boxes in blue and the attack
/// boxes in red. Any words pick the animations whose names start so.
void RunContactSheet(const Arguments& arguments, Diagnostics& diagnostics);

}  // namespace Pack
