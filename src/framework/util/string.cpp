/*
 * Implements an owning, zero-terminated byte string with formatting, searching, splitting, path
 * handling and conversion to numbers. The text lies in an inline buffer or in an owned heap block.
 * `Set` and `AppendRange` make room, swap blocks through `AdoptHeap` and finish with `SetLength`,
 * which writes the terminator. Searches run on string views and turn a miss into `kInvalidIndex`;
 * the cutting methods build on this, since `TerminateAtIndex` ignores that index. The vector and
 * matrix readers go through `Tokenize` and `AsFloat`.
 */
#include "framework/util/string.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "framework/math/matrix44.h"
#include "framework/util/c_locale.h"

namespace Util {
namespace {

constexpr size_t kNone = std::string_view::npos;

int ToIndex(size_t position) { return position == kNone ? kInvalidIndex : static_cast<int>(position); }
char Lower(char c) { return String::IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return String::IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// A slash anywhere beats a backslash, and either beats a colon, whatever their positions: "C:/a"
// gives 2, while "C:a" gives 1.
size_t LastSeparator(std::string_view path) {
  for (const char separator : {'/', '\\', ':'}) {
    if (const size_t position = path.rfind(separator); position != kNone) return position;
  }
  return kNone;
}

std::string_view WithoutFinalSeparator(std::string_view path) {
  if (!path.empty() && LastSeparator(path) == path.size() - 1) path.remove_suffix(1);
  return path;
}

// Missing numbers stay 0 and surplus ones are ignored: read as four values, "1, 2" gives 1, 2, 0,
// 0.
template <int Count>
std::array<float, Count> ParseFloats(const String& text) {
  std::array<float, Count> values{};
  const Array<String> tokens = text.Tokenize(", \t");
  for (int i = 0; i < std::min(Count, tokens.Size()); ++i) values[i] = tokens[i].AsFloat();
  return values;
}

/// `members` is what stands between the brackets of a pattern.
bool IsInSet(signed char c, std::string_view members) {
  while (!members.empty()) {
    // A '-' with nothing after it stands for itself, as in "a-". The ends of a range may come in
    // either order.
    const bool isRange = members.size() >= 3 && members[1] == '-';
    const signed char first = members[0];
    const signed char last = members[isRange ? 2 : 0];
    if (c >= std::min(first, last) && c <= std::max(first, last)) return true;
    members.remove_prefix(isRange ? 3 : 1);
  }
  return false;
}

/// How many bytes at the head of the pattern match `c`; 0 when they do not.
size_t MatchOne(char c, std::string_view pattern) {
  switch (pattern[0]) {
    case '?': return 1;
    case '\\': return pattern.size() > 1 && pattern[1] == c ? 2 : 0;
    case '[': {
      // The set ends at the first ']'. For "[a-c]x" `close` is 4, so a match uses up 5 pattern
      // bytes; an unclosed set matches nothing.
      const size_t close = pattern.find(']');
      return close != kNone && IsInSet(c, pattern.substr(1, close - 1)) ? close + 1 : 0;
    }
    default: return pattern[0] == c ? 1 : 0;
  }
}

}  // namespace

String& String::operator=(const String& other) {
  if (this != &other) SetCharPtr(other.AsCharPtr());
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this == &other) return *this;
  // A heap block just changes owner, but inline text lies inside `other` itself and has to be
  // copied.
  if (other.m_heap) {
    AdoptHeap(std::exchange(other.m_heap, nullptr), std::exchange(other.m_capacity, 0));
    m_length = other.m_length;
  } else {
    Set(other.m_inline, other.m_length);
  }
  other.SetLength(0);
  return *this;
}

// Takes ownership of a block from `new[]`, or null to return to the inline buffer. The old block
// is freed at once, so anything still needed from it must be copied first.
void String::AdoptHeap(char* block, int capacity) {
  delete[] m_heap;
  m_heap = block;
  m_capacity = capacity;
}

// The buffer must already have room for `length` + 1 bytes.
void String::SetLength(int length) {
  m_length = length;
  Buffer()[length] = '\0';
}

// Cuts the text to fit and returns true only if nothing was lost: four characters need a `size` of
// 5. With a `size` of 4, three are copied and the result is false.
bool String::CopyToBuffer(char* buffer, int size) const {
  if (size < 1) return false;
  buffer[View().copy(buffer, size - 1)] = '\0';
  return m_length < size;
}

int String::HashCode() const {
  const auto signedShift = [](uint32_t value, int bits) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) >> bits);
  };
  uint32_t hash = 0;
  for (const char c : *this) {
    // The cast makes the hash independent of whether plain `char` is signed.
    hash += static_cast<uint32_t>(static_cast<signed char>(c));
    hash += hash << 10;
    hash ^= signedShift(hash, 6);
  }
  hash += hash << 3;
  hash ^= signedShift(hash, 11);
  hash += hash << 15;
  // Without the top bit the result is never negative, which `HashTable` needs to use its remainder
  // as a bucket index.
  return static_cast<int>(hash & 0x7FFFFFFF);
}

