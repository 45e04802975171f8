#include "action/runtime/components/cmp_shadow.h"

PUMO_REGISTER(CmpShadow);

CmpShadow::CmpShadow() {
  SpriteName = kPicture.Name();
  m_drawsAtHeight = false;
}
