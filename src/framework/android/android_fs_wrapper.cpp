/*
 * Wraps C streams and POSIX calls in static functions that report failure through their return
 * values, some with a log line as well. OpenFile and FileExists resolve a relative name against
 * the write path, while the other functions that take a path use it as given. Listing and tree
 * removal share EntriesOf, but they treat links differently: listing looks through them, and
 * removal looks at the link itself. Whoever opens a file must pass it to CloseFile.
 */
#include "framework/android/android_fs_wrapper.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "framework/io/log.h"

namespace ANDROID_OS {
namespace {

using AccessMode = IO::Stream::ENUM_ACCESS_MODE;
using SeekOrigin = IO::Stream::ENUM_SEEK_ORIGIN;

constexpr mode_t kAllPermissions = 0777;

// "w" creates a file or empties an existing one, and "a" creates or extends it. "r+" needs a file
// that exists and keeps its contents.
const char* ModeText(AccessMode mode) {
  switch (mode) {
    case AccessMode::Write: return "w";
    case AccessMode::Append: return "a";
    case AccessMode::ReadWrite: return "r+";
    default: return "r";
  }
}

Util::String UnderWritePath(const Util::String& path) {
  // Only a leading slash marks a whole path. The two parts are joined without a separator, so a
  // write path that names a folder must end in a slash.
  return std::string_view(path).starts_with('/') ? path : AndroidFSWrapper::GetFullPath(path);
}

std::optional<struct stat> StatusOf(const Util::String& path) {
  struct stat status {};
  // Follows links, so the answer is about the target; a link to nothing gives no status.
  if (stat(path.AsCharPtr(), &status) != 0) return std::nullopt;
  return status;
}

/// Asks about a link itself, not about what it points at.
bool IsRealDirectory(Util::String path) {
  // With a slash at its end, even lstat looks through a link.
  path.TrimRight("/");
  struct stat status {};
  return lstat(path.AsCharPtr(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// Empty too for a directory that cannot be opened.
Util::Array<Util::String> EntriesOf(const Util::String& directory) {
  Util::Array<Util::String> names;
  DIR* listing = opendir(directory.AsCharPtr());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const Util::String name = entry->d_name;
    // These two entries stand for the directory itself and its parent. Letting them through would
    // send remove_directory round in circles and out of its tree.
    if (name != "." && name != "..") names.Append(name);
  }
  closedir(listing);
  return names;
}

Util::Array<Util::String> List(const Util::String& directory, const Util::String& pattern, bool directories) {
  Util::Array<Util::String> names;
  for (const Util::String& name : EntriesOf(directory)) {
    // fnmatch returns 0 for a match, and the flag makes "*.PNG" accept "a.png".
    if (fnmatch(pattern.AsCharPtr(), name.AsCharPtr(), FNM_CASEFOLD) != 0) continue;
    // Entries are bare names, so the directory is put in front. A link to a directory is listed as
    // a directory, and an entry without a status appears in neither kind of list.
    const auto status = StatusOf(directory + "/" + name);
    if (status && S_ISDIR(status->st_mode) == directories) names.Append(name);
  }
  return names;
}

}  // namespace

Util::String AndroidFSWrapper::ms_WritePath;

Util::String AndroidFSWrapper::GetFullPath(const Util::String& name) { return ms_WritePath + name; }

std::FILE* AndroidFSWrapper::OpenFile(const Util::String& path, AccessMode mode, IO::Stream::ENUM_ACCESS_PATTERN) {
  const Util::String fullPath = UnderWritePath(path);
  g_printf("AndroidFSWrapper::OpenFile %s\n", fullPath.AsCharPtr());
  return std::fopen(fullPath.AsCharPtr(), ModeText(mode));
}

bool AndroidFSWrapper::CloseFile(std::FILE* file) { return std::fclose(file) == 0; }

bool AndroidFSWrapper::Write(std::FILE* file, const void* data, int count) {
  // A count below 1 succeeds without touching the file; a partial write is a failure.
  if (count < 1 || std::fwrite(data, 1, count, file) == static_cast<size_t>(count)) return true;
  g_error("FSWrapper: WriteFile() failed \n");
  return false;
}

bool AndroidFSWrapper::Flush(std::FILE* file) { return std::fflush(file) == 0; }

int AndroidFSWrapper::Read(std::FILE* file, void* buffer, int count) {
  // With an element size of 1, fread's result is a number of bytes. Zero may mean the end, an
  // error or a count below 1.
  const size_t read = count > 0 ? std::fread(buffer, 1, count, file) : 0;
  if (read == 0) g_error("FSWrapper: ReadFile() failed\n");
  return static_cast<int>(read);
}

void AndroidFSWrapper::Seek(std::FILE* file, int offset, SeekOrigin origin) {
  std::fseek(file, offset, origin == SeekOrigin::End ? SEEK_END : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_SET);
}

int AndroidFSWrapper::Tell(std::FILE* file) { return static_cast<int>(std::ftell(file)); }

bool AndroidFSWrapper::Eof(std::FILE* file) { return std::feof(file) != 0; }

int AndroidFSWrapper::GetFileSize(std::FILE* file) {
  struct stat status {};
  // Asks the descriptor, not the stream, so bytes still in the stream's buffer are not counted
  // until Flush.
  if (fstat(fileno(file), &status) != 0) return 0;
  // A file of 3 GB reports 2147483647 instead of wrapping to a negative number. The 0 of a failed
  // query looks the same as an empty file.
  return static_cast<int>(std::min<off_t>(status.st_size, INT_MAX));
}

bool AndroidFSWrapper::FileExists(const Util::String& path) {
  // Tests by opening, so a file that may not be read counts as absent.
  std::FILE* file = std::fopen(UnderWritePath(path).AsCharPtr(), "r");
  if (file) std::fclose(file);
  return file != nullptr;
}

bool AndroidFSWrapper::DeleteFile(const Util::String& path) {
  const int result = std::remove(path.AsCharPtr());
  if (result != 0) g_error("AndroidFSWrapper::DeleteFile : Error %d %s\n", result, path.AsCharPtr());
  return result == 0;
}

bool AndroidFSWrapper::RenameFile(const Util::String& directory, const Util::String& oldName,
                                  const Util::String& newName) {
  const Util::String target = directory + newName;
  // rename replaces an existing file without asking, so the target is looked for first.
  return !FileExists(target) && std::rename((directory + oldName).AsCharPtr(), target.AsCharPtr()) == 0;
}

void AndroidFSWrapper::SetReadOnly(const Util::String& path, bool readOnly) {
  if (const auto status = StatusOf(path)) {
    // Changes the owner's write bit alone: 0644 becomes 0444, and back again.
    chmod(path.AsCharPtr(), readOnly ? status->st_mode & ~S_IWUSR : status->st_mode | S_IWUSR);
  }
}

bool AndroidFSWrapper::IsReadOnly(const Util::String& path) {
  const auto status = StatusOf(path);
  if (!status) return false;
  // The group's write bit counts only if the file belongs to the process's effective group. Mode
  // 0464 is therefore writable within that group and read-only outside it.
  const bool groupMayWrite = (status->st_mode & S_IWGRP) && status->st_gid == getegid();
  return !(status->st_mode & S_IWUSR) && !groupMayWrite;
}

bool AndroidFSWrapper::DirectoryExists(const Util::String& path) {
  const auto status = StatusOf(path);
  return status && S_ISDIR(status->st_mode);
}

bool AndroidFSWrapper::CreateDirectory(const Util::String& path) {
  // The process's creation mask cuts the mode given to mkdir: with a mask of 022, 0777 becomes
  // 0755. The chmod below puts the missing bits back.
  if (mkdir(path.AsCharPtr(), kAllPermissions) != 0) return false;
  // Clearing the creation mask instead would also affect the files that other threads are creating.
  chmod(path.AsCharPtr(), kAllPermissions);
  return true;
}

bool AndroidFSWrapper::DeleteDirectory(const Util::String& path) {
  const int result = remove_directory(path.AsCharPtr());
  if (result != 0) g_error("AndroidFSWrapper::DeleteDirectory : Error %d %s\n", result, path.AsCharPtr());
  return result == 0;
}

Util::Array<Util::String> AndroidFSWrapper::ListFiles(const Util::String& directory, const Util::String& pattern) {
  return List(directory, pattern, false);
}

Util::Array<Util::String> AndroidFSWrapper::ListDirectories(const Util::String& directory,
                                                            const Util::String& pattern) {
  return List(directory, pattern, true);
}

int remove_directory(const char* path) {
  // A missing path, a plain file and a link to a directory all end here, with nothing removed.
  if (!IsRealDirectory(path)) return -1;
  // The names are collected and the listing closed before the first removal, so the directory does
  // not change while it is being read.
  for (const Util::String& name : EntriesOf(path)) {
    const Util::String entry = Util::String(path) + "/" + name;
    // A link to a directory is not a real directory, so unlink takes the link and leaves its
    // target alone.
    const int result = IsRealDirectory(entry) ? remove_directory(entry.AsCharPtr()) : unlink(entry.AsCharPtr());
    if (result != 0) return result;
  }
  // rmdir accepts only an empty directory, so it has to come after the loop.
  return rmdir(path);
}

}  // namespace ANDROID_OS
