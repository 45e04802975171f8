#pragma once

#include <string>
#include <vector>

#include "action/data/sprite_info.h"
#include "pack/rig/storyboard.h"

namespace Pack::Cast {

/// The record from which the game plays a rig. `feet` holds, for each picture, the pixel on which the figure stands.
SmartPtr<tObjectInfo> DefineSprite(const Rig& rig, const Storyboard& storyboard, const std::vector<Point>& feet);

/// Where the game looks for the definition, and for a picture in a look, from the top of the packaged folder.
std::string DefinitionPath(const Rig& rig);
std::string PicturePath(const Rig& rig, const Picture& picture, const Look& look);

}  // namespace Pack::Cast
