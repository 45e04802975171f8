#pragma once

#include <cstdint>
#include <string>

namespace Testing {

inline constexpr int16_t kWaveLevel = 8000;
inline constexpr int kWaveRate = 44100;

/// A stereo WAVE file whose every sample is kWaveLevel, so that a mixed sample tells the gain.
inline std::string flatWave(uint32_t frames) {
  std::string wave;
  const auto put = [&wave](auto value) { wave.append(reinterpret_cast<const char*>(&value), sizeof value); };
  wave += "RIFF", put(36 + frames * 4), wave += "WAVEfmt ", put(16);
  put(int16_t{1}), put(int16_t{2}), put(kWaveRate), put(kWaveRate * 4), put(int16_t{4}), put(int16_t{16});
  wave += "data", put(frames * 4);
  for (uint32_t i = 0; i < frames * 2; ++i) put(kWaveLevel);
  return wave;
}

}  // namespace Testing
