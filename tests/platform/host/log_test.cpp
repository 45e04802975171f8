/*
 * Checks which log lines reach standard error, that a sink receives them all instead, and that a
 * complaint about a file can be parsed back from its text. Standard error is caught at its file
 * descriptor and the verbose setting is changed in the process environment, so both helpers put
 * back what they found.
 */
#include "platform/host/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/environment.h"
#include "support/log_capture.h"

namespace Host {
namespace {

/// What reaches standard error while `write` runs.
std::string StandardErrorOf(const std::function<void()>& write) {
  std::fflush(stderr);
  std::FILE* file = std::tmpfile();
  // A second descriptor keeps the real standard error open, so that it can be put back after the
  // write.
  const int terminal = dup(STDERR_FILENO);
  dup2(fileno(file), STDERR_FILENO);
  write();
  // Text still buffered must reach the file before the descriptor is switched back.
  std::fflush(stderr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

/// Sets the verbose setting, or clears it, for as long as it lives.
class VerboseSetting {
 public:
  // The old value is read in the initialiser, before the body overwrites it.
  explicit VerboseSetting(std::optional<std::string> value) : m_before(environmentSetting(kVerboseSetting)) {
    value ? setenv(kVerboseSetting, value->c_str(), 1) : unsetenv(kVerboseSetting);
  }
  ~VerboseSetting() { m_before.empty() ? unsetenv(kVerboseSetting) : setenv(kVerboseSetting, m_before.c_str(), 1); }

 private:
  std::string m_before;
};

struct Line {
  LogPriority priority;
  const char* text;
  bool isSerious;  ///< Shown even when nobody asks for every line.
};

// In a Debug line the opening marker decides: ERROR and WARNING make it serious, CONFIRM does not,
// nor does a marker further on. The "%s" must come out as it stands, which it would not if the
// text were used as a format.
constexpr Line kLines[] = {
    {LogPriority::Debug, "qvResourceManager::ReadBINScriptFromAsset 02 stage.bin", false},
    {LogPriority::Info, "loaded", false},
    {LogPriority::Warning, "There is no sound device; the game will be silent.", true},
    {LogPriority::Error, "menu.xml:3: no such font", true},
    {LogPriority::Debug, "*** ERROR ***  no file\n", true},
    {LogPriority::Debug, "### WARNING ###  5%s", true},
    {LogPriority::Debug, "@@@ CONFIRM @@@  sure", false},
    {LogPriority::Debug, "a trace that quotes *** ERROR *** later on", false},
};

TEST(Log, TheTerminalShowsErrorsAndWarningsUnlessEveryLineIsAskedFor) {
  using Setting = std::optional<std::string>;
  for (const Setting& setting : {Setting(), Setting("0"), Setting(""), Setting("1")}) {
    const VerboseSetting verbose(setting);
    for (const Line& line : kLines) {
      const std::string shown = StandardErrorOf([&line] { writeLog(line.priority, "pumo", line.text); });
      const std::string text = line.text;
      const bool isShown = line.isSerious || setting == "1";
      // A line break is added only where the text has none, so "no file\n" ends in one and not
      // two.
      EXPECT_EQ(shown, isShown ? "[pumo] " + text + (text.ends_with('\n') ? "" : "\n") : "")
          << text << " with " << kVerboseSetting << "=" << setting.value_or("(unset)");
    }
  }
}

TEST(Log, ASinkGetsEveryLine) {
  const VerboseSetting quiet(std::nullopt);
  const Testing::LogCapture log;
  const std::string shown = StandardErrorOf([] {
    for (const Line& line : kLines) writeLog(line.priority, "pumo", line.text);
  });
  // With a sink in place even the serious lines stay off the terminal.
  EXPECT_EQ(shown, "");
  EXPECT_EQ(log.lines().size(), std::size(kLines));
}

TEST(Log, AFilesComplaintReadsBackAsItWasWritten) {
  struct Case {
    const char* text;
    const char* file;
    int line;
    const char* problem;
  };
  // Digits between the file name and the problem are the line, so "1.tmx:12" gives 12; "a.ccbi:x"
  // has none, so the x stays in the name and the line is 0. A text without a file is all problem.
  const Case cases[] = {
      {"level/town/1.tmx:12: bad tintcolor", "level/town/1.tmx", 12, "bad tintcolor"},
      {"effect/pot.ssbp: no such picture", "effect/pot.ssbp", 0, "no such picture"},
      {"ccb_data_opt/a.ccbi:x: odd", "ccb_data_opt/a.ccbi:x", 0, "odd"},
      {"a line of another form", "", 0, "a line of another form"},
  };
  for (const Case& each : cases) {
    const FileComplaint read = FileComplaint::of(each.text);
    EXPECT_EQ(read.file, each.file) << each.text;
    EXPECT_EQ(read.line, each.line) << each.text;
    EXPECT_EQ(read.problem, each.problem) << each.text;
  }
  std::string written;
  const LogSink usual = setLogSink([&](LogPriority, std::string_view, std::string_view text) { written = text; });
  logFileError("level/town/1.tmx", "bad tintcolor", 12);
  setLogSink(usual);
  EXPECT_EQ(FileComplaint::of(written).line, 12);
}

}  // namespace
}  // namespace Host
