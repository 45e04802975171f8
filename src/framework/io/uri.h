#pragma once

#include "framework/util/map.h"
#include "framework/util/string.h"

namespace IO {

/// A resource name with its assigns resolved: "sprite:etc/shadow7.png" has the local path "sprite/etc/shadow7.png".
/// Splitting sets only the scheme and the local path; the other parts are there for whoever builds an address by hand.
class URI {
 public:
  URI() = default;
  URI(const Util::String& text) { Split(text); }
  URI(const char* text) { Split(text); }

  /// Resolves the assigns, if the registry exists. The word "onlyname" in a path drops every folder between itself and
  /// the file name. Always true.
  bool Split(const Util::String& text);
  void Clear() { *this = URI(); }
  bool IsEmpty() const { return m_isEmpty; }

  // The parts as text.
  Util::String Build() const;
  /// The local path with the fragment and the query.
  Util::String GetTail() const;
  /// The path to hand to the file functions.
  Util::String GetHostAndLocalPath() const;

  void AppendLocalPath(const Util::String& part);
  /// The name=value pieces of the query.
  Util::Map<Util::String, Util::String> ParseQuery() const;

  Util::String scheme;
  Util::String userInfo;
  Util::String host;
  Util::String port;
  Util::String localPath;
  Util::String fragment;
  Util::String query;

 private:
  bool m_isEmpty = true;
};

}  // namespace IO
