#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pack/diagnostics.h"
#include "pack/fingerprint.h"
#include "pack/style_sheet.h"
#include "pack/xml_node.h"

namespace Pack {

/// Values of style variables by name, dashes included: "--ink" is "#2b1d2e".
using SvgVariables = std::map<std::string, std::string, std::less<>>;

/// The class names that the selectors of some CSS rules name.
using SvgClasses = std::set<std::string, std::less<>>;

/// An element that a flattened picture draws where it stands, by the id that it has there: "shown-N", N being its
/// index among them. They come in the order of the document, each before those that it holds.
struct DrawnElement {
  Place place;
  /// The index after its last descendant.
  size_t end = 0;
};

/// A parsed file with drawings in it, whose elements can be found by id.
class SvgFile {
 public:
  static std::shared_ptr<const SvgFile> Load(const std::filesystem::path& file, Diagnostics& diagnostics);
  SvgFile(std::filesystem::path file, XmlNode root, Diagnostics& diagnostics);
  SvgFile(const SvgFile&) = delete;
  SvgFile& operator=(const SvgFile&) = delete;

  const XmlNode& Root() const { return m_root; }
  Place PlaceOf(const XmlNode& node) const { return {m_file, node.line}; }
  /// The element with that id, or null.
  const XmlNode* Find(std::string_view id) const;
  const std::map<std::string_view, const XmlNode*>& ElementsById() const { return m_elementsById; }
  /// The rules of the file's <style> elements.
  const std::vector<CssRule>& StyleRules() const { return m_rules; }
  /// Whether a rule of the file's styles selects the class.
  bool SelectsClass(std::string_view name) const { return m_classes.contains(name); }
  /// Adds the mistakes that keep the file's styles from being read to their end; false after one. What the file
  /// draws is then not drawn, as it would miss the rules that follow the mistake.
  bool RequireReadableStyles(Diagnostics& diagnostics) const;

 private:
  void Index(const XmlNode& node, Diagnostics& diagnostics);

  std::filesystem::path m_file;
  XmlNode m_root;
  std::map<std::string_view, const XmlNode*> m_elementsById;
  std::vector<CssRule> m_rules;
  SvgClasses m_classes;
  Diagnostics m_unreadableStyles;
};

/// What all drawings share: the palette and style rules of art/palette.css, and every element with an id in the SVG
/// files under art/. Read-only once loaded, so jobs may share it.
class SvgLibrary {
 public:
  /// Content without an art folder has an empty library.
  static std::shared_ptr<const SvgLibrary> Load(const std::filesystem::path& content, Diagnostics& diagnostics);

  /// Belongs among the inputs of every job that calls Flatten.
  const Fingerprint& Inputs() const { return m_inputs; }
  /// Whether art/palette.css sets the variable, such as "--red".
  bool InPalette(std::string_view variable) const { return m_palette.contains(variable); }
  /// Adds the mistake that keeps art/palette.css from being read to its end; false after one. Nothing is drawn then,
  /// as every picture would miss what follows the mistake.
  bool RequireReadablePalette(Diagnostics& diagnostics) const;

  /// Makes a self-contained SVG document of `picture`, an <svg> element that is part of `file` or was built in code:
  /// variables are replaced by their values, and the definitions that it refers to, from the file or else from the
  /// library, are copied in. `recolouring` is a style text ("--fur: var(--red); ...") that wins over the variables
  /// set by the file's root and by the picture itself. Gives nothing when a variable or an id is unknown, or a class
  /// that no rule of the element's file or of the palette selects: it would draw in the default black.
  /// With `drawn`, the drawings that the picture holds get ids, which it lists.
  std::optional<std::string> Flatten(const SvgFile& file, const XmlNode& picture, std::string_view recolouring,
                                     Diagnostics& diagnostics, std::vector<DrawnElement>* drawn = nullptr) const;

 private:
  class Flattener;

  void LoadPalette(const std::filesystem::path& file, Diagnostics& diagnostics);
  void LoadDefinitions(const std::filesystem::path& file, Diagnostics& diagnostics);

  Fingerprint m_inputs;
  std::filesystem::path m_paletteFile;
  SvgVariables m_palette;
  std::vector<CssRule> m_sharedRules;
  SvgClasses m_sharedClasses;
  Diagnostics m_unreadablePalette;
  std::map<std::string_view, std::shared_ptr<const SvgFile>> m_fileOfId;
};

}  // namespace Pack
