#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Pack {

/// A hash of everything that a piece of work depends on. Work whose fingerprint was seen before is not done again.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes);
  Fingerprint& Add(const Fingerprint& other) { return Add(other.m_hex); }
  /// Adds what the file holds, not its name or date.
  Fingerprint& AddFile(const std::filesystem::path& file);
  /// Adds this build of pumo-pack, for work that follows the game's own classes and so may change with any commit.
  Fingerprint& AddProgram();
  /// Adds the sources of pumo-pack's steps, all of tools/pack but its checks, for a cached step that holds what it
  /// makes to rules as it goes: what the rules of an older pumo-pack let through is then no answer for a newer one.
  Fingerprint& AddStepCode();

  const std::string& Hex() const { return m_hex; }

 private:
  std::string m_hex;
};

}  // namespace Pack
