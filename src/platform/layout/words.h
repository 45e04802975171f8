#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/host/language.h"

namespace Engine {

/// Chooses the language of the fixed words in the layouts that are read from now on. English at first.
void setLanguage(Host::Language language);
Host::Language language();

namespace Markup {

struct Attribute;
struct Element;
class Errors;

/// A word catalogue, `<words>` of `<word key="..." en="..." ...>`. Reading it refuses what would pass unseen: another
/// element, an attribute that is neither the key nor a language code, a key that is no plain name and a key that comes
/// again, of which only the first would be found. Null, after a report, for a file that cannot be read.
std::shared_ptr<const Element> readWords(const std::string& path, Errors& errors);

/// Turns a text attribute into what a label shows, opening each word catalogue once.
class Words {
 public:
  explicit Words(Errors& errors) : m_errors(errors) {}

  std::string textOf(const Attribute& attribute);
  /// Whether the attribute refers to a word, as "@file.key" does.
  static bool isWord(const Attribute& attribute);
  /// The word that the attribute refers to; null for a plain text or an unknown word. Nothing is reported.
  const Element* wordOf(const Attribute& attribute);
  /// A word's text as a label shows it: "\\n" breaks the line.
  static std::string shown(std::string text);

 private:
  std::string lookUp(const Attribute& attribute);

  Errors& m_errors;
  std::map<std::string, std::shared_ptr<const Element>> m_catalogues;
};

}  // namespace Markup
}  // namespace Engine
