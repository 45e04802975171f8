#include "qv_code/qv_layer/challenge/qv_ccb_layer_challenge.h"
#include "qv_code/qv_scene/qv_scene_of_layout.h"

/// The screen that lists the challenges.
class qvSceneChallenge : public qvSceneOfLayout<kChallengeLayout> {
  PUMO_CLASS(qvSceneChallenge, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneChallenge);
