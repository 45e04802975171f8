/*
 * Cuts a comma list into whole numbers, in the order of the text.
 */
#include "qv_code/qv_game/data/design_table.h"

Util::Array<int> SplitNumbers(const Util::String& text) {
  Util::Array<int> numbers;
  for (const Util::String& piece : text.Tokenize(",")) numbers.Append(piece.AsInt());
  return numbers;
}
