/*
 * Loads the palette and the shared pictures, then turns one picture at a time into a
 * self-contained SVG document with its variables and references resolved. SvgFile indexes the ids,
 * classes and rules of one file, and SvgLibrary maps each shared id to the file that defines it.
 * Flatten first requires readable style sheets, then lets a Flattener walk the picture: a
 * reference that it meets pulls a copy of its target into the definitions, along with the rules of
 * the target's file. The indexes point into the XML trees, so a tree must stay in place while its
 * SvgFile lives.
 */
#include "pack/svg_library.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <set>

#include "pack/files.h"
#include "pack/svg_rules.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr size_t kNotFound = std::string_view::npos;
// Bounds the recursion of ResolveVariables: a var() inside the 17th value of a chain is reported
// as a definition by itself.
constexpr int kDeepestVariableChain = 16;

std::string_view Trim(std::string_view text, std::string_view blanks = " \t\r\n") {
  const size_t first = text.find_first_not_of(blanks);
  return first == kNotFound ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Moves the "--name: value" declarations of a style text into `variables` and returns the other declarations.
std::string TakeVariables(std::string_view style, SvgVariables& variables) {
  std::string others;
  while (!style.empty()) {
    const size_t end = std::min(style.find(';'), style.size());
    const std::string_view declaration = Trim(style.substr(0, end));
    const size_t colon = declaration.find(':');
    if (declaration.starts_with("--") && colon != kNotFound) {
      // A later declaration of the same name replaces an earlier one. "--a: red; fill: blue"
      // stores --a as red and leaves "fill: blue;" to return.
      variables[std::string(Trim(declaration.substr(0, colon)))] = Trim(declaration.substr(colon + 1));
    } else if (!declaration.empty()) {
      others.append(declaration).append(";");
    }
    // Without a further ";" `end` is the size of the text, so the step past it has to be clamped.
    style.remove_prefix(std::min(end + 1, style.size()));
  }
  return others;
}

/// Replaces every `opening` ... ")" in the text by what `replace` makes of the text between the brackets.
template <typename Replace>
std::string ReplaceCalls(std::string_view text, std::string_view opening, const Replace& replace) {
  std::string result;
  for (size_t start = text.find(opening); start != kNotFound; start = text.find(opening)) {
    const size_t first = start + opening.size();
    size_t close = first;
    // Inner brackets are counted, so "var(--a, rgb(1, 2, 3))" ends at its last bracket. A call
    // that is not closed takes the rest of the text.
    for (int depth = 0; close < text.size() && (text[close] != ')' || depth > 0); ++close) {
      depth += (text[close] == '(') - (text[close] == ')');
    }
    result.append(text.substr(0, start)).append(replace(text.substr(first, close - first)));
    // The search goes on behind the call, and the replacement is not searched again. If it may
    // hold further calls, `replace` has to expand them itself, as ResolveVariables does.
    text.remove_prefix(std::min(close + 1, text.size()));
  }
  return result.append(text);
}

/// The variables set by one element, on top of those that it inherits.
struct Scope {
  const SvgVariables* variables;
  // Null for the palette, which is the outermost scope.
  const Scope* outer;
};

}  // namespace

std::shared_ptr<const SvgFile> SvgFile::Load(const fs::path& file, Diagnostics& diagnostics) {
  std::optional<XmlNode> root = XmlNode::Load(file, diagnostics);
  // Null only when there is no root. Mistakes that Index finds are reported, but the file is still
  // returned.
  return root ? std::make_shared<const SvgFile>(file, std::move(*root), diagnostics) : nullptr;
}

SvgFile::SvgFile(fs::path file, XmlNode root, Diagnostics& diagnostics)
    : m_file(std::move(file)), m_root(std::move(root)) {
  // Has to walk the member and not the parameter, which is moved from by now: m_elementsById keeps
  // the addresses of the nodes.
  Index(m_root, diagnostics);
}

bool SvgFile::RequireReadableStyles(Diagnostics& diagnostics) const {
  // Repeats the mistakes that were kept while loading, so that a refused picture is told the
  // cause.
  diagnostics.Append(m_unreadableStyles);
  return !m_unreadableStyles.HasErrors();
}

