/*
 * Turns a layout or effect file into a tree of plain elements. expandFile has parseFile read the
 * XML into Elements, which a cache keeps, and hands the root to a fresh Expander. That gathers
 * constants, styles and templates from the theme, the imports and the file itself, and only then
 * copies the remaining elements into the result with their braces filled in, as an element may use
 * a definition that stands below it. The Expander points into the parsed trees, so they must
 * outlive it. Mistakes go to the Errors passed along and reading carries on, so a returned tree
 * can still have some.
 */
#include "platform/layout/document.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/engine/declared.h"
#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Engine::Markup {
namespace {

constexpr std::string_view kLayoutFolder = "ccb_data_opt/";
constexpr std::string_view kLayoutExtension = ".ccbi";
constexpr std::string_view kTheme = "theme";
// Ordinary nested elements count towards it as well as templates and styles. 48 levels can be open
// at once, and the next is refused.
constexpr int kMaxDepth = 48;
constexpr int kMaxRepeats = 1000;

// A repeat is spelt out before any node is read, and holds only these.
const Declared kRepeatCount{"layout", "repeat", "count", WholeNumber(0, kMaxRepeats, "turns")};
const Declared kRepeatEach{"layout", "repeat", "each", Text("the items, separated by blanks; one turn each")};
const Declared kRepeatFrom{"layout", "repeat", "from", WholeNumber(0, kMaxRepeats, "the first turn's index")};
const Declared kRepeatColumns{"layout", "repeat", "columns", WholeNumber(0, kMaxRepeats, "turns in a row")};
const Declared kRepeatIndex{"layout", "repeat", "index", Name("the index's name, i by default")};
const Declared kRepeatItem{"layout", "repeat", "as", Name("the item's name, item by default")};

// What a file says once for all that it makes, which is spelt out before any node is read too.
const Declared kImport{"layout", "layout shared effects", "import",
                       Name("shared files below layouts/shared/, separated by blanks, whose definitions it takes")};
const Declared kDefine{"layout", "define", "", Text("constants, each an attribute")};
const Declared kConstant{"layout", "define", "NAME",
                         Unchecked("its value is held to the rule of each attribute that it is written in")};
const Declared kStyleElement{"layout", "style", "", Text("attributes for the nodes that name it in style=")};
const Declared kStyleName{"layout", "style", "name", Name("the style, for style=")};
const Declared kStyled{"layout", "style", "ATTRIBUTE",
                       Unchecked("each node that takes the style holds it to the rule of its own attribute")};
const Declared kTemplateElement{"layout", "template", "", Text("the one node that each use of its name makes")};
const Declared kTemplateName{"layout", "template", "name", Name("the element that uses it")};
const Declared kParameter{"layout", "template", "PARAMETER",
                          Unchecked("a default, held to the rule of each attribute that {PARAMETER} fills in")};
const Declared kStyle{"layout", "any node, style", "style",
                      Name("styles, separated by blanks, whose attributes it takes; later ones win")};
const Declared kIf{"layout", "any element but define, style and template", "if",
                   Form("an expression, bare or in {braces}: the element is left out when it comes to nothing, false "
                        "or 0",
                        isWellFormedWithFields)};

/// The definitions are the elements with a name; `define` has none.
const Declared* const kDefinitions[] = {&kDefine, &kStyleElement, &kTemplateElement};
const std::pair<const Declared*, const Declared*> kNamedDefinitions[] = {{&kStyleElement, &kStyleName},
                                                                         {&kTemplateElement, &kTemplateName}};

/// Problems that a file has as it is written, which are reported each time it is read.
struct Written {
  Place place;
  std::string problem;
};

/// No element of these files holds text, so text between elements would be lost.
Element convert(const tinyxml2::XMLElement& xml, std::string_view file, std::vector<Written>& problems) {
  // The places keep a view of `file`, so its text must outlive the tree; parseFile passes the key
  // of its cache entry.
  Element element{xml.Name(), {file, xml.GetLineNum()}, {}, {}};
  for (auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
    element.attributes.push_back({attribute->Name(), attribute->Value(), {file, attribute->GetLineNum()}, nullptr});
  }
  for (auto* child = xml.FirstChild(); child; child = child->NextSibling()) {
    if (const tinyxml2::XMLElement* inner = child->ToElement()) {
      element.children.push_back(convert(*inner, file, problems));
    } else if (const tinyxml2::XMLText* text = child->ToText(); text && !trim(text->Value()).empty()) {
      const std::string shown = std::string(trim(text->Value()).substr(0, 40));
      // Collected rather than reported, because a tree that comes from the cache doesn't pass
      // through here again.
      problems.push_back(
          {{file, text->GetLineNum()}, "<" + element.name + "> holds no text: \"" + shown + "\" would be lost"});
    }
  }
  return element;
}

bool isDefinition(const Element& element) {
  return std::ranges::any_of(kDefinitions, [&](const Declared* kind) { return element.name == kind->element; });
}

/// Notes on what a template made where the file uses it. An outer template's use comes later and wins.
void markUse(Element& element, const Place& use) {
  for (Attribute& attribute : element.attributes) attribute.use = use;
  for (Element& child : element.children) markUse(child, use);
}

std::string where(const Place& place) { return std::string(place.file) + ':' + std::to_string(place.line); }

// Puts the attribute in place of an older one of the same name, so the last call with a value
// wins. An empty value changes nothing: a template's parameter left empty leaves the attribute
// out, or keeps the one that a style gave.
void setAttribute(Element& element, Attribute attribute) {
  if (attribute.value.empty()) return;
  std::erase_if(element.attributes, [&](const Attribute& old) { return old.name == attribute.name; });
  element.attributes.push_back(std::move(attribute));
}

// Works for one file, as what it learns belongs to that file and its imports. The maps hold views
// and pointers into parsed trees: the caller keeps the root alive, and m_sharedFiles the others.
class Expander {
 public:
  explicit Expander(Errors& errors) : m_errors(errors) {}

