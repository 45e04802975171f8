#include "platform/host/script.h"

#include <array>

namespace Host {
namespace {

/// The scripts that some language has for its own, and what every language may hold besides.
enum class Script { Other, Latin, Hangul, Kana, Han, Cyrillic, Arabic };

struct Character {
  char32_t code = 0;
  size_t length = 0;  ///< 0 for bytes that are no UTF-8.
};

/// The character that begins at `at`. A lead byte fixes the length and the range that the second byte must lie in,
/// which rules out overlong forms, surrogates and numbers beyond U+10FFFF.
Character decode(std::string_view text, size_t at) {
  const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  unsigned low = 0x80, high = 0xBF;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (size_t index = 1; index < length; ++index) {
    const unsigned next = byte(at + index);
    if (next < (index == 1 ? low : 0x80) || next > (index == 1 ? high : 0xBF)) return {};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

bool within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

Script scriptOf(char32_t code) {
  // The prolonged sound mark and the middle dot stand in Chinese and Korean texts too.
  if (code == 0x30FB || code == 0x30FC) return Script::Other;
  if (within(code, 'A', 'Z') || within(code, 'a', 'z') || (within(code, 0xC0, 0x24F) && code != 0xD7 && code != 0xF7) ||
      within(code, 0x1E00, 0x1EFF) || within(code, 0xFF21, 0xFF3A) || within(code, 0xFF41, 0xFF5A))
    return Script::Latin;
  if (within(code, 0x1100, 0x11FF) || within(code, 0x3130, 0x318F) || within(code, 0xA960, 0xA97F) ||
      within(code, 0xAC00, 0xD7FF))
    return Script::Hangul;
  if (within(code, 0x3040, 0x30FF) || within(code, 0x31F0, 0x31FF) || within(code, 0xFF66, 0xFF9F)) return Script::Kana;
  if (within(code, 0x4E00, 0x9FFF) || within(code, 0x3400, 0x4DBF) || within(code, 0xF900, 0xFAFF) ||
      within(code, 0x20000, 0x3FFFF) || code == 0x3005 || code == 0x3007)
    return Script::Han;
  if (within(code, 0x400, 0x52F)) return Script::Cyrillic;
  if (within(code, 0x600, 0x6FF) || within(code, 0x750, 0x77F) || within(code, 0x8A0, 0x8FF) ||
      within(code, 0xFB50, 0xFDFF) || within(code, 0xFE70, 0xFEFF))
    return Script::Arabic;
  return Script::Other;
}

/// The scripts of its own that a language takes; the others' are ruled out.
bool takes(Language language, Script script) {
  switch (script) {
    case Script::Other:
    case Script::Latin: return true;
    case Script::Hangul: return language == Language::Korean;
    case Script::Kana: return language == Language::Japanese;
    case Script::Han: return language == Language::Japanese || language == Language::Chinese;
    case Script::Cyrillic: return language == Language::Russian;
    case Script::Arabic: return language == Language::Arabic;
  }
  return false;
}

constexpr std::array<const char*, kLanguageCount> kRules = {
    "a text in English, in Latin letters: no Hangul, kana, Han, Cyrillic or Arabic",
    "a text in Korean: Hangul, with no kana, Han, Cyrillic or Arabic; Latin names, numbers and signs besides",
    "a text in Japanese: kana or Han, with no Hangul, Cyrillic or Arabic; Latin names, numbers and signs besides",
    "a text in Chinese: Han, with no Hangul, kana, Cyrillic or Arabic; Latin names, numbers and signs besides",
    "a text in Spanish, in Latin letters: no Hangul, kana, Han, Cyrillic or Arabic",
    "a text in Portuguese, in Latin letters: no Hangul, kana, Han, Cyrillic or Arabic",
    "a text in Russian: Cyrillic, with no Hangul, kana, Han or Arabic; Latin names, numbers and signs besides",
    "a text in German, in Latin letters: no Hangul, kana, Han, Cyrillic or Arabic",
    "a text in French, in Latin letters: no Hangul, kana, Han, Cyrillic or Arabic",
    "a text in Arabic: Arabic letters, with no Hangul, kana, Han or Cyrillic; Latin names, numbers and signs besides",
};

}  // namespace

std::optional<size_t> firstNonUtf8Byte(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const Character character = decode(text, at);
    if (character.length == 0) return at;
    at += character.length;
  }
  return std::nullopt;
}

std::string_view cutAtCharacter(std::string_view text, size_t bytes) {
  if (bytes >= text.size()) return text;
  // A continuation byte belongs to the character before it.
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

bool isInScriptOf(Language language, std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const Character character = decode(text, at);
    // A byte that is no UTF-8 is the concern of the check of the file's form.
    if (character.length == 0) {
      ++at;
      continue;
    }
    if (!takes(language, scriptOf(character.code))) return false;
    at += character.length;
  }
  return true;
}

const char* scriptRuleOf(Language language) {
  const auto index = static_cast<size_t>(language);
  return kRules[index < kRules.size() ? index : 0];
}

}  // namespace Host
