#include "qv_code/qv_layer/stat/qv_ccb_layer_stat.h"
#include "qv_code/qv_scene/qv_scene_of_layout.h"

/// The screen on which the stats of the hero and of his companion are raised.
class qvSceneStat : public qvSceneOfLayout<kStatLayout> {
  PUMO_CLASS(qvSceneStat, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneStat);
