/*
 * Checks the file functions of the Android layer against a real temporary directory. The tests set
 * up files, folders and links through the fixture or std::filesystem, call the wrapper, then look
 * at the result on disk or in the captured console log.
 */
#include "framework/android/android_fs_wrapper.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "framework/support/console_capture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Files = ANDROID_OS::AndroidFSWrapper;

class FileLayer : public testing::Test {
 protected:
  Testing::TempDir dir;
  Testing::ConsoleCapture log;
};

TEST_F(FileLayer, ListsFilesAndFoldersApartWhateverTheirCase) {
  // The folder is named like a picture on purpose: it must not be listed as a file, and the
  // picture inside it must not appear either.
  for (const char* name : {"a.jpg", ".B.JPG", "c.png", "sub.jpg/d.jpg"}) dir.write(name, "x");
  EXPECT_THAT(Files::ListFiles(dir.path(), "*.jpg"), testing::UnorderedElementsAre("a.jpg", ".B.JPG"));
  EXPECT_THAT(Files::ListDirectories(dir.path(), "*"), testing::ElementsAre("sub.jpg"));
  EXPECT_TRUE(Files::ListFiles(dir.path("missing"), "*").IsEmpty());
}

TEST_F(FileLayer, RemovingATreeLeavesWhatItsLinksPointAt) {
  dir.write("tree/deep/file", "x");
  dir.write("precious/file", "kept");
  fs::create_directory_symlink(dir.path("precious"), dir.path("tree/link"));
  // A link without a target seems not to exist when it is followed, yet it must be removed too, or
  // the folder holding it could not be.
  fs::create_symlink(dir.path("nothing"), dir.path("tree/broken"));

  // The trailing slash makes the system follow the link, so deleting here would reach into
  // precious.
  EXPECT_FALSE(Files::DeleteDirectory(dir.path("tree/link/")));
  EXPECT_TRUE(log.contains("AndroidFSWrapper::DeleteDirectory : Error -1 " + dir.path("tree/link/")));
  EXPECT_TRUE(Files::DeleteDirectory(dir.path("tree")));
  EXPECT_FALSE(Files::DirectoryExists(dir.path("tree")));
  EXPECT_EQ(dir.read("precious/file"), "kept");
}

TEST_F(FileLayer, RenamingNeverReplacesAFile) {
  dir.write("pic.temp", "new");
  dir.write("pic", "old");
  EXPECT_FALSE(Files::RenameFile(dir.path(), "pic.temp", "pic"));
  EXPECT_EQ(dir.read("pic"), "old");
  // Once the target is gone, the same renaming must succeed.
  EXPECT_TRUE(Files::DeleteFile(dir.path("pic")));
  EXPECT_FALSE(Files::DeleteFile(dir.path("pic")));
  EXPECT_TRUE(Files::RenameFile(dir.path(), "pic.temp", "pic"));
  EXPECT_EQ(dir.read("pic"), "new");
}

TEST_F(FileLayer, SetsPermissions) {
  EXPECT_TRUE(Files::CreateDirectory(dir.path("new")));
  // Full permissions are expected even though a usual umask would take some away.
  EXPECT_EQ(fs::status(dir.path("new")).permissions(), fs::perms::all);
  EXPECT_FALSE(Files::CreateDirectory(dir.path("new")));
  EXPECT_FALSE(Files::CreateDirectory(dir.path("no/parent")));

  const std::string file = dir.write("file", "x");
  // The file starts out writable, so the first round has to change something.
  fs::permissions(file, fs::perms::owner_all);
  for (const bool readOnly : {true, false}) {
    Files::SetReadOnly(file, readOnly);
    EXPECT_EQ(Files::IsReadOnly(file), readOnly);
  }
}

}  // namespace
