#include "pack/cache.h"

#include "pack/files.h"
#include "pack/fingerprint.h"

namespace Pack {

std::optional<std::string> Cache::Fetch(const Fingerprint& key, const Producer& produce) const {
  if (m_folder.empty()) return produce();

  const std::filesystem::path entry = m_folder / key.Hex().substr(0, 2) / key.Hex();
  // A power cut can leave a new entry empty.
  if (std::optional<std::string> kept = ReadFile(entry); kept && !kept->empty()) return kept;

  std::optional<std::string> made = produce();
  if (made) WriteFile(entry, *made);  // A cache that cannot be written only costs time.
  return made;
}

}  // namespace Pack
