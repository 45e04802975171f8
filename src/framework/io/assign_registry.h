#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/singleton.h"
#include "framework/io/uri.h"
#include "framework/util/array.h"
#include "framework/util/hash_table.h"

namespace IO {

/// A named alias for a folder. The path may itself begin with an assign, but must not lead back to this one.
struct Assign {
  Util::String name;
  Util::String path;
};

/// The aliases with which resource names begin, such as "sound:" and "level:". Every URI resolves them when it is
/// split.
class AssignRegistry : public Core::RefCount {
  PUMO_CLASS(AssignRegistry, Core::RefCount);
  PUMO_SINGLETON(AssignRegistry);

 public:
  /// Installs the game's assigns.
  void Setup();
  void Discard();
  bool IsValid() const { return m_isValid; }
  void SetupProjectAssigns();
  /// No platform has assigns of its own.
  void SetupSystemAssigns() {}

  // Single assigns. Setting a name again replaces its path; an unknown name has the empty path.
  void SetAssign(const Assign& assign);
  bool HasAssign(const Util::String& name) const;
  Util::String GetAssign(const Util::String& name) const;
  void ClearAssign(const Util::String& name);
  Util::Array<Assign> GetAllAssigns() const;

  // Resolving also turns backslashes into slashes and drops the slashes at the end.
  Util::String ResolveAssignsInString(const Util::String& text) const;
  URI ResolveAssigns(const URI& uri) const;

 private:
  static constexpr int kBucketCount = 128;

  Util::HashTable<Util::String, Util::String> m_assigns{kBucketCount};
  bool m_isValid = false;
};

}  // namespace IO