const XmlNode* SvgFile::Find(std::string_view id) const {
  const auto found = m_elementsById.find(id);
  return found == m_elementsById.end() ? nullptr : found->second;
}

void SvgFile::Index(const XmlNode& node, Diagnostics& diagnostics) {
  if (node.IsText()) return;
  CheckSvgElement(node, m_file, diagnostics);
  // The first element with an id keeps it, so references go to that one and the error can name its
  // line.
  if (const std::string* id = node.Find("id"); id && !m_elementsById.emplace(*id, &node).second) {
    diagnostics.Error(PlaceOf(node), "the id " + Quoted(*id) + " is taken on line " + std::to_string(Find(*id)->line));
  }
  if (node.name == "style") {
    for (const XmlNode& text : node.children) {
      // The line of a text is that of its first letter, after the blanks that it starts with.
      const std::string_view blanks = std::string_view(text.text).substr(0, text.text.find_first_not_of(" \t\r\n"));
      const int firstLine = text.line - static_cast<int>(std::ranges::count(blanks, '\n'));
      // Collected apart, because the same mistakes are reported now and, if the sheet broke off,
      // also kept for RequireReadableStyles.
      Diagnostics mistakes;
      StyleSheet sheet = ReadStyleSheet(text.text, m_file, firstLine, /*rootSetsVariables=*/false, mistakes);
      diagnostics.Append(mistakes);
      if (!sheet.readable) m_unreadableStyles.Append(mistakes);
      m_classes.insert(sheet.classes.begin(), sheet.classes.end());
      std::ranges::move(sheet.rules, std::back_inserter(m_rules));
    }
  }
  for (const XmlNode& child : node.children) Index(child, diagnostics);
}

/// Writes one self-contained document. The rasteriser knows no variables, so a definition is copied once for every
/// set of variables under which it is used, and each copy gets an id of its own.
class SvgLibrary::Flattener {
 public:
  // Good for one Run, as copies, scopes and rules pile up in the members. `drawn` may be null when
  // no list is wanted.
  Flattener(const SvgLibrary& library, const SvgFile& file, Diagnostics& diagnostics, std::vector<DrawnElement>* drawn)
      : m_library(library), m_file(file), m_diagnostics(diagnostics), m_drawn(drawn) {}

  std::string Run(const XmlNode& picture, std::string_view recolouring) {
    m_picture = &picture;
    const Scope palette{&m_library.m_palette, nullptr};
    Context context{&m_file, &picture, &palette};
    // A picture within a sheet inherits the variables of the sheet's root, but not the root's
    // other declarations. If the picture is the root, the next line enters that style.
    if (&picture != &m_file.Root()) EnterStyle(m_file.Root().Get("style"), context);
    const std::string style = EnterStyle(picture.Get("style"), context, recolouring);
    m_pictureScope = context.scope;

    // In CSS the later of two equally specific rules wins, so the file's own rules, added after
    // the shared ones, can override them. AddRulesOf needs m_pictureScope, which is therefore set
    // before.
    m_rules = WriteRules(m_library.m_sharedRules, m_library.m_paletteFile, context);
    AddRulesOf(m_file);

    std::string body;
    // The children and then the picture's attributes are walked before the document is put
    // together, because both may add to the rules and definitions that stand ahead of the body.
    WriteChildren(picture, context, body);
    std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg")";
    WriteAttributes(picture, style, context, document, /*placed=*/false);
    return document + "><style>" + EscapeXml(m_rules) + "</style><defs>" + m_definitions + "</defs>" + body + "</svg>";
  }

 private:
  /// Where the walk stands.
  struct Context {
    const SvgFile* file;
    const XmlNode* node;
    const Scope* scope;
    /// Whether the node is a drawing that stands where it is drawn, rather than in a definition, a clip or a paint.
    bool isDrawnHere = false;

    Place Where() const { return file->PlaceOf(*node); }
  };

