#include "platform/layout/words.h"

#include "platform/layout/document.h"

namespace Engine {
namespace {

Host::Language g_language = Host::Language::English;

}  // namespace

void setLanguage(Host::Language language) {
  const int code = static_cast<int>(language);
  g_language = code >= 0 && code < Host::kLanguageCount ? language : Host::Language::English;
}

Host::Language language() { return g_language; }

namespace Markup {

std::string Words::textOf(const Attribute& attribute) {
  std::string text = attribute.value;
  if (text.starts_with('@')) text = text.starts_with("@@") ? text.substr(1) : lookUp(attribute);
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

std::string Words::lookUp(const Attribute& attribute) {
  const std::string reference = attribute.value.substr(1);
  const size_t dot = reference.find('.');
  const std::string file = dot == reference.npos ? "common" : reference.substr(0, dot);
  const std::string key = dot == reference.npos ? reference : reference.substr(dot + 1);

  std::shared_ptr<const Element>& catalogue = m_catalogues[file];
  if (!catalogue) catalogue = parseFile(layoutPath("words/" + file), "words", m_errors);
  for (size_t i = 0; catalogue && i < catalogue->children.size(); ++i) {
    const Element& word = catalogue->children[i];
    if (word.text("key") != key) continue;
    // All languages are checked, so that reading a layout in one of them proves it for the others.
    for (int other = 0; other < Host::kLanguageCount; ++other) {
      const std::string code(Host::languageCode(static_cast<Host::Language>(other)));
      if (word.text(code).empty()) m_errors.report(word.place, "the word \"" + key + "\" lacks " + code);
    }
    return std::string(word.text(Host::languageCode(g_language)));
  }
  m_errors.report(attribute, "there is no word " + attribute.value);
  return {};
}

}  // namespace Markup
}  // namespace Engine
