#include "qv_code/qv_scene/qv_scene_of_layout.h"

namespace {
constexpr LayoutFile kLayout = "ccb_data/stat.ccbi";
}  // namespace

/// The screen on which the stats of the hero and of his companion are raised.
class qvSceneStat : public qvSceneOfLayout<kLayout> {
  PUMO_CLASS(qvSceneStat, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneStat);
