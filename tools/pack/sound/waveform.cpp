/*
 * Keeps interleaved float samples and edits them in place: sounds are added in, ends cut or folded
 * back, and the level set. IndexAt rounds times to whole frames, so a shift never swaps channels.
 * Mixing may push samples beyond 1, and SetLoudness bends them back below the ceiling.
 */
#include "pack/sound/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Pack {
namespace {

// Peaks bend from the knee towards the ceiling, which leaves the encoder room to overshoot.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.85f;

float RoundOff(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // With a knee of 0.6 and room of 0.25, 0.5 passes unchanged and 1.0 becomes 0.6 + 0.25 *
  // tanh(1.6), about 0.83.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

Waveform::Waveform(int channels, std::string_view bytes)
    : m_channels(channels), m_samples(bytes.size() / sizeof(float)) {
  if (!m_samples.empty()) std::memcpy(m_samples.data(), bytes.data(), m_samples.size() * sizeof(float));
}

std::string_view Waveform::Bytes() const {
  return {reinterpret_cast<const char*>(m_samples.data()), m_samples.size() * sizeof(float)};
}

size_t Waveform::IndexAt(double seconds) const {
  return static_cast<size_t>(std::lround(seconds * kSampleRate)) * m_channels;
}

void Waveform::Mix(const Waveform& other, double startSeconds) {
  size_t index = IndexAt(startSeconds);
  m_samples.resize(std::max(m_samples.size(), index + other.m_samples.size()));
  for (const float sample : other.m_samples) m_samples[index++] += sample;
}

float Waveform::Peak() const {
  float peak = 0;
  for (const float sample : m_samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Waveform::TrimSilence() {
  const float peak = Peak();
  size_t end = m_samples.size();
  while (end > 0 && std::abs(m_samples[end - 1]) <= peak * kInaudible) --end;
  // Rounds up to a whole frame: with two channels, an end of 5 keeps 6 samples.
  m_samples.resize((end + m_channels - 1) / m_channels * m_channels);
}

void Waveform::FoldIntoLoop(double seconds) {
  const size_t length = IndexAt(seconds);
  // The modulo wraps a tail longer than the loop as often as needed.
  for (size_t index = length; index < m_samples.size(); ++index) m_samples[index % length] += m_samples[index];
  m_samples.resize(length);
}

bool Waveform::SetLoudness(double decibels, double stretchSeconds) {
  const size_t stretch = IndexAt(stretchSeconds);
  const float* samples = m_samples.data();
  double energy = 0;
  double loudest = 0;
  for (size_t index = 0, count = m_samples.size(); index < count; ++index) {
    energy += samples[index] * samples[index];
    // The sample that leaves the window is subtracted, so energy covers the last `stretch`
    // samples.
    if (index >= stretch) energy -= samples[index - stretch] * samples[index - stretch];
    loudest = std::max(loudest, energy);
  }
  if (loudest == 0) return false;

  // A sound shorter than the stretch counts as if silence filled the rest.
  const auto gain = static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest / static_cast<double>(stretch)));
  for (float& sample : m_samples) sample = RoundOff(sample * gain);
  return true;
}

}  // namespace Pack
