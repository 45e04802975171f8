// The rasteriser passes over CSS that it cannot read without a word, and a comment or a block that is left open
// swallows every rule after it. So the style sheets are read here first, and each mistake is named at its line.

#include "pack/style_sheet.h"

#include <algorithm>
#include <cctype>

#include "pack/svg_rules.h"

namespace Pack {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr size_t kNotFound = std::string_view::npos;
/// How much of a text a message quotes.
constexpr size_t kQuoted = 40;

// A style sheet is art/palette.css, or the text of a picture's <style>. Its properties have no declarations of their
// own: each is held as the attribute of its name.
constexpr const char* kStyleSheet = "style sheet";
const Engine::Declared kRule{kStyleSheet, "rule", "",
                             Engine::Text("selectors, each of elements and .classes with blanks or > between them, "
                                          "separated by commas, then { declarations; }")};
const Engine::Declared kProperty{
    kStyleSheet, "rule", "property",
    Engine::Text("held as the picture's attribute of its name, of the element that every selector ends in, or else "
                 "of any element; a value with var() once the variable has its value")};
const Engine::Declared kVariable{
    kStyleSheet, ":root", "--name",
    Engine::Text("a variable, set in art/palette.css alone; its value is held where var() puts it")};

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == kNotFound ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsNameLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
}

/// Whether a ':' stands outside brackets, as it does where the ';' between two declarations is missing.
bool HasBareColon(std::string_view value) {
  int depth = 0;
  for (const char letter : value) {
    depth += (letter == '(') - (letter == ')');
    if (letter == ':' && depth == 0) return true;
  }
  return false;
}

class Reader {
 public:
  Reader(std::string_view css, const std::filesystem::path& file, int firstLine, bool rootSetsVariables,
         Diagnostics& diagnostics)
      : m_css(css),
        m_file(file),
        m_firstLine(firstLine),
        m_rootSetsVariables(rootSetsVariables),
        m_diagnostics(diagnostics) {}

  StyleSheet Read() {
    if (!BlankComments()) return std::move(m_sheet);
    for (size_t at = 0;;) {
      const size_t open = m_text.find_first_of("{}", at);
      const std::string_view head = std::string_view(m_text).substr(at, open == kNotFound ? kNotFound : open - at);
      if (open == kNotFound) {
        if (!Trim(head).empty()) Error(StartOf(head, at), Quoted(Cut(Trim(head))) + " is no rule \"selector { ... }\"");
        break;
      }
      if (m_text[open] == '}') {
        Error(open, "this } closes no {");
        at = open + 1;
        continue;
      }
      const size_t close = m_text.find_first_of("{}", open + 1);
      const size_t start = Trim(head).empty() ? open : StartOf(head, at);
      if (close == kNotFound || m_text[close] == '{') {
        Error(start, "the rule " + Quoted(Cut(Trim(head))) + " is not closed with }");
        m_sheet.readable = false;
        break;
      }
      CssRule rule{.selectors = Collapse(head), .line = LineAt(start)};
      if (rule.selectors.empty()) {
        Error(open, "a rule needs a selector before its {");
      } else {
        const std::string subject = ReadSelectors(head, at, rule);
        ReadDeclarations(open + 1, close, subject, rule);
        m_sheet.rules.push_back(std::move(rule));
      }
      at = close + 1;
    }
    return std::move(m_sheet);
  }

 private:
  /// Copies the text with each /* comment */ blanked out but for its line breaks. False after a comment that is not
  /// closed: one that holds a "/*" is taken to be left open, since comments do not nest.
  bool BlankComments() {
    m_text = std::string(m_css);
    for (size_t start = m_text.find("/*"); start != kNotFound; start = m_text.find("/*", start)) {
      const size_t close = m_text.find("*/", start + 2);
      const size_t inner = m_text.find("/*", start + 2);
      if (close == kNotFound || inner < close) {
        Error(start, "this comment is not closed with */" +
                         (inner < close ? " before the /* on line " + std::to_string(LineAt(inner)) : std::string()));
        m_sheet.readable = false;
        return false;
      }
      std::replace_if(
          m_text.begin() + static_cast<std::ptrdiff_t>(start), m_text.begin() + static_cast<std::ptrdiff_t>(close + 2),
          [](char letter) { return letter != '\n'; }, ' ');
    }
    return true;
  }

  /// Each selector of the list: elements and classes, with blanks or ">" between them, or :root alone. Gives the
  /// element that every selector ends in, or nothing when they end in others or in a class.
  std::string ReadSelectors(std::string_view head, size_t headAt, CssRule& rule) {
    if (rule.IsRoot() && m_rootSetsVariables) return {};
    std::string subject;
    bool isFirst = true;
    for (size_t at = 0; at <= head.size();) {
      const size_t end = std::min(head.find(',', at), head.size());
      const std::string_view selector = Trim(head.substr(at, end - at));
      const size_t selectorAt = StartOf(head.substr(at, end - at), headAt + at);
      at = end + 1;
      const std::optional<std::string> last = ReadSelector(selector, selectorAt);
      if (!last) continue;
      if (isFirst) subject = *last;
      if (*last != subject) subject.clear();
      isFirst = false;
    }
    return subject;
  }