  Element expandRoot(const Element& root) {
    // The theme may be absent, while a missing file that an import names is a mistake. It goes
    // first so that a later definition of the same name replaces the theme's.
    if (Host::fileExists(sharedPath(kTheme))) import(kTheme, root.place);
    learn(root);
    Element result{root.name, root.place, {}, {}};
    // The root can take styles as other elements do, but its import has been dealt with by learn
    // and must not reach the result.
    applyAttributes(root, m_constants, result, {kImport.attribute});
    for (const Element& child : root.children) {
      if (!isDefinition(child)) expand(child, m_constants, result.children);
    }
    return result;
  }

 private:
  using Names = std::vector<std::string_view>;
  using Definitions = std::map<std::string_view, const Element*>;

  static std::string sharedPath(std::string_view name) { return layoutPath("shared/" + std::string(name)); }

  void import(std::string_view name, const Place& importer) {
    // Noting the name before the file is read stops two files that import each other from going
    // round for ever. A file named twice is learnt once, at its first mention.
    if (!m_imported.insert(name).second) return;
    const std::shared_ptr<const Element> file = parseFile(sharedPath(name), "shared", m_errors);
    // parseFile has reported what is wrong with the file itself; this adds the line that asked for
    // it.
    if (!file) return m_errors.report(importer, "cannot import \"" + std::string(name) + '"');
    // Must come before learn, which stores pointers into the tree. The cache isn't enough to keep
    // it, since it lets go of a tree when the file's text changes.
    m_sharedFiles.push_back(file);
    for (const Attribute& attribute : file->attributes) {
      if (attribute.name != kImport.attribute) m_errors.report(attribute.place, "<shared> has no " + attribute.name);
    }
    learn(*file);
    for (const Element& child : file->children) {
      if (!isDefinition(child)) m_errors.report(child.place, "a shared file cannot hold <" + child.name + ">");
    }
  }

  // Imports come before the file's own definitions, so the file's own win. Just the direct
  // children of the root are looked at; a definition further down isn't learnt.
  void learn(const Element& file) {
    if (const Attribute* imports = file.find(kImport.attribute)) {
      for (std::string_view name : split(imports->value, ' ')) import(name, imports->place);
    }
    for (const Element& child : file.children) {
      if (isDefinition(child)) learnDefinition(child);
    }
  }

  /// A definition is read where it stands, and nothing in it chooses whether it counts.
  void learnDefinition(const Element& definition) {
    if (const Attribute* condition = definition.find(kIf.attribute)) {
      m_errors.report(condition->place, "<" + definition.name + "> always counts, and takes no if");
    }
    if (definition.name != kTemplateElement.element && !definition.children.empty()) {
      m_errors.report(definition.children.front().place, "<" + definition.name + "> holds no elements");
    }
    if (definition.name == kDefine.element) {
      for (const Attribute& constant : definition.attributes) {
        // Filled in at once with the constants known so far, so order matters: after a="4",
        // b="{a*2}" is stored as 8, and giving a another value later leaves b at 8.
        m_constants = withVariable(m_constants, constant.name, valueOf(&constant, m_constants));
      }
      return;
    }
    // Styles and templates are stored as written and filled in at each use. A later definition
    // takes over the name, but the map keeps its first key, a view into the earlier tree, so that
    // tree must stay alive too.
    for (const auto& [kind, name] : kNamedDefinitions) {
      if (definition.name != kind->element) continue;
      if (definition.text(name->attribute).empty()) {
        m_errors.report(definition.place, "<" + definition.name + "> needs a name");
      } else {
        (kind == &kStyleElement ? m_styles : m_templates)[definition.text(name->attribute)] = &definition;
      }
    }
  }

