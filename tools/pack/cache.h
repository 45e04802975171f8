#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Pack {

class Fingerprint;

/// Keeps the results of costly work, such as a rendered picture or tune, under the fingerprint of what went into it.
/// Any number of threads, processes and build folders may share one cache, and it may be deleted at any time.
class Cache {
 public:
  using Producer = std::function<std::optional<std::string>()>;

  /// An empty path keeps nothing.
  explicit Cache(std::filesystem::path folder = {}) : m_folder(std::move(folder)) {}

  /// The bytes kept under the key; when there are none, those that `produce` makes, which are then kept. What is kept
  /// may have been made by an older pumo-pack, so the caller checks what it is given as it checks what it made; a step
  /// that can check only while it makes adds Fingerprint::AddStepCode to its key.
  std::optional<std::string> Fetch(const Fingerprint& key, const Producer& produce) const;

 private:
  std::filesystem::path m_folder;
};

}  // namespace Pack