void String::Set(const char* bytes, int length) {
  if (!bytes) {
    AdoptHeap(nullptr, 0);
    SetLength(0);
    return;
  }
  // Bytes from this string's own buffer always fit, so they are never freed before they are read.
  if (!Fits(length)) AdoptHeap(new char[length + 1], length + 1);
  std::memmove(Buffer(), bytes, length);
  SetLength(length);
}

void String::SetCharPtr(const char* text) { Set(text, text ? StrLen(text) : 0); }

void String::AppendRange(const char* bytes, int length) {
  if (length < 1) return;
  const int total = m_length + length;
  if (Fits(total)) {
    std::memmove(Buffer() + m_length, bytes, length);
  } else {
    // The spare half saves reallocations: when a total of 40 does not fit, the new block gets 60
    // bytes. The old block lives until both copies are done, because `bytes` may point into it.
    const int capacity = total + total / 2;
    char* block = new char[capacity];
    std::memcpy(block, AsCharPtr(), m_length);
    std::memcpy(block + m_length, bytes, length);
    AdoptHeap(block, capacity);
  }
  SetLength(total);
}

void String::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  FormatArgList(format, arguments);
  va_end(arguments);
}

void String::FormatArgList(const char* format, va_list arguments) {
  const ScopedCLocale locale;
  // Formatting into a local buffer lets the arguments point into this string. Longer output is cut
  // to `kMaxFormatLength`, which does not count as a failure; an error leaves the string empty.
  char buffer[kMaxFormatLength + 1];
  const bool ok = std::vsnprintf(buffer, sizeof buffer, format, arguments) >= 0;
  SetCharPtr(ok ? buffer : "");
}

String String::StaticFormat(const char* format, ...) {
  String result;
  va_list arguments;
  va_start(arguments, format);
  result.FormatArgList(format, arguments);
  va_end(arguments);
  return result;
}

// Shows the four bytes stored at `address`, not the address itself. Null gives "0x0".
String String::FromPtr(const void* address) {
  uint32_t word = 0;
  if (address) std::memcpy(&word, address, sizeof word);
  return StaticFormat("0x%x", word);
}

