/*
 * Checks on real temporary folders how packaged names are found, how a save is replaced and where
 * the writable directory lies.
 */
#include "platform/host/files.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace Host {
namespace {

TEST(Files, PackagedNamesAreTriedInTheRootAndThenAlongTheSearchPaths) {
  const Testing::TempAssetDir assets;
  assets.write("a.txt", "root");
  assets.write("first/a.txt", "first");
  // The length 6 keeps the zero byte and what follows it; without it the text would end at "fir".
  assets.write("first/b.txt", std::string("fir\0st", 6));
  assets.write("second/b.txt", "second");
  for (const char* folder : {"missing", "first", "second"}) addSearchPath(folder);

  EXPECT_EQ(readFile("a.txt"), "root");
  EXPECT_EQ(readFile("b.txt"), std::string("fir\0st", 6));
  // The folder "nowhere" does not exist, so the ".." after it has to be resolved in the text of
  // the path.
  EXPECT_EQ(fullPath("nowhere/../second//b.txt"), assets.path("second/b.txt"));
  EXPECT_FALSE(fileExists("first"));
  EXPECT_EQ(readFile("c.txt"), "");
}

TEST(Files, AReplacementThatFailsKeepsTheOldBytesAndSaysSo) {
  const Testing::TempDir folder;
  const Testing::LogCapture log;
  const std::string save = folder.write("save", "older and longer");
  EXPECT_TRUE(replaceFile(save, "old"));

  // A directory in the way of save.new makes the replacement fail, and the old bytes must survive
  // that.
  createDirectory(save + ".new");
  EXPECT_FALSE(replaceFile(save, "new"));
  EXPECT_EQ(readFile(save), "old");
  EXPECT_TRUE(log.contains(save));
}

TEST(Files, TheWritableDirectoryFollowsTheDesktopsDataHome) {
  const Testing::TempDir home;
  const char* usual = std::getenv("XDG_DATA_HOME");
  const std::string previous = usual ? usual : "";
  setenv("XDG_DATA_HOME", home.path("data").c_str(), 1);
  setWritableDirectory({});

  EXPECT_EQ(writableDirectory(), home.path("data/pumo/"));
  EXPECT_TRUE(writeFile(writableDirectory() + "save", "bytes"));

  setenv("XDG_DATA_HOME", previous.c_str(), 1);
  setWritableDirectory({});
}

}  // namespace
}  // namespace Host
