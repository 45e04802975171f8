/*
 * Walks a dotted name through nested records to read, write or list what it leads to. Each static
 * function makes one `FieldAccess`, sets its mode and calls `Enter`, which finds the field for the
 * next step and hands the walk to the field's `Access`. The field goes on through the public
 * functions here, which use up steps until `Exchange` meets the end of the name. `m_text` carries
 * the value in both directions, and `m_next` only moves forward, so a step once taken is not given
 * back.
 */
#include "framework/property/field_access.h"

#include "framework/property/checked_text.h"
#include "framework/property/property_data.h"
#include "framework/property/property_type_base.h"
#include "framework/property/property_util.h"

namespace Property {

using Kind = Util::Variant::Type;

std::optional<Util::String> FieldAccess::Get(const Core::RefCount* object, const Util::String& dottedName) {
  FieldAccess access(dottedName);
  // Getting and setting share one walk, which only changes the object when it is setting.
  if (!access.Enter(const_cast<Core::RefCount*>(object))) return std::nullopt;
  return access.m_text;
}

std::optional<Util::Array<Util::String>> FieldAccess::FieldsOf(const Core::RefCount* object,
                                                               const Util::String& dottedName) {
  FieldAccess access(dottedName);
  access.m_isListingFields = true;
  // A name that ends at a plain value also succeeds, through `Exchange`, but lists no fields; the
  // second test turns that into nothing.
  if (!access.Enter(const_cast<Core::RefCount*>(object)) || access.m_fields.IsEmpty()) return std::nullopt;
  return access.m_fields;
}

bool FieldAccess::Set(Core::RefCount* object, const Util::String& dottedName, const Util::String& text) {
  FieldAccess access(dottedName);
  access.m_isSetting = true;
  access.m_text = text;
  return access.Enter(object);
}

std::optional<Util::String> FieldAccess::TakeKey(Kind kind) {
  if (AtEnd() || !IsWellFormed(kind, m_steps[m_next])) return std::nullopt;
  const Util::String& step = m_steps[m_next++];
  // A number is written afresh, so "007" becomes "7" and one key has one spelling.
  return kind == Kind::Int ? Util::String::FromInt(step.AsInt()) : step;
}

std::optional<int> FieldAccess::TakeIndex(int count) {
  const auto key = TakeKey(Kind::Int);
  if (!key || key->AsInt() < 0 || key->AsInt() >= count) return std::nullopt;
  return key->AsInt();
}

bool FieldAccess::AnswerCount(int count) {
  // Only a last step can ask for the size. When setting, the word goes on to `TakeIndex`, which
  // refuses it as no number.
  if (m_isSetting || m_next != m_steps.Size() - 1 || m_steps[m_next] != "count") return false;
  m_text = Util::String::FromInt(count);
  return true;
}

bool FieldAccess::Enter(Core::RefCount* record) {
  if (AtEnd() && m_isListingFields && record) {
    // Goes from the record's own class up through its bases, so inherited fields come after its
    // own. A class without a table is passed over.
    for (const Core::Rtti* kind = record->GetRtti(); kind; kind = kind->GetParent()) {
      if (const PropertyData* table = kind->GetPropertyData()) {
        for (const auto& [name, field] : table->GetProperties()) m_fields.Append(name);
      }
    }
    return true;
  }
  // A name that ends at a record has no single text to get or set.
  if (AtEnd()) return false;
  const PropertyTypeBase* field = Propoerty::PropertyUtil::GetPropertyByName(record, m_steps[m_next++]);
  return field && field->Access(record, *this);
}

bool FieldAccess::Exchange(Kind kind, Util::String& value) {
  // The text is tested before `value` is touched, so a refused one leaves the old value in place.
  if (!AtEnd() || (m_isSetting && !IsWellFormed(kind, m_text))) return false;
  if (m_isSetting) {
    value = m_text;
  } else {
    m_text = value;
  }
  return true;
}

bool FieldAccess::Exchange(Kind kind, Util::Array<Util::String>& values) {
  if (AnswerCount(values.Size())) return true;
  if (!AtEnd()) {
    const auto index = TakeIndex(values.Size());
    // The other `Exchange` insists on the name's end, so a further step after the index makes the
    // whole access fail.
    return index && Exchange(kind, values[*index]);
  }
  if (!m_isSetting) {
    m_text = Util::String::Concatenate(values, ",");
    return true;
  }
  values = m_text.Tokenize(",");
  return std::all_of(values.begin(), values.end(), [&](const auto& value) { return IsWellFormed(kind, value); });
}

}  // namespace Property
