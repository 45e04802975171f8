/*
 * Turns XML text into a tree of plain nodes and looks things up in it. Loading reads the file and
 * hands its text to the parser, whose document is converted recursively and then dropped. Failures
 * are reported to the diagnostics and give no tree. The lookups scan in source order and return
 * the first match.
 */
#include "pack/xml_node.h"

#include <tinyxml2.h>

#include "pack/diagnostics.h"
#include "pack/files.h"

namespace Pack {
namespace {

XmlNode Convert(const tinyxml2::XMLElement& element) {
  XmlNode node{.name = element.Name(), .line = element.GetLineNum()};
  for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
    node.attributes.push_back({attribute->Name(), attribute->Value(), attribute->GetLineNum()});
  }
  for (const tinyxml2::XMLNode* child = element.FirstChild(); child; child = child->NextSibling()) {
    // Elements and text share one list, so mixed content keeps its order. Comments are neither,
    // and are left out.
    if (child->ToElement()) node.children.push_back(Convert(*child->ToElement()));
    if (child->ToText()) node.children.push_back({.name = {}, .text = child->Value(), .line = child->GetLineNum()});
  }
  return node;
}

}  // namespace

std::optional<XmlNode> XmlNode::Load(const std::filesystem::path& file, Diagnostics& diagnostics) {
  const std::optional<std::string> xml = ReadFile(file, diagnostics);
  return xml ? Parse(*xml, file, diagnostics) : std::nullopt;
}

std::optional<XmlNode> XmlNode::Parse(std::string_view xml, const std::filesystem::path& file,
                                      Diagnostics& diagnostics) {
  tinyxml2::XMLDocument document;
  // The length is passed because a string view need not end in a null character.
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    diagnostics.Error({file, document.ErrorLineNum()}, std::string("malformed XML (") + document.ErrorName() + ")");
    return std::nullopt;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  if (!root || root->NextSiblingElement()) {
    // Without a root there is no line to name, so 0 is given; otherwise the error points at the
    // second root element.
    diagnostics.Error({file, root ? root->NextSiblingElement()->GetLineNum() : 0}, "there must be one root element");
    return std::nullopt;
  }
  // The nodes own copies of every string, so the tree outlives the document.
  return Convert(*root);
}

const std::string* XmlNode::Find(std::string_view attribute) const {
  for (const Attribute& candidate : attributes) {
    if (candidate.name == attribute) return &candidate.value;
  }
  return nullptr;
}

int XmlNode::LineOf(std::string_view attribute) const {
  for (const Attribute& candidate : attributes) {
    if (candidate.name == attribute) return candidate.line;
  }
  return line;
}

// The view points into this node and lasts only as long as its value does. A missing attribute and
// an empty one look alike here; Find tells them apart.
std::string_view XmlNode::Get(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  return value ? std::string_view(*value) : std::string_view();
}

const XmlNode* XmlNode::Child(std::string_view childName) const {
  for (const XmlNode& child : children) {
    // Runs of text have an empty name, so a search for a real name passes over them.
    if (child.name == childName) return &child;
  }
  return nullptr;
}

// Works letter by letter on raw text, so text that is already escaped is escaped again: &lt;
// becomes &amp;lt;. Apostrophes stay as they are, which is why attributes need double quotes.
std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

}  // namespace Pack
