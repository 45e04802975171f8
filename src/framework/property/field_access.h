#pragma once

#include <optional>

#include "framework/core/ref_count.h"
#include "framework/util/variant.h"

namespace Property {

/// Gets or sets, as text, a stored value that a dotted name leads to. It is how scripts and tools look into a record.
///
///     Bone                               a field
///     EqusipedItem.2                     an element of an array or a list
///     Puzzles                            all of one, joined by commas
///     Worlds.WorldList.0.IsOpen          through a nested record and the key of a map
///     Items.ItemList.count               the size of a container (get only)
///
/// Setting a field of a record that is not there yet makes that record, except in an array.
class FieldAccess {
 public:
  /// Nothing if the name leads nowhere.
  static std::optional<Util::String> Get(const Core::RefCount* object, const Util::String& dottedName);
  /// The names of the fields of the record that the name leads to: nothing if it leads nowhere or to a value.
  static std::optional<Util::Array<Util::String>> FieldsOf(const Core::RefCount* object,
                                                           const Util::String& dottedName);
  /// False, with nothing changed, if the name leads nowhere or the text is no value of the field's kind.
  static bool Set(Core::RefCount* object, const Util::String& dottedName, const Util::String& text);

  // The rest is for the kinds of field, which each use up their own steps of the name.
  bool IsSetting() const { return m_isSetting; }
  bool AtEnd() const { return m_next == m_steps.Size(); }
  /// The next step, if it is a key of that kind.
  std::optional<Util::String> TakeKey(Util::Variant::Type kind);
  /// The next step, if it is an index below `count`.
  std::optional<int> TakeIndex(int count);
  /// Answers, and gives true, if a container's size is what is asked for.
  bool AnswerCount(int count);
  /// Goes on with a field of that record.
  bool Enter(Core::RefCount* record);
  /// At the name's end: hands out `value`, or overwrites it.
  bool Exchange(Util::Variant::Type kind, Util::String& value);
  /// The same for all the values of an array or a list, or for the one that the next step names.
  bool Exchange(Util::Variant::Type kind, Util::Array<Util::String>& values);

 private:
  explicit FieldAccess(const Util::String& dottedName) : m_steps(dottedName.Tokenize(".")) {}

  Util::Array<Util::String> m_steps;
  int m_next = 0;
  bool m_isSetting = false;
  Util::String m_text;
  /// Whether a name that ends at a record is answered with its fields, which are then held here.
  bool m_isListingFields = false;
  Util::Array<Util::String> m_fields;
};

}  // namespace Property
