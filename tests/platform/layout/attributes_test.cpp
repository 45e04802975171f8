#include "platform/layout/attributes.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/log_capture.h"

namespace Engine::Markup {
namespace {

bool isPairOfLetters(std::string_view text) {
  return text.size() == 2 && std::isalpha(text[0]) && std::isalpha(text[1]);
}

// A rule of the text as written holds it when it is taken, a constant's name standing for its value.
TEST(LayoutAttributes, TakingHoldsATextToTheFormOfItsRule) {
  const Declared code{"test file", "node", "code", Form("two letters", isPairOfLetters)};
  const Scope scope = withVariable(nullptr, "usual", "ab");
  const std::pair<const char*, bool> cases[] = {{"xy", true}, {"usual", true}, {"xyz", false}, {"4b", false}};
  for (const auto& [text, holds] : cases) {
    Testing::LogCapture log;
    Errors errors;
    const Element node{"node", {"test.xml", 1}, {{"code", text, {"test.xml", 2}, scope}}, {}};
    Attributes attributes(node, errors);
    EXPECT_EQ(attributes.take(code) != nullptr, holds) << text;
    EXPECT_EQ(log.contains("test.xml:2: code=\"" + std::string(text) + "\" must be two letters"), !holds) << log.text();
  }
}

}  // namespace
}  // namespace Engine::Markup
