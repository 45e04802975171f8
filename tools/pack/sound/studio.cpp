/*
 * Makes samples from tunes and effect chains, and Ogg data from samples, by running command-line
 * programs that pass their results on as files in one temporary folder. Each operation runs its
 * programs to the end through Run, then reads back the file they wrote. All of them use the same
 * raw sample file, so each overwrites what the one before left there. When sound is made, the
 * printed lines of abc2midi and sox are searched as well as the exit status, since both can
 * succeed with something to complain of.
 */
#include "pack/sound/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "framework/util/string.h"
#include "pack/files.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kOggQuality = "4";
constexpr std::string_view kOggStart = "OggS";
constexpr int kMono = 1;
constexpr int kStereo = 2;

std::string SampleRate() { return std::to_string(Waveform::kSampleRate); }

}  // namespace

Studio::Studio(Diagnostics& diagnostics) : m_diagnostics(diagnostics) {
  std::error_code ignored;
  // mkdtemp writes the unique ending over the X's in place, so afterwards this string holds the
  // real name.
  std::string folder = fs::temp_directory_path(ignored) / "pumo-sound-XXXXXX";
  // Should this fail, so does the first program that is run, with a report.
  m_folder = mkdtemp(folder.data()) ? folder : folder + ".missing";
  // The ending f32 tells sox that the file is bare 32-bit floats; rate and channels stand nowhere
  // in it, so each command has to give them.
  m_rawFile = m_folder / "sound.f32";
}

Studio::~Studio() {
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

std::optional<Waveform> Studio::Perform(const fs::path& tune) {
  const fs::path midi = m_folder / "tune.mid";
  const std::optional<std::string> printed = Run({"abc2midi", fs::absolute(tune), "-o", midi}, {tune});
  if (!printed || ReportComplaints(*printed, tune)) return std::nullopt;
  // Without a MIDI input or a shell (-n, -i) fluidsynth ends with the tune, and -F renders to the
  // file instead of a sound device.
  if (!Run({"fluidsynth", "-niq", "-r", SampleRate(), "-T", "raw", "-O", "float", "-F", m_rawFile, kSoundFont, midi},
           {tune})) {
    return std::nullopt;
  }
  return ReadRaw(kStereo);
}

std::optional<Waveform> Studio::Synthesise(const std::string& effects, const Place& place) {
  // -R makes the noise the same in every run.
  std::vector<std::string> command{"sox", "-R", "-r", SampleRate(), "-c", std::to_string(kMono), "-n", m_rawFile};
  // No shell splits the words, so "synth 0.2 sine 440" becomes four arguments here, after the
  // output file, where sox looks for effects.
  for (const Util::String& word : Util::String(effects).Tokenize(" \t\r\n")) command.push_back(word.Str());
  const std::optional<std::string> printed = Run(command, place);
  if (!printed || ReportWarnings(*printed, place)) return std::nullopt;
  return ReadRaw(kMono);
}

std::optional<std::string> Studio::EncodeOgg(const Waveform& sound, const Place& place) {
  const fs::path ogg = m_folder / "sound.ogg";
  if (!WriteFile(m_rawFile, sound.Bytes())) {
    m_diagnostics.Error(place, "cannot write " + m_rawFile.string());
    return std::nullopt;
  }
  // Options before the raw file describe the input, those after it the output.
  if (!Run({"sox", "-R", "-r", SampleRate(), "-c", std::to_string(sound.Channels()), m_rawFile, "-C", kOggQuality, ogg},
           place)) {
    return std::nullopt;
  }
  std::optional<std::string> encoded = ReadFile(ogg, m_diagnostics);
  if (encoded && !encoded->starts_with(kOggStart)) {
    m_diagnostics.Error(place, "sox made no Ogg file of this");
    return std::nullopt;
  }
  return encoded;
}

std::optional<std::string> Studio::Run(const std::vector<std::string>& command, const Place& place) {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which outlives the call; the null below ends the list for
  // posix_spawnp.
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  const fs::path log = m_folder / "printed.txt";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  // Has to follow the opening of the log, so that errors land in the same file as ordinary output.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  int status = 0;
  const bool ran = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ) == 0 &&
                   waitpid(process, &status, 0) == process;
  posix_spawn_file_actions_destroy(&files);

  const std::string printed = ReadFile(log).value_or("");
  // A status of 0 means a normal exit with code 0; a signal or another code makes it something
  // else.
  if (ran && status == 0) return printed;
  m_diagnostics.Error(place, ran ? command[0] + " failed: " + printed : "cannot run " + command[0]);
  return std::nullopt;
}

std::optional<Waveform> Studio::ReadRaw(int channels) {
  const std::optional<std::string> bytes = ReadFile(m_rawFile, m_diagnostics);
  return bytes ? std::optional(Waveform(channels, *bytes)) : std::nullopt;
}

// sox goes on after a warning, such as for a fade that runs past the end, and the voice comes out otherwise than it is
// written. That a filter clips some samples only flattens peaks, which were part of the sound when it was chosen.
bool Studio::ReportWarnings(const std::string& printed, const Place& place) {
  bool warned = false;
  for (const Util::String& text : Util::String(printed).Tokenize("\n")) {
    const std::string line = text.Str();
    if (line.find(" WARN ") == line.npos || line.find(" clipped ") != line.npos) continue;
    m_diagnostics.Error(place, line);
    warned = true;
  }
  return warned;
}

// abc2midi succeeds whatever it meets, and only prints lines such as "Warning in line-char 12-3 : Bar 2 has 7 units".
bool Studio::ReportComplaints(const std::string& printed, const fs::path& tune) {
  bool complained = false;
  for (const Util::String& text : Util::String(printed).Tokenize("\n")) {
    // For "Warning in line-char 12-3 : Bar 2 has 7 units", line becomes 12 and messageStart the
    // offset of "Bar"; %n is not counted, so a match returns 1.
    int line = 0;
    int messageStart = 0;
    if (std::sscanf(text.AsCharPtr(), "%*s in line-char %d-%*d : %n", &line, &messageStart) != 1) continue;
    m_diagnostics.Error({tune, line}, text.ExtractToEnd(messageStart).Str());
    complained = true;
  }
  return complained;
}

}  // namespace Pack
