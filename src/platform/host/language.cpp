/*
 * Maps the desktop's locale settings to one of the game's languages, and a language to its code.
 * An override, while set, comes before the environment.
 */
#include "platform/host/language.h"

#include <array>
#include <cstdlib>

namespace Host {
namespace {

// In the order of Language: a position here is cast to the enum and back.
constexpr std::array<std::string_view, kLanguageCount> kCodes = {"en", "ko", "ja", "zh", "es",
                                                                 "pt", "ru", "de", "fr", "ar"};

std::optional<Language> languageOverride;

/// A locale name looks like "pt_BR.UTF-8"; LANGUAGE holds a list of them, the best first.
Language languageOfLocale(std::string_view locale) {
  // For "ko:en" this is "ko"; the list's later entries aren't tried.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
  for (int index = 0; index < kLanguageCount; ++index) {
    if (kCodes[index] == code) return static_cast<Language>(index);
  }
  return Language::English;
}

}  // namespace

std::string_view languageCode(Language language) {
  const auto index = static_cast<size_t>(language);
  return kCodes[index < kCodes.size() ? index : 0];
}

Language deviceLanguage() {
  if (languageOverride) return *languageOverride;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that holds text decides, even if it ends as English.
    if (locale && *locale) return languageOfLocale(locale);
  }
  return Language::English;
}

void overrideDeviceLanguage(std::optional<Language> language) { languageOverride = language; }

}  // namespace Host