  // Fills in the braces of a value and works nothing else out. A missing attribute and one that
  // can't be filled in both come back empty, but only the second is reported.
  std::string valueOf(const Attribute* attribute, const Scope& scope) {
    if (!attribute) return {};
    std::optional<std::string> value = substitute(attribute->value, scope);
    if (!value) m_errors.report(attribute->place, "cannot fill in \"" + attribute->value + '"');
    return std::move(value).value_or("");
  }

  // The condition must be well-formed as written. Once its braces are filled in, a number counts
  // unless it is 0, and other text counts unless it resolves to nothing. With icon set to
  // coin.png, if="{icon}" keeps the element; with icon empty it is left out.
  bool isWanted(const Element& element, const Scope& scope) {
    const Attribute* condition = element.find(kIf.attribute);
    if (!condition) return true;
    if (const std::optional<std::string> problem = kIf.Complaint(condition->value)) {
      m_errors.report(condition->place, *problem);
      return false;
    }
    const std::string text = valueOf(condition, scope);
    if (const std::optional<float> value = evaluate(text, scope)) return *value != 0;
    // Looks at the condition as written, so that a < or = within a filled-in text isn't taken for
    // a comparison.
    if (condition->value.find_first_of("=<>") != std::string::npos) {
      m_errors.report(condition->place, "cannot work out \"" + text + '"');
    }
    return !resolveName(text, scope).empty();
  }

  /// Guards against styles and templates that use themselves.
  template <class Step>
  void descend(const Element& element, Step step) {
    // m_runaway stays set once the limit is met. Otherwise backing out of one branch would let the
    // next run to the limit as well, and a template that uses itself twice would double the work
    // at each round.
    m_runaway = m_runaway || m_depth == kMaxDepth;
    if (m_runaway) return m_errors.report(element.place, "<" + element.name + "> is nested too deeply");
    ++m_depth;
    step();
    --m_depth;
  }

  // Styles go first and the element's own attributes after them, as the last one set wins: with
  // styles of size 4 and then 6 and an own size of 8, the target ends with 8. The styles that a
  // style names are applied before its own attributes in the same way.
  void applyAttributes(const Element& source, const Scope& scope, Element& target, const Names& skipped = {}) {
    const Attribute* styles = source.find(kStyle.attribute);
    const std::string names = valueOf(styles, scope);
    // Without a style attribute `names` is empty and the loop doesn't run, so `styles` isn't
    // followed while it is null. The pieces are views into `names`, which must last as long as the
    // loop.
    for (std::string_view name : split(names, ' ')) {
      if (const auto style = m_styles.find(name); style != m_styles.end()) {
        // Filled in with the scope of the element that takes the style, so a style used within a
        // repeat can hold {i}.
        descend(source, [&] { applyAttributes(*style->second, scope, target, {kStyleName.attribute}); });
      } else {
        m_errors.report(styles->place, "there is no style \"" + std::string(name) + '"');
      }
    }
    for (const Attribute& attribute : source.attributes) {
      // The styles were applied above and the condition was judged in isWanted, so neither is an
      // attribute of the result.
      if (attribute.name == kStyle.attribute || attribute.name == kIf.attribute) continue;
      if (std::find(skipped.begin(), skipped.end(), attribute.name) != skipped.end()) continue;
      const bool filledIn = attribute.value.find('{') != std::string::npos;
      // The scope goes along because names outside braces are still unresolved in the value.
      setAttribute(target, {attribute.name, valueOf(&attribute, scope), attribute.place, scope, {}, filledIn});
    }
  }

  void expand(const Element& source, const Scope& scope, std::vector<Element>& output) {
    // Judged before the depth is counted, so a condition that turns false can end a template's use
    // of itself.
    if (!isWanted(source, scope)) return;
    descend(source, [&] {
      // Tried in this order, a template called repeat is not reached, and a template hides a plain
      // element of the same name.
      if (source.name == "repeat") return expandRepeat(source, scope, output);
      if (const auto used = m_templates.find(source.name); used != m_templates.end()) {
        return expandTemplate(*used->second, source, scope, output);
      }
      // The reference stays valid while the children are made, because they go into
      // result.children and nothing is added to `output` meanwhile.
      Element& result = output.emplace_back(Element{source.name, source.place, {}, {}});
      applyAttributes(source, scope, result);
      expandChildren(source, scope, result.children);
    });
  }

