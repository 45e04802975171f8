#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/host/language.h"

namespace Host {

/// Where a text stops being UTF-8: the offset of the first byte that begins no character, ends one too soon, or makes
/// an overlong form, a surrogate or a number beyond U+10FFFF. Nothing when the whole text is UTF-8.
std::optional<size_t> firstNonUtf8Byte(std::string_view text);

/// At most the first `bytes` bytes of a UTF-8 text, cut before a character that would not fit whole.
std::string_view cutAtCharacter(std::string_view text, size_t bytes);

/// Whether a text given in that language is written in the language's script. Korean, Japanese, Chinese, Russian and
/// Arabic have scripts of their own: Hangul, kana and Han, Han, Cyrillic and the Arabic letters. A text of one of them
/// holds no letters of another's own script, and a text of a language of the Latin script holds none at all. Latin
/// letters, numbers and signs go anywhere, for names such as "HP" and "Pumo"; so a text that the Korean column got
/// from the Japanese one shows its Han, but one that it got from the English one passes.
bool isInScriptOf(Language language, std::string_view text);
/// The rule of `isInScriptOf` for all languages at once, for the list of rules.
inline constexpr const char* kScriptsOfLanguages =
    "Korean in Hangul, Japanese in kana or Han, Chinese in Han, Russian in Cyrillic, Arabic in Arabic letters, the "
    "others in Latin letters, none with letters of another's script; Latin names, numbers and signs in any";
/// What `isInScriptOf` holds a text of that language to, for messages: "a text in Korean: Hangul, ...".
const char* scriptRuleOf(Language language);

}  // namespace Host
