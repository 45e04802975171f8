#include "framework/core/ref_count.h"

namespace Core {

const Rtti RefCount::ms_Rtti("RefCount", &RefCount::FactoryCreator, nullptr, sizeof(RefCount));

void RefCount::Destroy() const {
  // A destructor may wrap `this` in a passing SmartPtr, which must not delete the object a second time.
  m_refCount = 1;
  delete this;
}

}  // namespace Core
