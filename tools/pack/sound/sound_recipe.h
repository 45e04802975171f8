#pragma once

namespace Pack {

struct Plan;

/// Renders content/music to sound/bgm and content/sounds to sound/fx, as Ogg files of an even loudness.
void PlanSounds(Plan& plan);

}  // namespace Pack
