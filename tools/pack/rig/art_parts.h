#pragma once

#include <memory>
#include <vector>

#include "pack/rig/cameo.h"
#include "pack/rig/rig.h"

namespace Pack::Cast {

/// Holds the rigs and their art to each other, which takes every rig at once, since many read the shared art:
/// - each part that a bone draws at rest is in its rig's art, unless a `without` line of the rig names it, and a part
///   that a `without` line names is drawn by a bone at rest and missing from the art;
/// - each part of the art is drawn by a rig that reads its file: by a bone at rest, a key, a look, a pose or a still of
///   the rig, or by a picture that shows the rig. An element with an id is a part, unless an element of its file
///   refers to it by `href="#ID"` or `url(#ID)`: then it is a piece of other drawings.
/// A part that nothing draws is reported at its line with the nearest name that the rigs ask for, since it is most
/// likely that one misspelt. A file that cannot be read is left to the rigs' own jobs, which report it.
void RequireArtParts(const std::vector<std::shared_ptr<const Rig>>& rigs, const std::vector<CameoReference>& cameos,
                     Diagnostics& diagnostics);

}  // namespace Pack::Cast