  /// Puts the variables of a style text in scope and returns its other declarations.
  std::string EnterStyle(std::string_view style, Context& context, std::string_view overrides = {}) {
    // Leaving the scope as it is matters beyond speed: copies are keyed by the scope's address, so
    // elements that set no variables can share one copy of a definition.
    if (style.find("--") == kNotFound && overrides.empty()) return std::string(style);
    SvgVariables variables;
    const std::string others = TakeVariables(style, variables);
    // Taken second, so that an override replaces the variable of the same name in the style.
    // Anything in the overrides that is no variable is dropped.
    TakeVariables(overrides, variables);
    if (!variables.empty()) {
      m_variables.push_back(std::move(variables));
      context.scope = &m_scopes.emplace_back(Scope{&m_variables.back(), context.scope});
    }
    return others;
  }

  /// `defining` is the variable whose value `text` is, if any: there, its own name means the inherited value.
  std::string ResolveVariables(std::string_view text, const Scope* scope, const Place& place,
                               std::string_view defining = {}, int depth = 0) {
    return ReplaceCalls(text, "var(", [&](std::string_view arguments) {
      const size_t comma = arguments.find(',');
      const std::string_view name = Trim(arguments.substr(0, comma));
      if (depth > kDeepestVariableChain) {
        m_diagnostics.Error(place, "the variable " + std::string(name) + " is defined by itself");
        return std::string();
      }
      // With "--ink: var(--ink)" the search starts one scope further out. Starting in the same
      // scope, it would find its own text again until the depth runs out.
      for (const Scope* owner = name == defining ? scope->outer : scope; owner; owner = owner->outer) {
        const auto found = owner->variables->find(name);
        // The value is resolved in the scope that set it, not in the one that uses it, so a
        // variable set further in does not change what an outer definition means.
        if (found != owner->variables->end()) return ResolveVariables(found->second, owner, place, name, depth + 1);
      }
      // All after the first comma is the fallback, so "var(--a, rgb(1, 2, 3))" falls back to
      // "rgb(1, 2, 3)". It belongs to the same value, hence the unchanged `defining` and depth.
      if (comma != kNotFound) return ResolveVariables(Trim(arguments.substr(comma + 1)), scope, place, defining, depth);
      m_diagnostics.Error(place, "unknown variable " + std::string(name));
      return std::string();
    });
  }

  /// The rules as the rasteriser reads them. A value with a variable is held to its rule once it has its value.
  std::string WriteRules(const std::vector<CssRule>& rules, const std::filesystem::path& file, const Context& context) {
    return WriteStyleSheet(rules, [&](const CssDeclaration& declaration) {
      // ReadStyleSheet has already held a value without variables to its rule, so only its
      // references are left to do.
      if (declaration.value.find("var(") == kNotFound) return ResolveUrls(declaration.value, context);
      const Place place{file, declaration.line};
      const size_t known = m_diagnostics.Lines().size();
      const std::string resolved = ResolveVariables(declaration.value, context.scope, place);
      // An unknown variable is the mistake, not the empty value that it leaves.
      const std::optional<std::string> complaint =
          m_diagnostics.Lines().size() == known ? declaration.Complaint(resolved) : std::nullopt;
      if (complaint) m_diagnostics.Error(place, *complaint);
      return ResolveUrls(resolved, context);
    });
  }

  std::string ResolveUrls(std::string_view text, const Context& context) {
    // Blanks and quotes go first, so url('#a') and url( "#a" ) both look up "#a". Each target must
    // be such a reference; unlike href, data: has no exception here.
    return ReplaceCalls(text, "url(",
                        [&](std::string_view target) { return "url(" + CopyIn(Trim(target, " '\""), context) + ")"; });
  }

  void AddRulesOf(const SvgFile& file) {
    // Marked before the rules are written: a url() in them may copy an element of this same file,
    // which leads back here and would write the rules a second time.
    if (!m_styledFiles.insert(&file).second) return;
    // A file's rules are written once, with the picture's variables, even if its elements are
    // copied under several scopes.
    m_rules += WriteRules(file.StyleRules(), file.PlaceOf(file.Root()).file, {&file, &file.Root(), m_pictureScope});
  }

