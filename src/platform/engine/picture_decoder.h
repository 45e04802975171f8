#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/texture.h"

namespace Engine {

/// Decodes picture files on threads of its own, for the texture cache.
class PictureDecoder {
 public:
  struct Result {
    std::string file;
    std::optional<Texture::Trimmed> pixels;
  };

  PictureDecoder() = default;
  /// Drops the files that have not been started.
  ~PictureDecoder();

  /// Does the same work on the caller's thread.
  static std::optional<Texture::Trimmed> decode(const std::string& file);

  void enqueue(std::string file);
  std::vector<Result> takeFinished();

 private:
  void work();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::string> m_waiting;
  std::vector<Result> m_finished;
  bool m_stopping = false;
  std::vector<std::thread> m_workers;
};

}  // namespace Engine
