#include "qv_code/qv_layer/lobby/qv_ccb_layer_lobby.h"
#include "qv_code/qv_scene/qv_scene_of_layout.h"

/// The screen before an endless run. No other screen leads to it.
class qvSceneLobby : public qvSceneOfLayout<kLobbyLayout> {
  PUMO_CLASS(qvSceneLobby, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneLobby);
