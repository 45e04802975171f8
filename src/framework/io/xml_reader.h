#pragma once

#include <cstdarg>
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/io/stream_user.h"
#include "framework/io/value_text.h"
#include "framework/util/array.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace IO {

/// Something wrong in a document, for its author to mend.
struct XmlProblem {
  int line = 0;
  Util::String message;
};

/// Parses a whole stream at Open, and then stands on one element at a time, starting on the root. To visit children:
///
///     for (bool found = reader.SetToFirstChild("Item"); found; found = reader.SetToNextChild("Item")) ...
///
/// While there is no current element, every query gives false or nothing.
class XmlReader : public StreamReader {
  PUMO_CLASS(XmlReader, StreamReader);

 public:
  explicit XmlReader(const SmartPtr<Stream>& stream = nullptr);
  ~XmlReader() override;

  /// Text that does not parse or has no root element leaves the reader closed; GetProblems says why.
  bool Open() override;
  void Close() override;

  // Paths are element names joined by "/", with "." and "..". One that begins with "/" starts above the root.
  const tinyxml2::XMLElement* FindNode(const Util::String& path) const;
  bool HasNode(const Util::String& path) const { return FindNode(path) != nullptr; }
  /// Logs an error and stays where it is if there is no such element.
  void SetToNode(const Util::String& path);

  // Single steps. An empty name matches any element.
  bool SetToFirstChild(const Util::String& name = {});
  /// Goes to the next sibling; after the last one it goes to the parent and gives false.
  bool SetToNextChild(const Util::String& name = {});
  bool SetToParent();

  // The current element.
  Util::String GetCurrentNodeName() const;
  Util::String GetCurrentNodePath() const;
  bool HasContent() const;
  Util::String GetContent() const;
  bool HasAttr(const char* name) const;
  Util::Array<Util::String> GetAttrs() const;

  // Attributes that must be there: a missing one is logged, and read as an empty text.
  Util::String GetString(const char* name);
  bool GetBool(const char* name) { return GetString(name).AsBool(); }
  int GetInt(const char* name) { return GetString(name).AsInt(); }
  float GetFloat(const char* name) { return GetString(name).AsFloat(); }
  Math::float2 GetFloat2(const char* name) { return GetString(name).AsFloat2(); }
  Math::float3 GetFloat3(const char* name) { return GetString(name).AsFloat3(); }
  Math::float4 GetFloat4(const char* name) { return GetString(name).AsFloat4(); }
  Math::matrix44 GetMatrix44(const char* name);

  // Attributes that may be missing.
  Util::String GetOptString(const char* name, const Util::String& fallback) { return GetOpt(name, fallback); }
  bool GetOptBool(const char* name, bool fallback) { return GetOpt(name, fallback); }
  int GetOptInt(const char* name, int fallback) { return GetOpt(name, fallback); }
  float GetOptFloat(const char* name, float fallback) { return GetOpt(name, fallback); }
  Math::float2 GetOptFloat2(const char* name, const Math::float2& fallback) { return GetOpt(name, fallback); }
  Math::float3 GetOptFloat3(const char* name, const Math::float3& fallback) { return GetOpt(name, fallback); }
  Math::float4 GetOptFloat4(const char* name, const Math::float4& fallback) { return GetOpt(name, fallback); }
  Math::matrix44 GetOptMatrix44(const char* name, const Math::matrix44& fallback);

  // The game forgives a file its mistakes, but a tool wants to hear of them. Reading goes the same way in both cases.
  /// Objects to the current element. Only the first objection to an element is kept.
  [[gnu::format(printf, 2, 3)]] void Reject(const char* format, ...);
  /// The same, at the line of one of its attributes, where an element spreads them over many.
  [[gnu::format(printf, 3, 4)]] void RejectAttribute(const char* attribute, const char* format, ...);
  /// After reading and before Close: the objections, and every element, attribute or text that nothing asked for, in
  /// the order of their lines.
  std::vector<XmlProblem> GetProblems() const;

 private:
  template <class T>
  T GetOpt(const char* name, const T& fallback) {
    return HasAttr(name) ? FromText<T>(GetString(name)) : fallback;
  }

  void RejectAt(int line, const char* format, va_list args);
  bool LoadDocument();
  bool MoveTo(const tinyxml2::XMLElement* element);
  void CollectUnread(const tinyxml2::XMLElement& element, std::vector<XmlProblem>& problems) const;

  std::unique_ptr<tinyxml2::XMLDocument> m_document;
  const tinyxml2::XMLElement* m_current = nullptr;

  /// The elements, attributes and texts that have been read.
  mutable std::unordered_set<const void*> m_seen;
  std::unordered_set<const void*> m_rejected;
  std::vector<XmlProblem> m_problems;
};

}  // namespace IO