  void expandChildren(const Element& source, const Scope& scope, std::vector<Element>& output) {
    for (const Element& child : source.children) expand(child, scope, output);
  }

  // Makes a node from the definition's children, then lays the use over it: attributes of the use
  // that aren't parameters replace the node's, and children of the use follow the node's own.
  void expandTemplate(const Element& definition, const Element& use, const Scope& scope, std::vector<Element>& output) {
    Scope inner = scope;
    Names parameters;
    for (const Attribute& parameter : definition.attributes) {
      // The template's own name is no parameter, so a name given at the use goes to the node that
      // is made.
      if (parameter.name == kTemplateName.attribute) continue;
      const Attribute* given = use.find(parameter.name);
      // A given value is filled in with the names known at the use, a default with the parameters
      // before it as well. With size="10" wide="{size*2}" in the definition and size="6" at the
      // use, wide is 12. A parameter given as empty stays empty and doesn't take its default.
      inner = withVariable(inner, parameter.name, given ? valueOf(given, scope) : valueOf(&parameter, inner));
      parameters.push_back(parameter.name);
    }
    std::vector<Element> made;
    expandChildren(definition, inner, made);
    // Counted after expansion, so conditions and repeats inside the template have had their say.
    // Of several nodes the first is kept. With none, the use makes nothing and its own children
    // are dropped with it.
    if (made.size() > 1) m_errors.report(definition.place, "a template must make one node");
    if (made.empty()) return;
    // Must come before the attributes and children of the use are added, so that mistakes in those
    // are reported at their own lines.
    markUse(made.front(), use.place);
    made.front().usedAs = use.name;
    applyAttributes(use, scope, made.front(), parameters);
    expandChildren(use, scope, made.front().children);
    output.push_back(std::move(made.front()));
  }

  // Holds the result rather than the written text to the declared rule: count="{n}*2" is checked
  // as 6 when n is 3. A missing or faulty attribute gives the fallback, which isn't checked
  // itself.
  int wholeNumber(const Element& repeat, const Declared& declared, const Scope& scope, int fallback) {
    const Attribute* attribute = repeat.find(declared.attribute);
    if (!attribute) return fallback;
    const std::optional<float> value = evaluate(valueOf(attribute, scope), scope);
    char text[32];
    // The shortest text of a double takes at most 24 characters, so the buffer can't run out.
    const auto end = value ? std::to_chars(text, text + sizeof text, static_cast<double>(*value)).ptr : text;
    const std::optional<std::string> problem =
        value ? declared.ProblemWith(std::string_view(text, end - text)) : declared.ProblemWith("");
    if (!problem) return static_cast<int>(*value);
    m_errors.report(attribute->place, attribute->name + "=\"" + attribute->value + "\" " + *problem);
    return fallback;
  }

  // The children of each turn go straight into the parent's list, so the repeat leaves no element
  // of its own.
  void expandRepeat(const Element& repeat, const Scope& scope, std::vector<Element>& output) {
    for (const Attribute& attribute : repeat.attributes) {
      if (!Declared::Find("layout", "repeat", attribute.name) && attribute.name != kIf.attribute)
        m_errors.report(attribute.place, "<repeat> has no " + attribute.name);
    }
    // True when both are there and when neither is.
    if (!repeat.find(kRepeatCount.attribute) == !repeat.find(kRepeatEach.attribute)) {
      return m_errors.report(repeat.place, "<repeat> needs either count or each");
    }
    // The items are views into `list`, so it must last until the final turn.
    const std::string list = valueOf(repeat.find(kRepeatEach.attribute), scope);
    const Names items = split(list, ' ');
    // With each there is no count, so the fallback makes one turn for each item, which keeps
    // items[turn] in range. With count there are no items, and a faulty count gives no turns.
    const int count = wholeNumber(repeat, kRepeatCount, scope, static_cast<int>(items.size()));
    const int first = wholeNumber(repeat, kRepeatFrom, scope, 0);
    const int columns = wholeNumber(repeat, kRepeatColumns, scope, 0);
    // These names are taken as written; braces in them aren't filled in.
    const std::string indexName(repeat.find(kRepeatIndex.attribute) ? repeat.text(kRepeatIndex.attribute) : "i");
    const std::string itemName(repeat.find(kRepeatItem.attribute) ? repeat.text(kRepeatItem.attribute) : "item");

    for (int turn = 0; turn < count; ++turn) {
      // Each turn starts from the repeat's own scope, so nothing carries over. The index counts
      // from `first`, but col and row from 0: with from="10" and columns="2", turn 3 has index 13,
      // col 1 and row 1.
      Scope inner = withVariable(scope, indexName, std::to_string(first + turn));
      if (!items.empty()) inner = withVariable(inner, itemName, std::string(items[turn]));
      if (columns > 0) {
        inner = withVariable(inner, "col", std::to_string(turn % columns));
        inner = withVariable(inner, "row", std::to_string(turn / columns));
      }
      expandChildren(repeat, inner, output);
    }
  }

