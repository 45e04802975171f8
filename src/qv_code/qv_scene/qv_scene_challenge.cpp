#include "qv_code/qv_scene/qv_scene_of_layout.h"

namespace {
constexpr LayoutFile kLayout = "ccb_data/challenge.ccbi";
}  // namespace

/// The screen that lists the challenges.
class qvSceneChallenge : public qvSceneOfLayout<kLayout> {
  PUMO_CLASS(qvSceneChallenge, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneChallenge);