  /// The file that defines an id: the one that refers to it, else the picture's, else one of the library.
  const SvgFile* FileDefining(std::string_view id, const SvgFile& referrer) const {
    if (referrer.Find(id)) return &referrer;
    if (m_file.Find(id)) return &m_file;
    const auto shared = m_library.m_fileOfId.find(id);
    return shared == m_library.m_fileOfId.end() ? nullptr : shared->second.get();
  }

  /// Copies the element that "#id" refers to into the definitions and returns the reference to the copy.
  std::string CopyIn(std::string_view reference, const Context& context) {
    const SvgFile* file = reference.starts_with('#') ? FileDefining(reference.substr(1), *context.file) : nullptr;
    if (!file) {
      m_diagnostics.Error(context.Where(), Quoted(reference) + " refers to no id of this file or of the shared art");
      return {};
    }
    const XmlNode* target = file->Find(reference.substr(1));
    // Asked before the copy is looked up, since an element still being written already has its id
    // in m_copyIds. The element alone is the key, because a loop that sets variables enters a new
    // scope on each round and would never meet the same pair again.
    if (m_beingCopied.contains(target)) {
      m_diagnostics.Error(context.Where(), Quoted(reference) + " is drawn inside itself");
      return {};
    }
    // The count before insertion makes the id: d0, d1 and so on. The map's iterator stays valid
    // while nested copies add entries of their own.
    const auto [copy, isNew] = m_copyIds.try_emplace({target, context.scope}, "d" + std::to_string(m_copyIds.size()));
    if (isNew) {
      m_beingCopied.insert(target);
      // Built apart and appended once complete, because nested copies append to m_definitions
      // meanwhile and would otherwise land in the middle of this element's tag.
      std::string definition;
      WriteElement({file, target, context.scope}, copy->second, definition);
      m_definitions += definition;
      m_beingCopied.erase(target);
      // The copy keeps its class names, so the rules that select them have to come along.
      AddRulesOf(*file);
    }
    return "#" + copy->second;
  }

  /// `id` is empty for an element that is drawn where it stands.
  void WriteElement(Context context, std::string_view id, std::string& out) {
    const XmlNode& node = *context.node;
    // The context is a copy, so variables set here reach the children but not the siblings.
    const std::string style = EnterStyle(node.Get("style"), context);
    // An index and not a pointer, since the children may make the list reallocate before `end` is
    // filled in.
    const size_t shown = m_drawn ? m_drawn->size() : 0;
    const bool isListed = m_drawn && context.isDrawnHere && id.empty();
    out.append("<").append(node.name);
    if (!id.empty()) out.append(" id=\"").append(id).append("\"");
    if (isListed) {
      out.append(" id=\"shown-").append(std::to_string(shown)).append("\"");
      m_drawn->push_back({context.Where()});
    }
    // Only an svg that is copied as a definition loses its x and y; for other elements they are
    // part of the drawing.
    WriteAttributes(node, style, context, out, /*placed=*/id.empty() || node.name != "svg");
    out.append(">");
    WriteChildren(node, context, out);
    out.append("</").append(node.name).append(">");
    // The entries from `shown` up to `end` are the element and what is listed within it: a group
    // at 3 with two shapes ends at 6.
    if (isListed) (*m_drawn)[shown].end = m_drawn->size();
  }

