/*
 * Works out the values written in layout attributes and fills in their braces. A scope is a chain
 * of unchanging variables, newest first, and a variable's value is read with just the older ones
 * in view, which is why lookups end. substitute hands each field to fillIn, which takes a
 * variable's text as it stands or else calls evaluate. evaluate and the checks of form run the
 * same Parser, so they agree on the grammar. The Parser eats its text from the front, one method
 * for each level of precedence, and passes a failure up as NaN.
 */
#include "platform/layout/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace Engine::Markup {
namespace {

constexpr float kInvalid = std::numeric_limits<float>::quiet_NaN();
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Brackets, calls and leading minus signs each add a level, as they recurse through factor. The
// limit bounds the stack that one text can use.
constexpr int kMaxNesting = 64;
constexpr int kMaxPadding = 16;

// The newest variable of a name is met first, so the index of an inner repeat hides an outer one
// of the same name.
const Variable* findVariable(std::string_view name, const Variable* scope) {
  while (scope && scope->name != name) scope = scope->outer.get();
  return scope;
}

/// Recursive descent. A mistake anywhere makes the value NaN, which then spreads to the result. A mistake of the
/// writing, rather than of a value such as an unknown name or a division by 0, also makes it malformed.
class Parser {
 public:
  Parser(std::string_view text, const Variable* scope, float whole) : m_rest(text), m_scope(scope), m_whole(whole) {}

  float parse() {
    const float value = comparison();
    // Something left over, such as the 3 in "2 3", is a mistake of the writing.
    return trim(m_rest).empty() ? value : malformed();
  }

  bool isMalformed() const { return m_malformed; }

 private:
  float malformed() {
    m_malformed = true;
    return kInvalid;
  }

  bool take(std::string_view token) {
    // Blanks go even when the token isn't there. operand and number rely on this, as they look at
    // the first character straight after a failed take.
    m_rest = trim(m_rest);
    if (!m_rest.starts_with(token)) return false;
    m_rest.remove_prefix(token.size());
    return true;
  }

  // Takes one comparison at most: in 1<2<3 the second sign is left over and makes the text
  // malformed.
  float comparison() {
    const float left = sum();
    const auto compare = [&](auto holds) {
      const float right = sum();
      // Without this check, != would give true for an unknown name, because NaN differs from
      // everything.
      return std::isnan(left + right) ? kInvalid : static_cast<float>(holds(left, right));
    };
    if (take("==")) return compare(std::equal_to());
    if (take("!=")) return compare(std::not_equal_to());
    // The longer signs must be tried first, or "<" would match the start of "<=" and leave the "="
    // behind.
    if (take("<=")) return compare(std::less_equal());
    if (take(">=")) return compare(std::greater_equal());
    if (take("<")) return compare(std::less());
    if (take(">")) return compare(std::greater());
    return left;
  }

