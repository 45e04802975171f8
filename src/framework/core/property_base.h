#pragma once

#include "framework/core/rtti.h"

class PropertyTypeBase;

namespace Core {

/// What the core knows of a class's table of persistent fields. `Property::PropertyData` is the table itself.
class PropertyBase {
 public:
  static const Rtti ms_Rtti;
  virtual const Rtti* GetRtti() const { return &ms_Rtti; }

  virtual ~PropertyBase() = default;

  virtual const PropertyTypeBase* GetProperty(const Util::String& name) const = 0;
};

}  // namespace Core
