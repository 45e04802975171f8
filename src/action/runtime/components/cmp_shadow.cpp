#include "action/runtime/components/cmp_shadow.h"

#include "platform/engine/code_name.h"

namespace {

/// The shadow takes the picture that the animation has turned to, so the animation must run first, or the shadow turns
/// a picture late.
const Engine::CodeName kAnimationFirst{Engine::CodeName::EarlierComponent, "CmpAnimation", {"CmpShadow"}};

}  // namespace

PUMO_REGISTER(CmpShadow);

CmpShadow::CmpShadow() {
  SpriteName = kPicture.Name();
  m_drawsAtHeight = false;
}
