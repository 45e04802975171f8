#pragma once

#include <cstdio>

#include "framework/io/stream.h"
#include "framework/util/array.h"
#include "framework/util/string.h"

namespace ANDROID_OS {

/// The framework's door to the file system: the handles under a file stream, and the folder work of the downloads.
/// Packaged files are beyond its reach. It keeps no state that changes, so any thread may call it.
class AndroidFSWrapper {
 public:
  /// What OpenFile and FileExists put before a name that does not begin with "/". The game leaves it empty, and gives
  /// whole paths.
  static Util::String ms_WritePath;

  static const Util::String& GetHomeDirectory() { return ms_WritePath; }
  static const Util::String& GetUserDirectory() { return ms_WritePath; }
  static Util::String GetFullPath(const Util::String& name);

  // Open files. OpenFile gives null for a file that it cannot open; false from the others means that bytes were lost.
  static std::FILE* OpenFile(const Util::String& path, IO::Stream::ENUM_ACCESS_MODE mode,
                             IO::Stream::ENUM_ACCESS_PATTERN pattern);
  static bool CloseFile(std::FILE* file);
  static bool Write(std::FILE* file, const void* data, int count);
  static bool Flush(std::FILE* file);
  /// Returns the number of bytes read. Reading none is logged as an error, even at the end of the file.
  static int Read(std::FILE* file, void* buffer, int count);
  static void Seek(std::FILE* file, int offset, IO::Stream::ENUM_SEEK_ORIGIN origin);
  static int Tell(std::FILE* file);
  static bool Eof(std::FILE* file);
  static int GetFileSize(std::FILE* file);

  // Files by name.
  static bool FileExists(const Util::String& path);
  static bool DeleteFile(const Util::String& path);
  /// Never replaces a file (Host::replaceFile does, atomically). The names are appended to the directory as they are.
  static bool RenameFile(const Util::String& directory, const Util::String& oldName, const Util::String& newName);
  static void SetReadOnly(const Util::String& path, bool readOnly);
  static bool IsReadOnly(const Util::String& path);

  // Directories.
  static bool DirectoryExists(const Util::String& path);
  /// Makes one directory, open to everybody. False if it was there already or its parent is not.
  static bool CreateDirectory(const Util::String& path);
  /// Removes the directory with everything in it.
  static bool DeleteDirectory(const Util::String& path);

  // The bare names that match a wildcard pattern, whatever their case, in the file system's order.
  static Util::Array<Util::String> ListFiles(const Util::String& directory, const Util::String& pattern);
  static Util::Array<Util::String> ListDirectories(const Util::String& directory, const Util::String& pattern);
};

/// Removes a tree, stopping at the first entry that will not go. Links are removed, never followed. 0 is success.
int remove_directory(const char* path);

}  // namespace ANDROID_OS
