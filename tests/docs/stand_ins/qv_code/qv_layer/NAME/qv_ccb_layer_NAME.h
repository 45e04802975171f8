#pragma once

// When the docs' examples are compiled, this stands for the header of a new screen's layer, which the steps of "A
// screen" in docs/architecture.md write, with the declaration that the screen's scene takes from it.
#include "qv_code/qv_layer/common/layout_file.h"

inline const LayoutFile kNAMELayout{"ccb_data/NAME.ccbi"};
