#pragma once

#include <string_view>
#include <type_traits>

#include "framework/core/ref_count.h"
#include "framework/util/array.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

/// One text in every language, indexed by language code. Read it with `ResourceManager::GetLocalString`.
using LocalizedText = Util::Array<Util::String>;

/// In a field that names a row of another table: no row.
inline constexpr int kNoKey = -1;

/// A design table whose rows are found by key. It is filled once from the file that its class names in `kFileName`,
/// and from then on only looked up. Walk it in key order with `for (const auto& [key, row] : table.Rows)`.
template <class KeyType, class RowType>
class KeyedTable : public Core::RefCount {
 public:
  using Key = KeyType;
  using Row = RowType;

  /// Null for a key that the table does not hold.
  Row* Find(std::conditional_t<std::is_scalar_v<Key>, Key, std::string_view> key) const {
    return RowAt(Rows.FindIndex(key));
  }
  /// The row at a position in key order; null beyond either end.
  Row* RowAt(int position) const {
    return position >= 0 && position < Size() ? Rows.ValueAtIndex(position).Get() : nullptr;
  }
  int Size() const { return Rows.Size(); }

  Util::Map<Key, SmartPtr<Row>> Rows;
};

/// The numbers of a text such as "3,5,7". Empty pieces are dropped, and a piece that is no number gives 0.
Util::Array<int> SplitNumbers(const Util::String& text);