  float sum() {
    for (float value = product();;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  float product() {
    for (float value = factor();;) {
      if (take("*")) {
        value *= factor();
      } else if (take("/")) {
        const float divisor = factor();
        value = divisor != 0 ? value / divisor : kInvalid;
      } else {
        return value;
      }
    }
  }

  float factor() {
    if (m_depth == kMaxNesting) return malformed();
    ++m_depth;
    const float value = take("-") ? -factor() : operand();
    --m_depth;
    // With a whole of 200, 50%+10 is 100+10, so 110.
    return take("%") ? value * m_whole / 100 : value;
  }

  float operand() {
    if (take("(")) {
      const float value = comparison();
      return take(")") ? value : malformed();
    }
    if (m_rest.empty() || !std::isalpha(static_cast<unsigned char>(m_rest.front()))) return number();
    const std::string_view name = identifier();
    if (take("(")) return call(name);
    if (name == "true" || name == "false") return name == "true";
    const Variable* variable = findVariable(name, m_scope);
    // The value gets a parser of its own, as if it stood in brackets: with size as 1+2, size*2 is
    // 6 and not 5. It sees just the variables outside its own, so a value that holds its own name
    // means the older one and can't loop.
    return variable ? Parser(variable->value, variable->outer.get(), m_whole).parse() : kInvalid;
  }

  float number() {
    float value = kInvalid;
    // A number too large for a float is passed over but leaves `value` as NaN, so it has no value
    // without being malformed.
    const char* end = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value).ptr;
    if (end == m_rest.data()) return malformed();
    m_rest.remove_prefix(end - m_rest.data());
    return value;
  }

  std::string_view identifier() {
    const auto end =
        std::find_if(m_rest.begin(), m_rest.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name = m_rest.substr(0, end - m_rest.begin());
    m_rest.remove_prefix(name.size());
    return name;
  }

  float call(std::string_view name) {
    const float a = comparison();
    if (take(")")) {
      if (name == "floor") return std::floor(a);
      if (name == "abs") return std::abs(a);
      if (name == "sin") return std::sin(a * kRadiansPerDegree);
      if (name == "cos") return std::cos(a * kRadiansPerDegree);
      return malformed();
    }
    if (!take(",")) return malformed();
    const float b = comparison();
    if (!take(")")) return malformed();
    if (name != "mod" && name != "min" && name != "max") return malformed();
    // min and max could return the other argument when one is NaN, and so hide the mistake.
    if (std::isnan(a + b)) return kInvalid;
    // The sign follows the first argument: mod(7, 3) is 1 and mod(-1, 3) is -1.
    if (name == "mod") return std::fmod(a, b);
    return name == "min" ? std::min(a, b) : std::max(a, b);
  }

  std::string_view m_rest;
  const Variable* m_scope;
  float m_whole;
  int m_depth = 0;
  bool m_malformed = false;
};

std::optional<std::string> fillIn(std::string_view field, const Scope& scope) {
  // A plain name gives the variable's text untouched, so 007 stays 007 and words can be filled in.
  // Other fields must come to a number.
  if (const Variable* variable = findVariable(trim(field), scope.get())) return variable->value;
  const size_t colon = field.find(':');
  const std::optional<float> value = evaluate(field.substr(0, colon), scope);
  const std::optional<float> width = colon == field.npos ? 0 : evaluate(field.substr(colon + 1), scope);
  if (!value || !width || *width < 0 || *width > kMaxPadding) return std::nullopt;
  // A float in %g takes at most 12 characters and the padding at most 16, so the buffer is large
  // enough.
  char text[2 * kMaxPadding];
  std::snprintf(text, sizeof text, "%0*g", static_cast<int>(*width), *value);
  return text;
}

}  // namespace

// `outer` isn't changed, so an attribute that holds the older scope keeps its meaning.
Scope withVariable(Scope outer, std::string name, std::string value) {
  return std::make_shared<const Variable>(Variable{std::move(name), std::move(value), std::move(outer)});
}

std::string_view resolveName(std::string_view text, const Scope& scope) {
  // Each search starts outside the variable just found, so this ends even when a value is its own
  // name. The result is a view of `text` or of a variable, and lasts no longer than they do.
  for (auto* known = findVariable(text, scope.get()); known; known = findVariable(text, known->outer.get())) {
    text = known->value;
  }
  return text;
}

std::optional<float> evaluate(std::string_view text, const Scope& scope, float whole) {
  const float value = Parser(text, scope.get(), whole).parse();
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool isWellFormed(std::string_view expression) {
  // No scope is needed, since an unknown name gives NaN without making the text malformed.
  Parser parser(expression, nullptr, 1);
  parser.parse();
  return !parser.isMalformed();
}

bool isWellFormedWithFields(std::string_view text) {
  std::string bare;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == text.npos) return false;
    const std::string_view field = text.substr(open + 1, close - open - 1);
    const size_t colon = field.find(':');
    if (!isWellFormed(field.substr(0, colon)) || (colon != field.npos && !isWellFormed(field.substr(colon + 1))))
      return false;
    // The blanks keep the inserted name apart from its neighbours: {i}>3 is checked as field >3,
    // while {i}5 is refused.
    bare.append(text.substr(0, open)).append(" field ");
    text.remove_prefix(close + 1);
  }
  return isWellFormed(bare.append(text));
}

std::optional<std::string> substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == text.npos) return std::nullopt;
    const std::optional<std::string> value = fillIn(text.substr(open + 1, close - open - 1), scope);
    if (!value) return std::nullopt;
    // With i at 7, icon_{i:02}.png becomes icon_07.png. The search goes on behind the field, so
    // braces within a filled-in text are left as they are.
    result.append(text.substr(0, open)).append(*value);
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(text.size()) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  int depth = 0;
  // Goes one past the end to close the last piece. Split at blanks, "1 max(2, 3) 4" gives three
  // pieces, as the blank after the comma is at depth 1.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || (text[i] == separator && depth == 0)) {
      if (const std::string_view piece = trim(text.substr(start, i - start)); !piece.empty()) pieces.push_back(piece);
      start = i + 1;
    } else {
      depth += (text[i] == '(') - (text[i] == ')');
    }
  }
  return pieces;
}

}  // namespace Engine::Markup
