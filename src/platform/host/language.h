#pragma once

#include <optional>
#include <string_view>

namespace Host {

/// The languages that the game speaks, under the codes that it stores.
enum class Language { English, Korean, Japanese, Chinese, Spanish, Portuguese, Russian, German, French, Arabic };
constexpr int kLanguageCount = 10;

/// The two-letter code: "en", "ko", "ja", "zh", "es", "pt", "ru", "de", "fr", "ar".
std::string_view languageCode(Language language);

/// The language of the player's desktop; English when the game doesn't speak it.
Language deviceLanguage();
/// Answers deviceLanguage() in place of the desktop, until it is called without a language.
void overrideDeviceLanguage(std::optional<Language> language);

}  // namespace Host
