#include "pack/fingerprint.h"

#include <glib.h>

#include "pack/files.h"

namespace Pack {

/// Written by the build (cmake/step_code.cmake).
extern const char kStepCode[];

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  g_autoptr(GChecksum) sum = g_checksum_new(G_CHECKSUM_SHA1);
  for (std::string_view piece : {std::string_view(m_hex), std::string_view(":"), bytes}) {
    g_checksum_update(sum, reinterpret_cast<const guchar*>(piece.data()), std::ssize(piece));
  }
  m_hex = g_checksum_get_string(sum);
  return *this;
}

Fingerprint& Fingerprint::AddFile(const std::filesystem::path& file) { return Add(ReadFile(file).value_or("")); }

Fingerprint& Fingerprint::AddProgram() {
  // The date stands in for the bytes: hashing a debug build would take longer than the work it saves.
  std::error_code ignored;
  return Add(std::to_string(std::filesystem::last_write_time("/proc/self/exe", ignored).time_since_epoch().count()));
}

Fingerprint& Fingerprint::AddStepCode() { return Add(kStepCode); }

}  // namespace Pack
