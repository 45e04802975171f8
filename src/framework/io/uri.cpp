/*
 * Turns a resource name into address parts and joins such parts into text. Split resolves the
 * assigns, cuts out folders and fills in two parts; the building methods put the parts together
 * anew at each call, so a changed field shows in the next result. Delimited keeps the separators
 * of empty parts out of that text.
 */
#include "framework/io/uri.h"

#include "framework/io/assign_registry.h"

namespace IO {
namespace {

constexpr const char* kFileNameMarker = "onlyname";

// For "a/onlyname/b/c.png" the marker is at 2, so "a/" is joined to what follows the last slash,
// giving "a/c.png". With no slash after the marker, the path stays whole.
Util::String DropFoldersAfterMarker(const Util::String& path) {
  const int marker = path.FindStringIndex(kFileNameMarker, 0);
  if (marker < 0) return path;
  const Util::String tail = path.ExtractToEnd(marker);
  const char* slash = tail.GetLastSlash();
  return path.ExtractRange(0, marker) + (slash ? slash + 1 : tail.AsCharPtr());
}

/// The part between its delimiters, or nothing at all for an empty part.
Util::String Delimited(const char* before, const Util::String& part, const char* after = "") {
  return part.IsEmpty() ? Util::String() : before + part + after;
}

}  // namespace

bool URI::Split(const Util::String& text) {
  // The text may be one of this URI's own parts, so it is used before they are cleared.
  const Util::String path =
      AssignRegistry::Instance() ? AssignRegistry::Instance()->ResolveAssignsInString(text) : text;
  Clear();
  // Must follow Clear, which sets the flag to true. Even an empty text counts as split.
  m_isEmpty = false;
  scheme = "file";
  localPath = DropFoldersAfterMarker(path);
  return true;
}

Util::String URI::Build() const {
  return Delimited("", scheme, "://") + Delimited("", userInfo, "@") + host + Delimited(":", port) +
         Delimited("/", localPath) + Delimited("#", fragment) + Delimited("?", query);
}

Util::String URI::GetTail() const { return localPath + Delimited("#", fragment) + Delimited("?", query); }

Util::String URI::GetHostAndLocalPath() const { return Delimited("//", host, "/") + localPath; }

void URI::AppendLocalPath(const Util::String& part) { localPath = localPath + "/" + part; }

Util::Map<Util::String, Util::String> URI::ParseQuery() const {
  Util::Map<Util::String, Util::String> values;
  for (const Util::String& piece : query.Tokenize("&")) {
    const Util::Array<Util::String> sides = piece.Tokenize("=");
    // A piece such as "a=1=2" has three sides and is left out.
    if (sides.Size() == 2) values.Add(sides[0], sides[1]);
  }
  return values;
}

}  // namespace IO
