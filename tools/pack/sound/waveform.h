#pragma once

#include <string_view>
#include <vector>

namespace Pack {

/// Sound as samples between -1 and 1, the channels of each frame side by side.
class Waveform {
 public:
  static constexpr int kSampleRate = 44100;
  /// What cannot be heard beside a peak, as a share of it.
  static constexpr float kInaudible = 0.002f;

  /// From raw 32-bit floats.
  explicit Waveform(int channels, std::string_view bytes = {});

  int Channels() const { return m_channels; }
  double Seconds() const { return static_cast<double>(m_samples.size()) / m_channels / kSampleRate; }
  std::string_view Bytes() const;
  /// The largest sample, without its sign.
  float Peak() const;

  /// Adds another sound of as many channels, from a time on.
  void Mix(const Waveform& other, double startSeconds);
  /// Cuts off the end from where nothing more can be heard.
  void TrimSilence();
  /// Lays whatever rings on after `seconds` over the beginning, so that the sound loops without a gap.
  void FoldIntoLoop(double seconds);
  /// Scales the sound so that its loudest stretch has that power, in decibels below full scale, and rounds off the
  /// peaks that would clip. False for silence.
  bool SetLoudness(double decibels, double stretchSeconds);

 private:
  size_t IndexAt(double seconds) const;

  int m_channels;
  std::vector<float> m_samples;
};

}  // namespace Pack
