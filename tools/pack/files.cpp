/*
 * Reads, writes and lists files for the packer. Failure comes back as an empty optional, false or
 * a shorter list, and only the overload that takes Diagnostics reports it.
 */
#include "pack/files.h"

#include <glib.h>

#include <algorithm>

#include "pack/diagnostics.h"

namespace Pack {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  g_autofree gchar* bytes = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr)) return std::nullopt;
  return std::string(bytes, size);
}

std::optional<std::string> ReadFile(const fs::path& file, Diagnostics& diagnostics) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) diagnostics.Error({file}, "the file cannot be read");
  return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  constexpr int kReadAndWriteForAll = 0666;
  std::error_code ignored;
  // A failure here needs no report of its own: without the folder the write below fails and
  // returns false.
  fs::create_directories(file.parent_path(), ignored);
  const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
  return g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), flags, kReadAndWriteForAll, nullptr);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view suffix) {
  std::vector<fs::path> files;
  std::error_code error;
  // A missing folder sets the error at once, so the loop does not start; an error while stepping
  // ends the walk with what was found.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    if (!name.starts_with('.') && name.ends_with(suffix) && entry->is_regular_file(ignored)) {
      files.push_back(entry->path());
    }
  }
  // Directory order is unspecified, so sorting by path bytes keeps the result the same from run to
  // run.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return files;
}

}  // namespace Pack
