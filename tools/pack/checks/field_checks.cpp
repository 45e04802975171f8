#include "framework/property/property_data.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"

namespace Pack {
namespace {

/// Each field of a row, its class's own first.
template <class Visit>
void ForEachField(const Core::RefCount& row, Visit visit) {
  for (const Core::Rtti* record = row.GetRtti(); record; record = record->GetParent()) {
    if (const Property::PropertyData* table = record->GetPropertyData()) {
      for (const auto& [name, field] : table->GetProperties()) visit(*field);
    }
  }
}

}  // namespace

/// The reader holds a file field to its kind; what it cannot see is whether the content makes that file.
void CheckFileFields(const ContentView& content) {
  for (const Core::RefCount* row : content.AllRows()) {
    ForEachField(*row, [&](const PropertyTypeBase& field) {
      const Util::String value = field.GetFileKind() ? field.GetValueWithString(row) : Util::String();
      if (!value.IsEmpty()) content.At(*row, field.GetName()).RequireFileOfKind(*field.GetFileKind(), value);
    });
  }
}

}  // namespace Pack
