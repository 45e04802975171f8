#pragma once

#include <string>

namespace Drive {

/// A fresh temporary directory, which goes with all that is in it.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  /// Empty if none could be made.
  const std::string& GetPath() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace Drive
