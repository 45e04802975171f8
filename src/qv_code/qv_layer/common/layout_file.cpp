/*
 * Keeps the list of layout files that are alive.
 */
#include "qv_code/qv_layer/common/layout_file.h"

#include <algorithm>

namespace {

std::vector<const LayoutFile*>& Registry() {
  // Created on first use, so declarations in any source file can register during static
  // initialisation, whatever their order.
  static std::vector<const LayoutFile*> files;
  return files;
}

}  // namespace

LayoutFile::LayoutFile(const char* path, Engine::CodeLine namedAt) : m_path(path), m_namedAt(namedAt) {
  Registry().push_back(this);
}

LayoutFile::~LayoutFile() { std::erase(Registry(), this); }

const std::vector<const LayoutFile*>& LayoutFile::All() { return Registry(); }
