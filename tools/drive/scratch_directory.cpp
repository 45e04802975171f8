/*
 * Makes a temporary directory on construction and deletes it on destruction; an empty path marks
 * failure, and then nothing is deleted.
 */
#include "drive/scratch_directory.h"

#include <cstdlib>
#include <filesystem>

namespace Drive {

ScratchDirectory::ScratchDirectory() {
  std::error_code ignored;
  m_path = (std::filesystem::temp_directory_path(ignored) / "pumo-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place.
  if (!mkdtemp(m_path.data())) m_path.clear();
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

}  // namespace Drive
