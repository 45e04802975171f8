/*
 * Reads word catalogues and resolves text attributes such as "@file.key" into the string for the
 * chosen language. The static declarations say which elements and attributes a catalogue may hold;
 * checkWord looks each attribute up there while readWords goes through the parsed file. Words
 * keeps the catalogues it has read, finds the word a reference names and hands back its text in
 * g_language. That global is read at each lookup, so setLanguage has to come before a layout is
 * read and leaves strings already handed out as they were.
 */
#include "platform/layout/words.h"

#include <algorithm>
#include <set>

#include "platform/engine/declared.h"
#include "platform/host/script.h"
#include "platform/layout/document.h"

namespace Engine {
namespace {

Host::Language g_language = Host::Language::English;

constexpr const char* kFileKind = "words";
constexpr std::string_view kKey = "key";

const Declared kWords{kFileKind, "words", "", Text("the catalogue's <word> elements, and no attribute")};
const Declared kWord{kFileKind, "word", "", Unchecked("an element, with its key and its ten languages")};
const Declared kWordKey{
    kFileKind, "word", "key",
    Name("the word, as @file.key names it: a letter, then letters, digits and _; once in the file")};
/// A word in a language is written in its script.
template <Host::Language language>
bool isInScript(std::string_view text) {
  return Host::isInScriptOf(language, text);
}
template <Host::Language language>
Declared wordIn(const char* code, CodeLine declaredAt = {}) {
  // The language is a template argument so that &isInScript<language> is a plain function that
  // needs the text alone.
  return {kFileKind, "word", code, Form(Host::scriptRuleOf(language), &isInScript<language>), declaredAt};
}
// The ten that Host::languageCode names.
using enum Host::Language;
const Declared kLanguages[Host::kLanguageCount] = {
    wordIn<English>("en"), wordIn<Korean>("ko"),     wordIn<Japanese>("ja"), wordIn<Chinese>("zh"),
    wordIn<Spanish>("es"), wordIn<Portuguese>("pt"), wordIn<Russian>("ru"),  wordIn<German>("de"),
    wordIn<French>("fr"),  wordIn<Arabic>("ar")};

std::string languageCodes() {
  std::string codes;
  // A blank goes before each code but the first: "en ko ja" and so on, in the order of kLanguages.
  for (const Declared& language : kLanguages) codes += std::string(codes.empty() ? "" : " ") + language.attribute;
  return codes;
}

/// A letter, then letters, digits and underscores: what a reference "@file.key" can name.
bool isPlainName(std::string_view name) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isPart = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
  // The test for an empty name comes first because front() needs a character. "play_2" passes;
  // "2play", "_play" and "a.b" do not.
  return !name.empty() && isLetter(name.front()) && std::all_of(name.begin(), name.end(), isPart);
}

/// Each value is held to its declaration at its own line; what none declares is refused there.
void checkWord(const Markup::Element& word, std::set<std::string_view>& keys, Markup::Errors& errors) {
  // A foreign element gets this one report, and its attributes and children are not looked at.
  if (word.name != kWord.element) return errors.report(word.place, "a word catalogue holds only <word>");
  for (const Markup::Attribute& attribute : word.attributes) {
    const Declared* declared = Declared::Find(kFileKind, kWord.element, attribute.name);
    // The key is told from the languages by address, so this relies on Find handing back the
    // declared object itself and not a copy.
    if (declared == &kWordKey) {
      // A malformed key never enters the set, so it is reported for its form and not also as a
      // repetition. The set holds views into the catalogue's own strings, which must outlive it.
      if (!isPlainName(attribute.value)) {
        errors.report(attribute.place,
                      "the key \"" + attribute.value + "\" is no plain name: letters, digits and _, without blanks");
      } else if (!keys.insert(attribute.value).second) {
        errors.report(attribute.place,
                      "the key \"" + attribute.value + "\" comes again: only the first would be found");
      }
    } else if (!declared) {
      errors.report(attribute.place,
                    "\"" + attribute.name + "\" is no language: a word has a key and " + languageCodes());
    } else if (attribute.value.empty()) {
      errors.report(attribute.place,
                    "the word \"" + std::string(word.text(kKey)) + "\" lacks " + attribute.name + ": it is empty");
    } else if (const std::optional<std::string> complaint = declared->Complaint(attribute.value)) {
      errors.report(attribute.place, "the word \"" + std::string(word.text(kKey)) + "\": " + *complaint);
    }
  }
  if (!word.find(kKey)) errors.report(word.place, "a <word> needs a key");
  for (const Markup::Element& inner : word.children) {
    errors.report(inner.place, "a <word> holds no <" + inner.name + ">: its languages are its attributes");
  }
}

}  // namespace

void setLanguage(Host::Language language) {
  const int code = static_cast<int>(language);
  // A value outside 0 to kLanguageCount - 1, as a cast from a stored number can give, falls back
  // to English.
  g_language = code >= 0 && code < Host::kLanguageCount ? language : Host::Language::English;
}

Host::Language language() { return g_language; }

namespace Markup {

std::shared_ptr<const Element> readWords(const std::string& path, Errors& errors) {
  // A null catalogue skips both loops below and is returned as it is. Faults inside a catalogue
  // are only reported: it is still returned, and its words can be found.
  std::shared_ptr<const Element> catalogue = parseFile(path, kWords.element, errors);
  for (size_t i = 0; catalogue && i < catalogue->attributes.size(); ++i) {
    const Attribute& attribute = catalogue->attributes[i];
    if (!Declared::Find(kFileKind, kWords.element, attribute.name))
      errors.report(attribute.place, "<words> has no attribute " + attribute.name);
  }
  std::set<std::string_view> keys;
  for (size_t i = 0; catalogue && i < catalogue->children.size(); ++i) checkWord(catalogue->children[i], keys, errors);
  return catalogue;
}

std::string Words::textOf(const Attribute& attribute) {
  const std::string& text = attribute.value;
  // "@@home" is the escape for a text that starts with the sign itself: it loses one @ and shows
  // "@home". "@menu.play" is looked up, and anything else is taken as written. All three then have
  // their line breaks put in.
  return shown(text.starts_with('@') ? (text.starts_with("@@") ? text.substr(1) : lookUp(attribute)) : text);
}

std::string Words::shown(std::string text) {
  // Two characters, a backslash and an n, become one line break. The search goes on from the same
  // place, which now holds the break and cannot match again.
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

bool Words::isWord(const Attribute& attribute) {
  return attribute.value.starts_with('@') && !attribute.value.starts_with("@@");
}

const Element* Words::wordOf(const Attribute& attribute) {
  if (!isWord(attribute)) return nullptr;
  const std::string reference = attribute.value.substr(1);
  // The first dot parts file from key: "@menu.play" is "play" in words/menu, and "@play", without
  // a dot, is "play" in words/common.
  const size_t dot = reference.find('.');
  const std::string file = dot == reference.npos ? "common" : reference.substr(0, dot);
  const std::string key = dot == reference.npos ? reference : reference.substr(dot + 1);

  // A reference to the map's own slot, so that the assignment below keeps the catalogue for later
  // lookups. The map's share in it also keeps the returned element alive as long as this Words.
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
    // An empty one is reported at its own line when the catalogue is read.
    if (!word->find(code))
      m_errors.report(word->place, "the word \"" + std::string(word->text(kKey)) + "\" lacks " + code);
  }
  return std::string(word->text(Host::languageCode(g_language)));
}

}  // namespace Markup
}  // namespace Engine