  /// A sheet's pictures have an x and a y only to lie side by side in an editor, so they are not `placed`.
  void WriteAttributes(const XmlNode& node, const std::string& style, const Context& context, std::string& out,
                       bool placed) {
    for (const auto& [name, value, line] : node.attributes) {
      if (name == "class") RequireClasses(value, context);
      if ((name == "href" || name == "xlink:href") && !value.starts_with("data:")) {
        // Variables come first, so a reference may itself be a var(). Both spellings are written
        // as plain href, as the document declares no xlink prefix.
        out.append(" href=\"").append(CopyIn(ResolveVariables(value, context.scope, context.Where()), context));
        out.append("\"");
      } else if (IsDrawn(name) && (placed || (name != "x" && name != "y"))) {
        // The style goes out without the variable declarations that EnterStyle took from it.
        const std::string& written = name == "style" ? style : value;
        // What holds no variable is held to its rule as the file is read. An unknown variable is the mistake, not the
        // empty value that it leaves.
        const Place at{context.file->PlaceOf(node).file, line == 0 ? node.line : line};
        const size_t known = m_diagnostics.Lines().size();
        const bool isVariable = written.find("var(") != kNotFound;
        const std::string resolved =
            ResolveUrls(isVariable ? ResolveVariables(written, context.scope, at) : written, context);
        if (isVariable && m_diagnostics.Lines().size() == known) RequireValue(node, name, resolved, at);
        out.append(" ").append(name).append("=\"").append(EscapeXml(resolved)).append("\"");
      }
    }
  }

  void RequireValue(const XmlNode& node, const std::string& attribute, const std::string& value, Place place) {
    if (place.line == 0) place.line = node.line;
    if (const std::optional<std::string> problem = SvgValueProblem(node.name, attribute, value)) {
      m_diagnostics.Error(place, attribute + "=\"" + value.substr(0, 40) + "\" " + *problem);
    }
  }

  void RequireClasses(std::string_view names, const Context& context) {
    constexpr std::string_view kBlanks = " \t\r\n";
    for (size_t start = names.find_first_not_of(kBlanks); start != kNotFound;
         start = names.find_first_not_of(kBlanks, start)) {
      // For the last name the search gives npos, and substr cuts the oversized length down to what
      // is left.
      const std::string_view name = names.substr(start, names.find_first_of(kBlanks, start) - start);
      start += name.size();
      // It is the file holding the element that counts, not the picture that refers to it: a class
      // selected only by the picture's rules is refused in shared art.
      if (m_library.m_sharedClasses.contains(name) || context.file->SelectsClass(name)) continue;
      m_diagnostics.Error(context.Where(), "no rule of this file or of art/palette.css selects the class " +
                                               Quoted(name) + ", so it would draw in black");
    }
  }

  static bool HoldsDrawings(std::string_view element) { return element == "svg" || element == "g"; }
  // An element of another kind is still written, but it and what it holds are left out of the
  // drawn list.
  static bool IsShape(std::string_view element) {
    return element == "use" || element == "path" || element == "rect" || element == "circle" || element == "ellipse" ||
           element == "image";
  }

  static bool IsDrawn(const std::string& attribute) {
    // Ids are dropped because one element may be copied several times; WriteElement writes the
    // ones that are needed. Of the prefixed attributes only xml:space stays, as XML itself defines
    // that prefix.
    return attribute != "id" && attribute != "xmlns" && (attribute.find(':') == kNotFound || attribute == "xml:space");
  }

  void WriteChildren(const XmlNode& node, const Context& context, std::string& out) {
    // Children that are defs or symbols are passed over, since CopyIn fetches what is referred to,
    // and styles reach the document through m_rules.
    for (const XmlNode& child : node.children) {
      if (child.IsText()) {
        out += EscapeXml(child.text);
      } else if (child.name != "defs" && child.name != "symbol" && child.name != "style" &&
                 child.name.find(':') == kNotFound) {
        // Holds only along an unbroken chain of svg and g from the picture down. A path in a
        // clipPath inside a g is not listed, because the clipPath breaks the chain.
        const bool isDrawnHere = (context.isDrawnHere || context.node == m_picture) && HoldsDrawings(node.name) &&
                                 (HoldsDrawings(child.name) || IsShape(child.name));
        WriteElement({context.file, &child, context.scope, isDrawnHere}, {}, out);
      }
    }
  }

  const SvgLibrary& m_library;
  const SvgFile& m_file;
  Diagnostics& m_diagnostics;
  std::vector<DrawnElement>* m_drawn;
  const XmlNode* m_picture = nullptr;

  // Deques, because scopes, contexts and the keys of m_copyIds hold addresses of these elements,
  // which stay put when more are added at the end.
  std::deque<SvgVariables> m_variables;
  std::deque<Scope> m_scopes;
  const Scope* m_pictureScope = nullptr;