  /// The element that the selector ends in, empty for a class; nothing when it is wrong.
  std::optional<std::string> ReadSelector(std::string_view selector, size_t at) {
    const auto refuse = [&](const std::string& why) {
      Error(at, "the selector " + Quoted(Cut(selector)) + " " + why);
      return std::nullopt;
    };
    if (selector.empty()) return refuse("is empty");
    if (selector == ":root") return refuse("sets variables only in art/palette.css");
    std::string element;
    for (size_t letter = 0; letter < selector.size();) {
      const char first = selector[letter];
      if (kBlanks.find(first) != kNotFound || first == '>') {
        ++letter;
        element.clear();
        continue;
      }
      const bool isClass = first == '.';
      size_t end = letter + (isClass || first == '*' ? 1 : 0);
      if (first != '*') {
        while (end < selector.size() && IsNameLetter(selector[end])) ++end;
      }
      const std::string_view name = selector.substr(letter + (isClass ? 1 : 0), end - letter - (isClass ? 1 : 0));
      if (end == letter || (isClass && name.empty())) {
        return refuse("selects by " + Quoted(selector.substr(letter, 1)) + ": a rule is " + kRule.rule.meaning);
      }
      if (isClass) {
        m_sheet.classes.emplace_back(name);
      } else if (first == '*') {
        element.clear();
      } else if (!IsSvgElement(name)) {
        return refuse("names <" + std::string(name) + ">, which is nothing that a picture holds");
      } else {
        element = name;
      }
      letter = end;
    }
    return element;
  }

  void ReadDeclarations(size_t from, size_t to, const std::string& subject, CssRule& rule) {
    const std::string_view block = std::string_view(m_text).substr(from, to - from);
    for (size_t at = 0; at < block.size();) {
      const size_t end = std::min(block.find(';', at), block.size());
      const std::string_view text = block.substr(at, end - at);
      const size_t start = StartOf(text, from + at);
      at = end + 1;
      if (Trim(text).empty()) continue;
      const size_t colon = text.find(':');
      const std::string_view property = Trim(text.substr(0, colon));
      const std::string_view value = colon == kNotFound ? std::string_view() : Trim(text.substr(colon + 1));
      if (colon == kNotFound || property.empty() || value.empty()) {
        Error(start, Quoted(Cut(Trim(text))) + " is no declaration \"property: value\"");
      } else if (HasBareColon(value)) {
        Error(start, "a ; is missing between " + Quoted(Cut(Trim(text))) + ", which are two declarations");
      } else if (rule.IsRoot() != property.starts_with("--")) {
        Error(start, rule.IsRoot() ? Quoted(std::string(property)) + ": a :root block holds only \"--name: value;\""
                                   : "the variable " + std::string(property) + " is set in a rule, and it is " +
                                         kVariable.rule.meaning + ", or by a style=\"--name: value\"");
      } else {
        CssDeclaration declaration{std::string(property), std::string(value), LineAt(start)};
        if (!rule.IsRoot()) {
          declaration.declared = SvgPropertyDeclaration(subject, property);
          if (!declaration.declared) {
            Error(start, "the property " + std::string(property) + " is nothing that a picture draws");
            continue;
          }
          // A value with a variable is held as it is drawn, once the variable has its value.
          const auto complaint = value.find("var(") == kNotFound ? declaration.Complaint(value) : std::nullopt;
          if (complaint) Error(start, *complaint);
        }
        rule.declarations.push_back(std::move(declaration));
      }
    }
  }

  void Error(size_t at, const std::string& message) { m_diagnostics.Error({m_file, LineAt(at)}, message); }

  int LineAt(size_t at) const {
    const std::string_view text = m_text.empty() ? m_css : m_text;
    return m_firstLine + static_cast<int>(std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
  }

  /// Where the first letter of a piece of the text stands, `pieceAt` being where the piece starts.
  static size_t StartOf(std::string_view piece, size_t pieceAt) {
    const size_t first = piece.find_first_not_of(kBlanks);
    return pieceAt + (first == kNotFound ? 0 : first);
  }

  static std::string Collapse(std::string_view text) {
    std::string collapsed;
    for (const char letter : Trim(text)) {
      const bool isBlank = kBlanks.find(letter) != kNotFound;
      if (!isBlank)
        collapsed += letter;
      else if (!collapsed.ends_with(' '))
        collapsed += ' ';
    }
    return collapsed;
  }

  static std::string Cut(std::string_view text) {
    std::string cut = Collapse(text);
    if (cut.size() > kQuoted) {
      cut.resize(kQuoted);
      cut += "...";
    }
    return cut;
  }

  std::string_view m_css;
  const std::filesystem::path& m_file;
  int m_firstLine;
  bool m_rootSetsVariables;
  Diagnostics& m_diagnostics;
  std::string m_text;
  StyleSheet m_sheet;
};

}  // namespace

std::optional<std::string> CssDeclaration::Complaint(std::string_view resolved) const {
  const std::optional<std::string> problem = declared ? declared->ProblemWith(resolved) : std::nullopt;
  if (!problem) return std::nullopt;
  return property + ": " + std::string(resolved.substr(0, kQuoted)) + " " + *problem;
}

StyleSheet ReadStyleSheet(std::string_view css, const std::filesystem::path& file, int firstLine,
                          bool rootSetsVariables, Diagnostics& diagnostics) {
  return Reader(css, file, firstLine, rootSetsVariables, diagnostics).Read();
}

}  // namespace Pack
