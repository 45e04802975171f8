#include "qv_code/qv_scene/qv_scene_of_layout.h"

namespace {
constexpr LayoutFile kLayout = "ccb_data/skill.ccbi";
}  // namespace

/// The screen on which skills are bought, raised and equipped.
class qvSceneSkill : public qvSceneOfLayout<kLayout> {
  PUMO_CLASS(qvSceneSkill, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneSkill);