  std::map<std::pair<const XmlNode*, const Scope*>, std::string> m_copyIds;
  std::set<const XmlNode*> m_beingCopied;
  std::set<const SvgFile*> m_styledFiles;
  std::string m_definitions;
  std::string m_rules;
};

std::shared_ptr<const SvgLibrary> SvgLibrary::Load(const fs::path& content, Diagnostics& diagnostics) {
  auto library = std::make_shared<SvgLibrary>();
  library->LoadPalette(content / "art/palette.css", diagnostics);
  for (const fs::path& file : ListFiles(content / "art", ".svg")) library->LoadDefinitions(file, diagnostics);
  return library;
}

std::optional<std::string> SvgLibrary::Flatten(const SvgFile& file, const XmlNode& picture,
                                               std::string_view recolouring, Diagnostics& diagnostics,
                                               std::vector<DrawnElement>* drawn) const {
  // Kept apart from the caller's diagnostics, so that errors already there do not make this
  // picture fail. Entries already added to `drawn` remain when nothing is returned.
  Diagnostics mistakes;
  // What follows a comment or a rule that is left open is lost, and each thing lost would be reported again.
  bool isReadable = RequireReadablePalette(mistakes) && file.RequireReadableStyles(mistakes);
  // One unreadable shared file holds back each picture, whether or not it uses that file. After
  // the first such file no other is asked, so a file listed under many ids reports its mistakes
  // once.
  for (const auto& [id, art] : m_fileOfId) isReadable = isReadable && art->RequireReadableStyles(mistakes);
  if (!isReadable) {
    diagnostics.Append(mistakes);
    return std::nullopt;
  }
  std::string document = Flattener(*this, file, mistakes, drawn).Run(picture, recolouring);
  diagnostics.Append(mistakes);
  if (mistakes.HasErrors()) return std::nullopt;
  return document;
}

bool SvgLibrary::RequireReadablePalette(Diagnostics& diagnostics) const {
  diagnostics.Append(m_unreadablePalette);
  return !m_unreadablePalette.HasErrors();
}

void SvgLibrary::LoadPalette(const fs::path& file, Diagnostics& diagnostics) {
  // A palette that cannot be read is taken as empty text, which gives neither variables nor rules.
  const std::string css = ReadFile(file).value_or("");
  m_paletteFile = file;
  m_inputs.Add(css);
  Diagnostics mistakes;
  StyleSheet sheet = ReadStyleSheet(css, file, 1, /*rootSetsVariables=*/true, mistakes);
  diagnostics.Append(mistakes);
  if (!sheet.readable) m_unreadablePalette.Append(mistakes);
  for (CssRule& rule : sheet.rules) {
    if (!rule.IsRoot()) {
      m_sharedRules.push_back(std::move(rule));
      continue;
    }
    // Values are stored as written, with any var() in them, and are resolved on use. The last
    // definition of a name wins.
    for (const CssDeclaration& variable : rule.declarations) m_palette[variable.property] = variable.value;
  }
  m_sharedClasses.insert(sheet.classes.begin(), sheet.classes.end());
}

void SvgLibrary::LoadDefinitions(const fs::path& path, Diagnostics& diagnostics) {
  // Comes before the early return, so that a file that fails to load still counts among the
  // inputs.
  m_inputs.AddFile(path);
  const std::shared_ptr<const SvgFile> file = SvgFile::Load(path, diagnostics);
  if (!file) return;
  for (const auto& [id, node] : file->ElementsById()) {
    // The first file to define an id keeps it. The entry also shares ownership, which keeps the
    // file's nodes alive for later copies; a file without ids is checked and then let go.
    const auto [entry, isNew] = m_fileOfId.emplace(id, file);
    if (isNew) continue;
    const Place first = entry->second->PlaceOf(*entry->second->Find(id));
    diagnostics.Error(file->PlaceOf(*node), "the id " + Quoted(id) + " is taken at " + first.ToString());
  }
}

}  // namespace Pack
