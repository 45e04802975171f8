/*
 * Follows console messages from the global print functions to the attached handlers and on to the
 * system log or a log file. Handlers are called from the newest to the oldest, and each channel
 * adds its own banner. The log file is buffered until an error flushes it, and a failed write must
 * be reported without the report setting off another.
 */
#include "framework/io/console.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "framework/android/android_fs_wrapper.h"
#include "framework/io/log.h"
#include "framework/io/log_file_console_handler.h"
#include "framework/support/console_capture.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;

// Returns its own name as input, which shows which handler the console asked.
class Recorder : public IO::ConsoleHandler {
 public:
  Recorder(std::string name, std::vector<std::string>& events) : m_name(std::move(name)), m_events(events) {}

  void Close() override { m_events.push_back(m_name + " closed"); }
  void Print(const Util::String& text) override { m_events.push_back(m_name + " " + text.Str()); }
  bool HasInput() override { return true; }
  Util::String GetInput() override { return m_name; }

 private:
  std::string m_name;
  std::vector<std::string>& m_events;
};

TEST(Console, EachChannelReachesTheLogBehindItsBanner) {
  Testing::ConsoleCapture log;
  g_error("no %s", "file");
  // The result, 5%s, still looks like a format. It must be passed on as plain text, or the second
  // pass would look for an argument that is not there.
  g_warning("%d%%s", 5);
  g_confirm("sure");
  g_printf("plain");
  g_dbgout("trace");
  g_barf("a < b", "door.cpp", 7);
  // Text of 5000 characters is cut to 4095.
  g_printf("%s", std::string(5000, 'x').c_str());

  std::vector<std::string> texts;
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.priority, Host::LogPriority::Debug);
    texts.push_back(line.text);
  }
  EXPECT_THAT(texts,
              ElementsAre("*** ERROR ***  no file\n", "### WARNING ###  5%s", "@@@ CONFIRM @@@  sure", "plain", "trace",
                          "*** ERROR ***  *** ASSERTION ***\nexpression: a < b\nfile: door.cpp\nline: 7\n\n",
                          std::string(4095, 'x')));
}

TEST(Console, LogsOnlyWhileTheCoreServerIsOpen) {
  Testing::LogCapture log;
  Core::CoreServer core;
  g_printf("before");
  core.Open();
  // A second Open must not attach a second log handler, or "during" would appear twice.
  core.Open();
  g_printf("during");
  core.Close();
  g_printf("after");
  EXPECT_EQ(log.text(), "during\n");
}

TEST(Console, TheNewestHandlerComesFirst) {
  std::vector<std::string> events;
  IO::Console console;
  const SmartPtr<IO::ConsoleHandler> a = new Recorder("a", events), b = new Recorder("b", events),
                                     c = new Recorder("c", events);
  EXPECT_FALSE(console.HasInput());
  for (const auto& handler : {a, b, c}) console.AttachHandler(handler);
  console.RemoveHandler(c);
  // The handler is already gone, so it must not be closed again.
  console.RemoveHandler(c);
  g_printf("hi");
  EXPECT_EQ(console.GetInput(), "b");
  console.Close();
  g_printf("unheard");
  EXPECT_THAT(events, ElementsAre("c closed", "b hi", "a hi", "b closed", "a closed"));
}

class LogFile : public testing::Test {
 protected:
  LogFile() { ANDROID_OS::AndroidFSWrapper::ms_WritePath = dir.path(); }
  // The write path is static and outlives the test, while the directory is deleted with the
  // fixture.
  ~LogFile() override { ANDROID_OS::AndroidFSWrapper::ms_WritePath.Clear(); }

  Testing::TempDir dir;
  Testing::ConsoleCapture log;
};

TEST_F(LogFile, StartsEmptyAndIsFlushedByAnError) {
  dir.write("logfiles.txt", "last run");
  IO::Console::Instance()->AttachHandler(IO::LogFileConsoleHandler::Create());
  g_printf("a");
  g_warning("b");
  g_confirm("c");
  g_dbgout("d");
  // Nothing has reached the file yet, not even the old content, which was cleared on opening.
  EXPECT_EQ(dir.read("logfiles.txt"), "");
  g_error("e");
  // The text from g_confirm is missing because this handler does not write that channel.
  EXPECT_EQ(dir.read("logfiles.txt"), "a[WARNING] b[DEBUGOUT] d[ERROR] e\n");
}

TEST_F(LogFile, AFullDiskIsReportedWithoutEndlessRecursion) {
  // On Linux, writes to /dev/full fail as if the disk had no space. The link makes the handler
  // open it under its usual file name.
  std::filesystem::create_symlink("/dev/full", dir.path("logfiles.txt"));
  IO::Console::Instance()->AttachHandler(IO::LogFileConsoleHandler::Create());
  // The text is longer than the file buffer, so the write fails during Print itself.
  IO::Console::Instance()->Print(Util::String(std::string(100'000, 'x')));
  EXPECT_TRUE(log.contains("WriteFile() failed"));
}

}  // namespace
