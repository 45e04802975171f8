#include "platform/layout/words.h"

#include <algorithm>
#include <set>

#include "platform/layout/document.h"

namespace Engine {
namespace {

Host::Language g_language = Host::Language::English;

constexpr std::string_view kKey = "key";

bool isLanguageCode(std::string_view code) {
  for (int language = 0; language < Host::kLanguageCount; ++language) {
    if (Host::languageCode(static_cast<Host::Language>(language)) == code) return true;
  }
  return false;
}

std::string languageCodes() {
  std::string codes;
  for (int language = 0; language < Host::kLanguageCount; ++language)
    codes += (language ? " " : "") + std::string(Host::languageCode(static_cast<Host::Language>(language)));
  return codes;
}

/// A letter, then letters, digits and underscores: what a reference "@file.key" can name.
bool isPlainName(std::string_view name) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isPart = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
  return !name.empty() && isLetter(name.front()) && std::all_of(name.begin(), name.end(), isPart);
}

void checkWord(const Markup::Element& word, std::set<std::string_view>& keys, Markup::Errors& errors) {
  if (word.name != "word") return errors.report(word.place, "a word catalogue holds only <word>");
  for (const Markup::Attribute& attribute : word.attributes) {
    if (attribute.name == kKey) {
      if (!isPlainName(attribute.value)) {
        errors.report(attribute.place,
                      "the key \"" + attribute.value + "\" is no plain name: letters, digits and _, without blanks");
      } else if (!keys.insert(attribute.value).second) {
        errors.report(attribute.place,
                      "the key \"" + attribute.value + "\" comes again: only the first would be found");
      }
    } else if (!isLanguageCode(attribute.name)) {
      errors.report(attribute.place,
                    "\"" + attribute.name + "\" is no language: a word has a key and " + languageCodes());
    }
  }
  if (!word.find(kKey)) errors.report(word.place, "a <word> needs a key");
}

}  // namespace

void setLanguage(Host::Language language) {
  const int code = static_cast<int>(language);
  g_language = code >= 0 && code < Host::kLanguageCount ? language : Host::Language::English;
}

Host::Language language() { return g_language; }

namespace Markup {

std::shared_ptr<const Element> readWords(const std::string& path, Errors& errors) {
  std::shared_ptr<const Element> catalogue = parseFile(path, "words", errors);
  std::set<std::string_view> keys;
  for (size_t i = 0; catalogue && i < catalogue->children.size(); ++i) checkWord(catalogue->children[i], keys, errors);
  return catalogue;
}

std::string Words::textOf(const Attribute& attribute) {
  const std::string& text = attribute.value;
  return shown(text.starts_with('@') ? (text.starts_with("@@") ? text.substr(1) : lookUp(attribute)) : text);
}

std::string Words::shown(std::string text) {
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

bool Words::isWord(const Attribute& attribute) {
  return attribute.value.starts_with('@') && !attribute.value.starts_with("@@");
}

const Element* Words::wordOf(const Attribute& attribute) {
  if (!isWord(attribute)) return nullptr;
  const std::string reference = attribute.value.substr(1);
  const size_t dot = reference.find('.');
  const std::string file = dot == reference.npos ? "common" : reference.substr(0, dot);
  const std::string key = dot == reference.npos ? reference : reference.substr(dot + 1);

  std::shared_ptr<const Element>& catalogue = m_catalogues[file];
  if (!catalogue) catalogue = readWords(layoutPath("words/" + file), m_errors);
  for (size_t i = 0; catalogue && i < catalogue->children.size(); ++i) {
    if (catalogue->children[i].text(kKey) == key) return &catalogue->children[i];
  }
  return nullptr;
}

std::string Words::lookUp(const Attribute& attribute) {
  const Element* word = wordOf(attribute);
  if (!word) {
    m_errors.report(attribute, "there is no word " + attribute.value);
    return {};
  }
  // All languages are checked, so that reading a layout in one of them proves it for the others.
  for (int other = 0; other < Host::kLanguageCount; ++other) {
    const std::string code(Host::languageCode(static_cast<Host::Language>(other)));
    if (word->text(code).empty())
      m_errors.report(word->place, "the word \"" + std::string(word->text(kKey)) + "\" lacks " + code);
  }
  return std::string(word->text(Host::languageCode(g_language)));
}

}  // namespace Markup
}  // namespace Engine
