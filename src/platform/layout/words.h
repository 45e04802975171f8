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

/// Turns a text attribute into what a label shows, opening each word catalogue once.
class Words {
 public:
  explicit Words(Errors& errors) : m_errors(errors) {}

  std::string textOf(const Attribute& attribute);

 private:
  std::string lookUp(const Attribute& attribute);

  Errors& m_errors;
  std::map<std::string, std::shared_ptr<const Element>> m_catalogues;
};

}  // namespace Markup
}  // namespace Engine
