#include "qv_code/qv_scene/qv_scene_of_layout.h"

namespace {
constexpr LayoutFile kLayout = "ccb_data/lobby.ccbi";
}  // namespace

/// The screen before an endless run. No other screen leads to it.
class qvSceneLobby : public qvSceneOfLayout<kLayout> {
  PUMO_CLASS(qvSceneLobby, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneLobby);
