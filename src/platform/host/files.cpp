/*
 * Finds, reads and writes files through POSIX calls. Reads resolve their name with fullPath, which
 * tries a relative one under the asset root and then in the search paths, in the order they were
 * added. Writes use the path as given, without that search. The directories behind this live in
 * one structure under a mutex, and the accessors return copies, so that nothing refers to it after
 * the lock is released.
 */
#include "platform/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/host/log.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

// An empty directory means not yet determined. The mutex is not recursive: code that holds it must
// not call a function that locks it again.
struct Places {
  std::mutex mutex;
  std::string assetRoot;
  std::string writableDirectory;
  std::vector<std::string> searchPaths;
};

// Never destroyed: a worker thread may still be reading when the process ends.
Places& places() {
  static Places& instance = *new Places;
  return instance;
}

/// An open file that closes itself.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : m_handle(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  // Two owners of one handle would close it twice, and the second close could hit a file opened
  // since.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(m_handle);
  }

  bool isOpen() const { return m_handle >= 0; }
  bool sync() const { return ::fsync(m_handle) == 0; }

  bool write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(m_handle, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      // A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
      // other 6.
      bytes.remove_prefix(count);
    }
    return true;
  }

  std::string readAll() const {
    struct stat status {};
    if (::fstat(m_handle, &status) != 0) return {};
    std::string bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t count = ::read(m_handle, bytes.data() + done, bytes.size() - done);
      if (count < 0 && errno == EINTR) continue;
      // A file that shrank since fstat ends early here and gives nothing instead of a part.
      if (count <= 0) return {};
      done += count;
    }
    return bytes;
  }

 private:
  static constexpr mode_t kNewFileMode = 0666;
  int m_handle;
};

constexpr int kOverwrite = O_WRONLY | O_CREAT | O_TRUNC;

bool isAbsolute(std::string_view path) { return path.starts_with('/'); }

bool isFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string absoluteDirectory(std::string_view directory) {
  if (directory.empty()) return {};
  std::error_code error;
  // The closing slash lets callers append a name directly; normalizePath folds a doubled one.
  return normalizePath(fs::absolute(directory, error).string() + "/");
}

std::string findAssetRoot() {
  std::error_code error;
  // The link names the running executable, so the candidates are tried relative to its directory.
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const char* candidate : {"assets", "../share/games/pumo/assets"}) {
    if (fs::is_directory(home / candidate, error)) return absoluteDirectory((home / candidate).string());
  }
  return {};
}

std::string playersDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (dataHome && isAbsolute(dataHome)) return absoluteDirectory(std::string(dataHome) + "/pumo");
  const char* home = std::getenv("HOME");
  return absoluteDirectory(std::string(home && *home ? home : ".") + "/.local/share/pumo");
}

// Reads errno, so it must run before another system call can change it; replaceFile reports first
// and removes its draft afterwards.
bool reportFailedWrite(const std::string& path) {
  logFileError(path, "cannot be written: " + std::generic_category().message(errno));
  return false;
}

}  // namespace

std::string assetRoot() {
  const std::lock_guard lock(places().mutex);
  // If no candidate exists the root stays empty, and the next call looks again.
  if (places().assetRoot.empty()) places().assetRoot = findAssetRoot();
  return places().assetRoot;
}

void setAssetRoot(std::string_view directory) {
  const std::lock_guard lock(places().mutex);
  places().assetRoot = absoluteDirectory(directory);
}

void addSearchPath(std::string_view directory) {
  const std::lock_guard lock(places().mutex);
  std::vector<std::string>& paths = places().searchPaths;
  if (std::find(paths.begin(), paths.end(), directory) == paths.end()) paths.emplace_back(directory);
}

std::vector<std::string> searchPaths() {
  const std::lock_guard lock(places().mutex);
  return places().searchPaths;
}

void clearSearchPaths() {
  const std::lock_guard lock(places().mutex);
  places().searchPaths.clear();
}

// Works on the text alone: "a/../b" becomes "b" without a look at the disk or at symbolic links.
std::string normalizePath(std::string_view path) { return fs::path(path).lexically_normal().string(); }

// Keeps the slash: "maps/a.tmx" gives "maps/". Without a slash, npos + 1 wraps to 0 and the result
// is empty.
std::string directoryOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

std::string fullPath(std::string_view path) {
  const auto existing = [](const std::string& candidate) {
    std::string name = normalizePath(candidate);
    // With no asset root the candidate stays relative and is refused, so the working directory is
    // not searched by accident.
    return isAbsolute(name) && isFile(name) ? name : std::string();
  };
  const std::string name(path);
  if (isAbsolute(name)) return existing(name);

  const std::string root = assetRoot();
  if (std::string found = existing(root + name); !found.empty()) return found;
  for (const std::string& directory : searchPaths()) {
    // A relative search path lies under the asset root.
    std::string found = existing((isAbsolute(directory) ? directory : root + directory) + "/" + name);
    if (!found.empty()) return found;
  }
  return {};
}

bool fileExists(std::string_view path) { return !fullPath(path).empty(); }

std::string readFile(std::string_view path) {
  // A name that was not found becomes an empty path, which open refuses, so the result is empty
  // text.
  const Descriptor file(fullPath(path), O_RDONLY);
  return file.isOpen() ? file.readAll() : std::string();
}

std::string writableDirectory() {
  const std::lock_guard lock(places().mutex);
  std::string& directory = places().writableDirectory;
  if (directory.empty()) directory = playersDirectory();
  createDirectory(directory);
  return directory;
}

void setWritableDirectory(std::string_view directory) {
  const std::lock_guard lock(places().mutex);
  places().writableDirectory = absoluteDirectory(directory);
}

bool writeFile(const std::string& path, std::string_view bytes) {
  // Opening already empties an existing file, so a failed write loses its old contents;
  // replaceFile avoids that.
  const Descriptor file(path, kOverwrite);
  return (file.isOpen() && file.write(bytes)) || reportFailedWrite(path);
}

bool replaceFile(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  const Descriptor file(draft, kOverwrite);
  // The order matters: the bytes must reach the disk before the rename, or a crash could leave the
  // final name on an incomplete file. Until the rename, the old file stays whole.
  if (!file.isOpen() || !file.write(bytes) || !file.sync() || ::rename(draft.c_str(), path.c_str()) != 0) {
    reportFailedWrite(path);
    removeFile(draft);
    return false;
  }
  // The new name is itself data, of the directory.
  if (const Descriptor directory(directoryOf(path) + ".", O_RDONLY); directory.isOpen()) directory.sync();
  return true;
}

bool createDirectory(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories also gives false for a directory that already exists, so the outcome is
  // checked separately.
  return fs::is_directory(path, error);
}

// Creating an entry in a directory takes search permission as well as write permission.
bool isWritable(const std::string& directory) { return ::access(directory.c_str(), W_OK | X_OK) == 0; }

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace Host
