#include "qv_code/qv_layer/skill/qv_ccb_layer_skill.h"
#include "qv_code/qv_scene/qv_scene_of_layout.h"

/// The screen on which skills are bought, raised and equipped.
class qvSceneSkill : public qvSceneOfLayout<kSkillLayout> {
  PUMO_CLASS(qvSceneSkill, qvSceneOfLayout);
};

PUMO_REGISTER(qvSceneSkill);