String String::Concatenate(const Array<String>& pieces, std::string_view separator) {
  String result;
  for (int i = 0; i < pieces.Size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

// A `start` at or past the end is a miss, even for an empty `text`.
int String::FindStringIndex(std::string_view text, int start) const {
  return start < m_length ? ToIndex(View().find(text, start)) : kInvalidIndex;
}

int String::FindCharIndex(char c, int start) const { return ToIndex(View().find(c, start)); }

bool String::ContainsCharFromSet(std::string_view set) const { return View().find_first_of(set) != kNone; }

bool String::MatchPattern(std::string_view text, std::string_view pattern) {
  while (!pattern.empty()) {
    if (pattern[0] == '*') {
      // Lets the star swallow nothing, then one character more each time, until the rest matches.
      // For "abc" and "a*c" the star first leaves "bc", which fails, then "c", which matches.
      for (size_t skipped = 0; skipped <= text.size(); ++skipped) {
        if (MatchPattern(text.substr(skipped), pattern.substr(1))) return true;
      }
      return false;
    }
    // When the text has run out, whatever is left of the pattern fails here, unless it starts with
    // a star.
    const size_t matched = text.empty() ? 0 : MatchOne(text[0], pattern);
    if (matched == 0) return false;
    text.remove_prefix(1);
    pattern.remove_prefix(matched);
  }
  return text.empty();
}

int String::Tokenize(std::string_view separators, Array<String>& tokens) const {
  // The new array is complete before the old one goes, so this string may itself be an element of
  // `tokens`.
  tokens = Tokenize(separators);
  return tokens.Size();
}

Array<String> String::Tokenize(std::string_view separators) const { return Tokenize(separators, '\0'); }

int String::Tokenize(std::string_view separators, char fence, Array<String>& tokens) const {
  tokens = Tokenize(separators, fence);
  return tokens.Size();
}

Array<String> String::Tokenize(std::string_view separators, char fence) const {
  Array<String> tokens;
  // The view ends at the first zero byte, so the fence '\0', passed by the overload without one,
  // never matches.
  const std::string_view text = AsCharPtr();
  for (size_t start = text.find_first_not_of(separators); start != kNone;) {
    size_t stop = kNone;
    // A fence counts only at the start of a token. With a blank as separator and '"' as fence, `a
    // "b c"` gives "a" and "b c", and `""` gives an empty token. If the closing fence is absent,
    // the token ends at the next separator.
    if (text[start] == fence) stop = text.find(fence, ++start);
    if (stop == kNone) stop = std::min(text.find_first_of(separators, start), text.size());
    tokens.Append(text.substr(start, stop - start));
    start = text.find_first_not_of(separators, stop + 1);
  }
  return tokens;
}

// Tokens are paired by position, as '=' is merely a separator: `name="a b" size=3` gives "name"
// with "a b" and "size" with "3". An empty value must therefore be written as `""`, except at the
// end. A repeated key keeps all its pairs.
Map<String, String> String::ParseKeyValuePairs(const String& text) {
  const Array<String> tokens = text.Tokenize(" \t\n=", '"');
  Map<String, String> pairs;
  for (int i = 0; i < tokens.Size(); i += 2) pairs.Add(tokens[i], tokens.IsValidIndex(i + 1) ? tokens[i + 1] : "");
  return pairs;
}

String String::ExtractRange(int from, int length) const {
  // `substr` throws for a start past the end, so `from` is clamped; a negative length gives an
  // empty string.
  return View().substr(std::clamp(from, 0, m_length), std::max(length, 0));
}

// Ignores an index outside the text, so callers can pass on the result of a failed search.
void String::TerminateAtIndex(int index) {
  if (index >= 0 && index < m_length) SetLength(index);
}

void String::Strip(std::string_view set) { TerminateAtIndex(ToIndex(View().find_first_of(set))); }

void String::TrimLeft(std::string_view set) {
  const int kept = ToIndex(View().find_first_not_of(set));
  *this = kept == kInvalidIndex ? String() : ExtractToEnd(kept);
}

// The cut falls behind the last character to keep: in "ab  " that is index 1, so the length
// becomes 2. If none is kept, -1 + 1 gives 0 and empties the string.
void String::TrimRight(std::string_view set) { TerminateAtIndex(ToIndex(View().find_last_not_of(set)) + 1); }

void String::Trim(std::string_view set) {
  TrimLeft(set);
  TrimRight(set);
}

void String::SubstituteString(std::string_view what, std::string_view with) {
  // An empty `what` would be found at 0 forever without shortening `rest`.
  if (what.empty()) return;
  String result;
  std::string_view rest = View();
  for (size_t found = rest.find(what); found != kNone; found = rest.find(what)) {
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    result += rest.substr(0, found);
    result += with;
    rest.remove_prefix(found + what.size());
  }
  result += rest;
  *this = std::move(result);
}

void String::ReplaceChars(std::string_view set, char replacement) {
  std::replace_if(
      Buffer(), Buffer() + m_length, [set](char c) { return set.find(c) != kNone; }, replacement);
}

void String::ToLower() { std::transform(begin(), end(), Buffer(), Lower); }

void String::ToUpper() { std::transform(begin(), end(), Buffer(), Upper); }

void String::FirstCharToUpper() { Buffer()[0] = Upper(Buffer()[0]); }

// The pointer leads into this string's own buffer, so it must not outlive a change to the string.
const char* String::GetLastSlash() const {
  const size_t position = LastSeparator(View());
  return position == kNone ? nullptr : AsCharPtr() + position;
}

// Keeps the separator at the end: "a/b/c" gives "a/b/", and "a/b/" gives "a/". A path without a
// separator comes back whole.
String String::ExtractDirName() const {
  const std::string_view path = WithoutFinalSeparator(View());
  const size_t separator = LastSeparator(path);
  return separator == kNone ? path : path.substr(0, separator + 1);
}

// Takes the name between the last two separators: "a/b/c" gives "b". With fewer than two the
// result is empty.
String String::ExtractLastDirName() const {
  const std::string_view path = WithoutFinalSeparator(View());
  const size_t last = LastSeparator(path);
  if (last == kNone) return {};
  const std::string_view folder = path.substr(0, last);
  const size_t before = LastSeparator(folder);
  return before == kNone ? String() : String(folder.substr(before + 1));
}

String String::GetFileExtension() const {
  const int dot = ToIndex(View().rfind('.'));
  return dot == kInvalidIndex ? String() : ExtractToEnd(dot + 1);
}

void String::StripFileExtension() { TerminateAtIndex(ToIndex(View().rfind('.'))); }

// A name without a dot is not cut and simply gains the extension, which is passed without its dot.
void String::ChangeFileExtension(std::string_view extension) {
  StripFileExtension();
  Append(".");
  Append(extension);
}

// Reading stops at the first character that does not belong to the number: "12px" gives 12, and
// text without digits gives 0. Values out of range end up at the nearest limit.
int64_t String::AsLong() const { return std::strtoll(AsCharPtr(), nullptr, 10); }

double String::AsDouble() const {
  const ScopedCLocale locale;
  return std::strtod(AsCharPtr(), nullptr);
}

// Only these exact spellings are true, so "True" and "1" give false. `IsValidBool` tells a real
// false from unknown text.
bool String::AsBool() const { return *this == "yes" || *this == "on" || *this == "true" || *this == "TRUE"; }

bool String::IsValidBool() const {
  return AsBool() || *this == "no" || *this == "off" || *this == "false" || *this == "FALSE";
}

Math::float2 String::AsFloat2() const {
  const auto [x, y] = ParseFloats<2>(*this);
  return {x, y};
}

Math::float3 String::AsFloat3() const {
  const auto [x, y, z] = ParseFloats<3>(*this);
  return {x, y, z};
}

Math::float4 String::AsFloat4() const {
  const auto [x, y, z, w] = ParseFloats<4>(*this);
  return {x, y, z, w};
}

// The numbers fill the elements in the order of `element(i)`; those that the text lacks become 0,
// not identity values.
Math::matrix44 String::AsMatrix44() const {
  const auto values = ParseFloats<Math::matrix44::kElementCount>(*this);
  Math::matrix44 matrix;
  for (int i = 0; i < Math::matrix44::kElementCount; ++i) matrix.element(i) = values[i];
  return matrix;
}

std::ostream& operator<<(std::ostream& stream, const String& text) { return stream << text.View(); }

}  // namespace Util
