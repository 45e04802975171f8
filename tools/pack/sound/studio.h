#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/diagnostics.h"
#include "pack/sound/waveform.h"

namespace Pack {

/// Runs the programs that make sound (abc2midi, fluidsynth and sox) in a temporary folder of its own. Whatever goes
/// wrong is reported against the source at `place`, and gives nothing.
class Studio {
 public:
  explicit Studio(Diagnostics& diagnostics);
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// Plays a tune in ABC notation, in stereo; what abc2midi complains of is a mistake at its line.
  std::optional<Waveform> Perform(const std::filesystem::path& tune);
  /// Runs a chain of sox effects that begins with `synth`, in mono; a warning of sox is a mistake.
  std::optional<Waveform> Synthesise(const std::string& effects, const Place& place);
  std::optional<std::string> EncodeOgg(const Waveform& sound, const Place& place);

 private:
  /// What the program printed.
  std::optional<std::string> Run(const std::vector<std::string>& command, const Place& place);
  std::optional<Waveform> ReadRaw(int channels);
  bool ReportComplaints(const std::string& printed, const std::filesystem::path& tune);
  bool ReportWarnings(const std::string& printed, const Place& place);

  Diagnostics& m_diagnostics;
  std::filesystem::path m_folder;
  std::filesystem::path m_rawFile;
};

}  // namespace Pack
