#pragma once

#include <vector>

#include "platform/engine/code_line.h"

/// A layout file that the code opens by a name of its own. It is declared once, at namespace scope, in the header of
/// the layer that the file is of (or, for a file of no class of its own, of the code that opens it), and is listed for
/// as long as it exists: so the content check requires every one and reports a file that no layout source makes at
/// this line, and its rules for a particular file refer to the declaration rather than to a copy of the name.
///
///     inline const LayoutFile kStatLayout{"ccb_data/stat.ccbi"};
///     ... qvUtilManager::MakeCCBLayer(this, kStatLayout.Path())
class LayoutFile {
 public:
  LayoutFile(const char* path, Engine::CodeLine namedAt = {});
  LayoutFile(const LayoutFile&) = delete;
  LayoutFile& operator=(const LayoutFile&) = delete;
  ~LayoutFile();

  /// Such as "ccb_data/stat.ccbi", as the game asks for it.
  const char* Path() const { return m_path; }
  Engine::CodeLine NamedAt() const { return m_namedAt; }

  /// The layout files of all the code that is linked, in the order they were made.
  static const std::vector<const LayoutFile*>& All();

 private:
  const char* m_path;
  Engine::CodeLine m_namedAt;
};
