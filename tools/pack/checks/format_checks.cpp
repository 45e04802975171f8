/*
 * Holds the bytes of each file listed under the content folder to the form check; a file without
 * bytes is skipped.
 */
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/file_form.h"
#include "pack/files.h"

namespace Pack {

void CheckFormats(const ContentView& content) {
  for (const std::filesystem::path& file : ListFiles(content.ContentFolder())) {
    if (const std::optional<std::string> bytes = ReadFile(file, content.Mistakes()))
      CheckForm(file, *bytes, content.Mistakes());
  }
}

}  // namespace Pack
