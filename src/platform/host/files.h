#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The packaged files and the player's writable directory. Any thread may use these.
///
/// An absolute path names a file of the system. A relative one names a packaged file, and is tried in the asset root
/// and then in each search path.
namespace Host {

// The packaged folder: "assets" beside the executable, or "../share/games/pumo/assets" from there.
/// Absolute and ending in a slash; empty when there is no such folder.
std::string assetRoot();
/// An empty directory goes back to the folder found by the executable.
void setAssetRoot(std::string_view directory);

// Search paths are absolute or relative to the asset root. One that doesn't exist finds nothing.
void addSearchPath(std::string_view directory);
std::vector<std::string> searchPaths();
void clearSearchPaths();

/// Drops doubled slashes, "." and "..", so that one file has one name.
std::string normalizePath(std::string_view path);
/// The folder of a path with its closing slash, or nothing for a bare name.
std::string directoryOf(std::string_view path);
/// The absolute name of an existing file; empty when there is none.
std::string fullPath(std::string_view path);
bool fileExists(std::string_view path);
/// The raw bytes of a file. A missing file and an empty one both give nothing, and neither is logged.
std::string readFile(std::string_view path);

/// "$XDG_DATA_HOME/pumo/" or "~/.local/share/pumo/", created on demand. Absolute and ending in a slash.
std::string writableDirectory();
/// An empty directory goes back to the player's own.
void setWritableDirectory(std::string_view directory);

// These take paths of the file system. The two that write log why they failed.
bool writeFile(const std::string& path, std::string_view bytes);
/// Whenever the process dies or the disk fills up, the file holds either its old bytes or all of the new ones.
bool replaceFile(const std::string& path, std::string_view bytes);
/// Creates the parents too; true when the directory exists afterwards.
bool createDirectory(const std::string& path);
/// Whether files can be made in it.
bool isWritable(const std::string& directory);
bool removeFile(const std::string& path);

}  // namespace Host
