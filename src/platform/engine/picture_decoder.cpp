/*
 * Callers queue file names, up to two threads load and trim the pictures, and takeFinished hands
 * over what is done so far. One mutex guards queue, results and stopping flag, but is let go
 * during decoding. Results come in order of completion, not of queueing.
 */
#include "platform/engine/picture_decoder.h"

#include <utility>

namespace Engine {
namespace {

constexpr size_t kWorkerCount = 2;

}  // namespace

PictureDecoder::~PictureDecoder() {
  {
    // Without the lock, a worker between testing the flag and falling asleep would miss the
    // wake-up, and join would hang.
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (std::thread& worker : m_workers) worker.join();
}

std::optional<Texture::Trimmed> PictureDecoder::decode(const std::string& file) {
  std::optional<Image> image = Image::load(file);
  if (!image) return std::nullopt;
  return Texture::Trimmed(std::move(*image));
}

void PictureDecoder::enqueue(std::string file) {
  const std::lock_guard lock(m_mutex);
  m_waiting.push_back(std::move(file));
  // The first two files each start a thread.
  if (m_workers.size() < kWorkerCount) m_workers.emplace_back([this] { work(); });
  m_wake.notify_one();
}

std::vector<PictureDecoder::Result> PictureDecoder::takeFinished() {
  const std::lock_guard lock(m_mutex);
  return std::exchange(m_finished, {});
}

void PictureDecoder::work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
    if (m_stopping) return;
    Result result{std::move(m_waiting.front()), {}};
    m_waiting.pop_front();

    lock.unlock();
    result.pixels = decode(result.file);
    lock.lock();
    m_finished.push_back(std::move(result));
  }
}

}  // namespace Engine
