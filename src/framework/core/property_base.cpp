#include "framework/core/property_base.h"

const Core::Rtti Core::PropertyBase::ms_Rtti("Core::PropertyBase", nullptr, nullptr, sizeof(Core::PropertyBase));
