#pragma once

#include <compare>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/util/array.h"
#include "framework/util/map.h"

namespace Math {
struct matrix44;
}

namespace Util {

/// The framework's string: zero-terminated bytes, ordered as unsigned values. Up to 31 bytes live inside the object,
/// so names and keys cost no allocation. It converts to and from `std::string_view`, and its numbers read and write
/// the same under every locale.
class String {
 public:
  /// `Format` cuts its result to this many bytes.
  static constexpr int kMaxFormatLength = 4095;

  String() = default;
  String(const char* text) { SetCharPtr(text); }
  String(const char* bytes, int length) { Set(bytes, length); }
  String(std::string_view text) { Set(text.data(), static_cast<int>(text.size())); }
  String(const std::string& text) : String(std::string_view(text)) {}
  String(const String& other) { SetCharPtr(other.AsCharPtr()); }
  String(String&& other) noexcept { *this = std::move(other); }
  ~String() { delete[] m_heap; }
  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;

  // Reading.
  const char* AsCharPtr() const { return m_heap ? m_heap : m_inline; }
  std::string_view View() const { return {AsCharPtr(), static_cast<size_t>(m_length)}; }
  operator std::string_view() const { return View(); }
  std::string Str() const { return std::string(View()); }
  int Length() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }
  /// The size of the heap block; 0 while the text lives inside the object.
  int HeapCapacity() const { return m_capacity; }
  char operator[](int index) const { return AsCharPtr()[index]; }
  const char* begin() const { return AsCharPtr(); }
  const char* end() const { return AsCharPtr() + m_length; }
  /// Copies what fits, with a terminator, and tells whether everything did.
  bool CopyToBuffer(char* buffer, int size) const;
  /// The one-at-a-time hash over signed bytes, in 31 bits.
  int HashCode() const;

  // Writing. A null pointer empties the string and frees its heap block.
  void Set(const char* bytes, int length);
  void SetCharPtr(const char* text);
  void Clear() { Set("", 0); }
  void AppendRange(const char* bytes, int length);
  void Append(std::string_view text) { AppendRange(text.data(), static_cast<int>(text.size())); }
  String& operator+=(std::string_view text) {
    Append(text);
    return *this;
  }
  [[gnu::format(printf, 2, 3)]] void Format(const char* format, ...);
  [[gnu::format(printf, 2, 0)]] void FormatArgList(const char* format, va_list arguments);
  [[gnu::format(printf, 1, 2)]] static String StaticFormat(const char* format, ...);
  static String FromInt(int value) { return StaticFormat("%d", value); }
  /// "0x" and, in hexadecimal, the 32-bit word that is stored at the address.
  static String FromPtr(const void* address);
  static String Concatenate(const Array<String>& pieces, std::string_view separator);

  // Searching. A miss gives `kInvalidIndex`.
  int FindStringIndex(std::string_view text, int start = 0) const;
  int FindCharIndex(char c, int start = 0) const;
  bool ContainsCharFromSet(std::string_view set) const;
  /// Wildcards: `*`, `?`, `[a-z]`, and a backslash to take the next byte as it stands.
  static bool MatchPattern(std::string_view text, std::string_view pattern);

  // Splitting. Every byte of `separators` separates, and a run of them counts once.
  int Tokenize(std::string_view separators, Array<String>& tokens) const;
  Array<String> Tokenize(std::string_view separators) const;
  /// A token between two fences may hold separators, or nothing.
  int Tokenize(std::string_view separators, char fence, Array<String>& tokens) const;
  Array<String> Tokenize(std::string_view separators, char fence) const;
  static Map<String, String> ParseKeyValuePairs(const String& text);
  String ExtractRange(int from, int length) const;
  String ExtractToEnd(int from) const { return ExtractRange(from, m_length); }

  // Editing.
  void TerminateAtIndex(int index);
  /// Cuts the text at its first byte that is in the set.
  void Strip(std::string_view set);
  void TrimLeft(std::string_view set);
  void TrimRight(std::string_view set);
  void Trim(std::string_view set);
  void SubstituteString(std::string_view what, std::string_view with);
  void ReplaceChars(std::string_view set, char replacement);
  void ToLower();
  void ToUpper();
  void FirstCharToUpper();

  // Paths. The separator is the last '/', else the last '\', else the last ':'.
  const char* GetLastSlash() const;
  String ExtractDirName() const;
  String ExtractLastDirName() const;
  String GetFileExtension() const;
  void StripFileExtension();
  void ChangeFileExtension(std::string_view extension);

  // Values. What cannot be read gives 0, and only "yes", "on", "true" and "TRUE" are true.
  int AsInt() const { return static_cast<int>(AsLong()); }
  int64_t AsLong() const;
  void* AsPtr() const { return reinterpret_cast<void*>(AsLong()); }
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  bool AsBool() const;
  bool IsValidBool() const;
  Math::float2 AsFloat2() const;
  Math::float3 AsFloat3() const;
  Math::float4 AsFloat4() const;
  Math::matrix44 AsMatrix44() const;

  // Bytes and C strings.
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
  static bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
  static bool IsAlpha(char c) { return IsLower(c) || IsUpper(c); }
  static bool IsAlNum(char c) { return IsAlpha(c) || IsDigit(c); }
  static int StrCmp(const char* a, const char* b) { return std::strcmp(a, b); }
  static int StrLen(const char* text) { return static_cast<int>(std::strlen(text)); }
  static const char* StrChr(const char* text, int c) { return std::strchr(text, c); }

  // Comparing, with any other kind of string.
  bool operator==(const String& other) const { return *this == other.AsCharPtr(); }
  bool operator==(const char* other) const { return StrCmp(AsCharPtr(), other) == 0; }
  bool operator==(std::string_view other) const { return View() == other; }
  bool operator==(const std::string& other) const { return View() == other; }
  std::strong_ordering operator<=>(const String& other) const { return *this <=> other.AsCharPtr(); }
  std::strong_ordering operator<=>(const char* other) const { return StrCmp(AsCharPtr(), other) <=> 0; }
  std::strong_ordering operator<=>(std::string_view other) const { return View() <=> other; }
  std::strong_ordering operator<=>(const std::string& other) const { return View() <=> other; }

  friend String operator+(String left, const String& right) { return std::move(left += right); }
  friend std::ostream& operator<<(std::ostream& stream, const String& text);

 private:
  static constexpr int kInlineSize = 32;

  char* Buffer() { return m_heap ? m_heap : m_inline; }
  bool Fits(int length) const { return length < (m_heap ? m_capacity : kInlineSize); }
  void AdoptHeap(char* block, int capacity);
  void SetLength(int length);

  char m_inline[kInlineSize] = {};
  char* m_heap = nullptr;
  int m_length = 0;
  int m_capacity = 0;
};

}  // namespace Util