  Errors& m_errors;
  Scope m_constants;
  Definitions m_styles;
  Definitions m_templates;
  std::set<std::string_view> m_imported;
  std::vector<std::shared_ptr<const Element>> m_sharedFiles;
  int m_depth = 0;
  bool m_runaway = false;
};

}  // namespace

// The pointer holds until the element's attributes change.
const Attribute* Element::find(std::string_view attribute) const {
  for (const Attribute& own : attributes) {
    if (own.name == attribute) return &own;
  }
  return nullptr;
}

std::string_view Element::text(std::string_view attribute) const {
  const Attribute* found = find(attribute);
  return found ? std::string_view(found->value) : std::string_view();
}

void Errors::report(const Place& place, const std::string& problem) {
  // A mistake in a template or a repeat is met many times.
  std::string entry = std::string(place.file) + ':' + std::to_string(place.line) + problem;
  // Two different problems on one line are both logged, as the entry includes the problem.
  if (std::find(m_reported.begin(), m_reported.end(), entry) != m_reported.end()) return;
  m_reported.push_back(std::move(entry));
  Host::logFileError(place.file, problem, place.line);
}

void Errors::report(const Attribute& attribute, const std::string& problem) {
  if (attribute.use.file.empty()) return report(attribute.place, problem);
  if (attribute.filledIn)
    return report(attribute.use, problem + " (through the template at " + where(attribute.place) + ")");
  report(attribute.place, problem + " (in the template used at " + where(attribute.use) + ")");
}

std::string layoutPath(std::string_view name) { return std::string(kLayoutFolder) + withLayoutExtension(name); }

// The extension isn't doubled: theme and theme.ccbi both give theme.ccbi.
std::string withLayoutExtension(std::string_view path) {
  return std::string(path).append(path.ends_with(kLayoutExtension) ? "" : kLayoutExtension);
}

std::shared_ptr<const Element> parseFile(const std::string& path, std::string_view rootName, Errors& errors) {
  // The theme and the words are wanted by every layout, so a file is parsed again only when its text has changed.
  struct Parsed {
    std::string text;
    std::shared_ptr<const Element> root;
    std::vector<Written> problems;
  };
  static std::map<std::string, Parsed> cache;
  // Map entries don't move and none is erased here, so `file`, the key, can be viewed by each
  // Place of the tree for as long as the process runs.
  auto& [file, parsed] = *cache.try_emplace(path).first;

  std::string text = Host::readFile(path);
  if (!parsed.root || parsed.text != text) {
    tinyxml2::XMLDocument xml;
    if (xml.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) {
      // The cache entry is left alone, so the earlier tree serves again if the file returns to its
      // former text. An empty text is reported as a missing file.
      errors.report({file, xml.ErrorLineNum()}, text.empty() ? "no such file" : "malformed XML");
      return nullptr;
    }
    std::vector<Written> problems;
    auto root = std::make_shared<const Element>(convert(*xml.RootElement(), file, problems));
    parsed = {std::move(text), std::move(root), std::move(problems)};
  }
  for (const auto& [place, problem] : parsed.problems) errors.report(place, problem);
  if (parsed.root->name == rootName) return parsed.root;
  errors.report(parsed.root->place, "the root must be <" + std::string(rootName) + ">");
  return nullptr;
}

std::optional<Element> expandFile(const std::string& path, std::string_view rootName, Errors& errors) {
  // Held for the whole expansion, as the Expander points into it. The result owns its strings and
  // shares its scopes, so it can outlive this tree.
  const std::shared_ptr<const Element> root = parseFile(path, rootName, errors);
  if (!root) return std::nullopt;
  return Expander(errors).expandRoot(*root);
}

}  // namespace Engine::Markup
