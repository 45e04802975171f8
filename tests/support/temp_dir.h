#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host/files.h"

namespace Testing {

/// A fresh directory that goes away, with all that is in it, at the end of the test.
class TempDir {
 public:
  TempDir() : m_path((std::filesystem::temp_directory_path() / "pumo-test-XXXXXX").string()) {
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  /// Absolute; without a name it ends in a slash.
  std::string path(std::string_view name = {}) const { return m_path + std::string(name); }

  /// Writes a file, making its folders, and gives its absolute path.
  std::string write(std::string_view name, std::string_view bytes) const {
    const std::string file = path(name);
    Host::createDirectory(Host::directoryOf(file));
    Host::writeFile(file, bytes);
    return file;
  }
  std::string read(std::string_view name) const { return Host::readFile(path(name)); }

 private:
  std::string m_path;
};

/// A temporary directory that is the game's writable directory while it lives.
struct TempWritableDir : TempDir {
  TempWritableDir() { Host::setWritableDirectory(path()); }
  ~TempWritableDir() { Host::setWritableDirectory({}); }
};

/// A temporary directory that stands for the packaged files while it lives.
struct TempAssetDir : TempDir {
  TempAssetDir() { Host::setAssetRoot(path()); }
  ~TempAssetDir() {
    Host::setAssetRoot({});
    Host::clearSearchPaths();
  }
};

}  // namespace Testing
