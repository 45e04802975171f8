/*
 * Runs real downloads and texture loads against a loopback server and checks what listeners hear,
 * what the server was asked for and which files are left in the writable directory. A test starts
 * requests, then steps the game until a listener is no longer pending or the server has seen
 * enough requests. Paths under /held/ get no answer until Release, so a test can fill the three
 * transfer slots with them and force later requests to queue.
 */
#include "qv_code/qv_game/managers/qv_file_manager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>

#include "platform/engine/texture.h"
#include "platform/host/main_thread.h"
#include "qv_code/qv_game/managers/file_transfer.h"
#include "qv_code/support/game_fixture.h"
#include "qv_code/support/loopback_server.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Notes each outcome as text, so one comparison checks result, name and order. The hook runs after
// the note is made, which lets a test destroy another listener in the middle of a notification.
struct DownloadSpy : FileDownloadCompleteListener {
  void onDownloadCompleted(Request* request) override {
    heard.push_back((succeeded ? "got " : "lost ") + request->fileName);
    if (then) then();
  }
  std::vector<std::string> heard;
  std::function<void()> then;
};

struct TextureSpy : TextureLoadCompleteListener {
  void onTextureLoaded(Request* request, Engine::Texture* texture) override {
    heard.push_back((texture ? "got " : "lost ") + request->fileName);
  }
  std::vector<std::string> heard;
};

class FileManager : public Testing::GameTest {
 protected:
  FileManager() { Launch(); }

  DownloadStart Get(const std::string& path, DownloadSpy* listener, const std::string& name = {}) {
    return Downloads().downloadFileFromUrlAsync(server.Url(path), listener, name);
  }

  /// The workers run on real time.
  void WaitUntil(const std::function<bool()>& isDone) {
    // The minute only bounds a hang. A failed ASSERT leaves this function alone, so the calling
    // test goes on to its own checks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!isDone()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }
  void WaitFor(const DownloadSpy& listener) {
    WaitUntil([&] { return !listener.pending; });
  }
  void WaitForRequests(size_t count) {
    WaitUntil([&] { return server.Asked().size() >= count; });
  }

  /// All in the writable directory but the settings.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writable.path())) {
      // Cutting off the directory gives names such as fb_pic/pic.png, which needs writable.path()
      // to end in a slash. The order of iteration is unspecified, hence the unordered matchers
      // where several files are expected.
      const std::string name = entry.path().string().substr(writable.path().size());
      if (!entry.is_directory() && name != qvUserConfig::kFileName) files.push_back(name);
    }
    return files;
  }

  Testing::LoopbackServer server;
  DownloadSpy spy;
};

TEST_F(FileManager, FetchesAPictureOnce) {
  const std::string path = "/moved/" + server.Url("/ok/pic.png");
  DownloadSpy latecomer;
  EXPECT_EQ(Get(path, &spy), DownloadStart::Pending);
  // A second listener for an address already under way is told Pending but is not attached, so it
  // hears nothing later.
  EXPECT_EQ(Get(path, &latecomer), DownloadStart::Pending);
  EXPECT_EQ(Get(path, &spy), DownloadStart::Pending);
  WaitFor(spy);
  EXPECT_EQ(Get(path, &spy), DownloadStart::AlreadyPresent);
  EXPECT_EQ(Downloads().downloadFileFromUrlAsync("", &spy), DownloadStart::NoUrl);

  EXPECT_THAT(spy.heard, ElementsAre("got pic.png"));
  EXPECT_THAT(latecomer.heard, IsEmpty());
  EXPECT_THAT(server.Asked(), ElementsAre(path, "/ok/pic.png"));
  EXPECT_THAT(Files(), ElementsAre("fb_pic/pic.png"));
  // The server's answer is the path that was asked for, so the content shows which request filled
  // a file.
  EXPECT_EQ(writable.read("fb_pic/pic.png"), "/ok/pic.png");
}

TEST_F(FileManager, RunsThreeAtATimeAndTheRestInOrder) {
  DownloadSpy spies[5];
  for (int i = 0; i < 5; ++i) Get("/held/" + std::to_string(i), &spies[i]);
  WaitForRequests(3);
  EXPECT_THAT(Files(), UnorderedElementsAre("fb_pic/0.temp", "fb_pic/1.temp", "fb_pic/2.temp"));

  // One free slot starts one waiting request, the oldest: 3 goes out and 4 still waits.
  server.Release("/held/1");
  WaitForRequests(4);
  EXPECT_THAT(spies[1].heard, ElementsAre("got 1"));
  EXPECT_THAT(server.Asked(), ElementsAre("/held/0", "/held/1", "/held/2", "/held/3"));

  // /held/4 may not have been asked for yet, so a release must also hold for a later request.
  for (int i = 0; i < 5; ++i) server.Release("/held/" + std::to_string(i));
  for (const DownloadSpy& each : spies) WaitFor(each);
  EXPECT_THAT(Files(), UnorderedElementsAre("fb_pic/0", "fb_pic/1", "fb_pic/2", "fb_pic/3", "fb_pic/4"));
}

TEST_F(FileManager, CancellingTellsOnlyOfWhatHadStarted) {
  DownloadSpy waiting;
  Get("/held/a", &spy);
  Get("/held/b", nullptr);
  Get("/held/c", nullptr);
  Get("/ok/waiting", &waiting);
  WaitForRequests(3);
  // The waiting request is cancelled first, or the slot that a gives up could start it.
  Downloads().cancelDownloadFileFromUrlAsync(server.Url("/ok/waiting"));
  Downloads().cancelDownloadFileFromUrlAsync(server.Url("/held/a"));
  WaitFor(spy);
  EXPECT_THAT(spy.heard, ElementsAre("lost a"));
  EXPECT_THAT(Files(), UnorderedElementsAre("fb_pic/b.temp", "fb_pic/c.temp"));
  EXPECT_FALSE(log.contains("Unable"));

  // With b and c still held, this can only run in the slot that the cancelled transfer gave back.
  Get("/ok/next", &spy);
  WaitFor(spy);
  EXPECT_THAT(server.Asked(), ElementsAre("/held/a", "/held/b", "/held/c", "/ok/next"));
  EXPECT_THAT(waiting.heard, IsEmpty());
  EXPECT_FALSE(waiting.pending);
}

TEST_F(FileManager, AFailureIsReportedAndLeavesNoFile) {
  const std::string secret = "file://" + assets.write("secret", "not for the picture folder");
  for (const std::string& url : {server.Url("/missing/pic"), server.Url("/cut/pic"), secret,
                                 server.Url("/moved/" + secret), server.Url("/moved/")}) {
    SCOPED_TRACE(url);
    DownloadSpy listener;
    Downloads().downloadFileFromUrlAsync(url, &listener, "pic");
    WaitFor(listener);
    EXPECT_THAT(listener.heard, ElementsAre("lost pic"));
    EXPECT_TRUE(log.contains("Unable to download file: " + url));
    EXPECT_FALSE(qvFileManager::downloadFileFromUrl(url, "other/"));
    EXPECT_THAT(Files(), IsEmpty());
  }
}

TEST_F(FileManager, AServerThatNobodyVouchesForIsNotTrusted) {
  const std::string url = server.SecureUrl("/pic");
  for (const std::string& way : {url, server.Url("/moved/" + url)}) {
    log.clear();
    EXPECT_FALSE(qvFileManager::downloadFileFromUrl(way, CONST_BASE_PIC_FOLDER));
    EXPECT_TRUE(log.contains("certificate"));
  }
  EXPECT_THAT(Files(), IsEmpty());

  const PostResult post = PostSecurely(url, {}, "score");
  EXPECT_NE(post.errorCode, 0);
  EXPECT_EQ(post.answer, "");
}

TEST_F(FileManager, AFileThatCannotBeClosedOrRenamedIsAFailure) {
  Get("/held/pic", &spy);
  WaitForRequests(1);
  // A directory takes the final name while the transfer is held, so renaming the finished
  // temporary file onto it fails.
  Host::createDirectory(writable.path("fb_pic/pic/in_the_way"));
  server.Release("/held/pic");
  WaitFor(spy);

  // So few bytes wait in the file's buffer, and meet the full disk only on closing.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, to 1 byte, so it can be raised again. With SIGXFSZ ignored, writing
  // the 9 bytes of /ok/large fails with an error instead of ending the process.
  const rlimit full{1, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Get("/ok/large", &spy);
  WaitFor(spy);
  // The limit goes up before the handler comes back, so no write can meet the signal's usual
  // action.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_THAT(spy.heard, ElementsAre("lost pic", "lost large"));
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(FileManager, NoNameLeadsOutOfThePictureFolder) {
  // Only the part after the last slash or backslash is used. A part that is empty, a single or
  // double dot, or that ends in .temp as unfinished transfers do, is refused and reported without
  // a name.
  for (const char* name : {"../info_user.svr", "/tmp/rooted", "..\\..\\backwards", "..", "a/.", "folder/", "x.temp"}) {
    Get("/ok/pic", &spy, name);
    WaitFor(spy);
  }
  EXPECT_THAT(spy.heard,
              ElementsAre("got info_user.svr", "got rooted", "got backwards", "lost ", "lost ", "lost ", "lost "));
  EXPECT_THAT(Files(), UnorderedElementsAre("fb_pic/info_user.svr", "fb_pic/rooted", "fb_pic/backwards"));
}

TEST_F(FileManager, ARequestThatCannotStartMakesWayForTheNext) {
  DownloadSpy nameless, overlong;
  // These fill the three slots, and only one is released. The last request can run only if both
  // that fail before it pass that slot on.
  for (const char* path : {"/held/a", "/held/b", "/held/c"}) Get(path, nullptr);
  Get("/ok/", &nameless);
  Get("/ok/long", &overlong, std::string(1000, 'x'));
  Get("/ok/last", &spy);
  server.Release("/held/a");
  WaitFor(spy);
  EXPECT_THAT(nameless.heard, ElementsAre("lost "));
  EXPECT_THAT(overlong.heard, ElementsAre(testing::StartsWith("lost x")));
  EXPECT_THAT(spy.heard, ElementsAre("got last"));
}

TEST_F(FileManager, TwoTransfersToOneNameDoNotMix) {
  DownloadSpy second;
  // Two addresses with the same last part share a final name but must not share a temporary file.
  // Each content then arrives whole, and the later finisher replaces the earlier.
  Get("/held/first/pic", &spy);
  Get("/held/second/pic", &second);
  WaitForRequests(2);
  server.Release("/held/second/pic");
  WaitFor(second);
  EXPECT_EQ(writable.read("fb_pic/pic"), "/held/second/pic");
  server.Release("/held/first/pic");
  WaitFor(spy);
  EXPECT_EQ(writable.read("fb_pic/pic"), "/held/first/pic");
  EXPECT_THAT(Files(), ElementsAre("fb_pic/pic"));
}

TEST_F(FileManager, AListenerThatHasGoneOrMovedOnIsNotTold) {
  DownloadSpy watcher;
  Downloads().addDownloadListener(&watcher);
  // The listener dies at the end of this statement, while its request lives on.
  Get("/ok/orphan", std::make_unique<DownloadSpy>().get());
  Get("/ok/old", &spy);
  // A listener follows only its latest request, so the end of /ok/old is no longer told to it.
  Get("/ok/new", &spy);

  auto victim = std::make_unique<DownloadSpy>();
  victim->then = [] { ADD_FAILURE() << "told after its end"; };
  Downloads().addDownloadListener(victim.get());
  // The watcher was added first and destroys the victim while listeners are still being told, so
  // the rest of that round must notice the removal.
  watcher.then = [&] { victim.reset(); };

  WaitUntil([&] { return watcher.heard.size() == 3; });
  EXPECT_THAT(watcher.heard, UnorderedElementsAre("got orphan", "got old", "got new"));
  EXPECT_THAT(spy.heard, ElementsAre("got new"));
}

TEST_F(FileManager, QuittingInMidTransferLeavesNothingBehind) {
  Get("/held/a", &spy);
  for (const char* path : {"/held/b", "/held/c", "/ok/waiting"}) Get(path, nullptr);
  WaitForRequests(3);
  Quit();
  EXPECT_THAT(Files(), IsEmpty());
  // Calls posted before the quit may still be queued; running them must not reach the listener.
  Host::runPostedCalls();
  EXPECT_THAT(spy.heard, IsEmpty());
  EXPECT_EQ(server.Asked().size(), 3u);
}

TEST_F(FileManager, ATextureGoesToWhoeverStillWaitsForIt) {
  const std::string old = Testing::writePicture(writable, "fb_pic/old.png", Engine::Image(2, 2));
  Testing::writePicture(writable, "fb_pic/new.png", Engine::Image(2, 2));
  TextureSpy asker, unlucky, watcher;
  Downloads().addLoadListener(&watcher);
  Downloads().loadTextureAsync(old, std::make_unique<TextureSpy>().get());
  Downloads().loadTextureAsync(old, &asker);
  // The new request replaces the one for old.png. The .example domain resolves nowhere, so the
  // picture must come from the copy already in fb_pic.
  Downloads().loadTextureFromUrlAsync("http://far.example/new.png", &asker);
  Downloads().loadTextureAsync(writable.path("missing.png"), &unlucky);
  EXPECT_THAT(asker.heard, IsEmpty());

  WaitUntil([&] { return watcher.heard.size() == 4; });
  EXPECT_THAT(asker.heard, ElementsAre("got new.png"));
  EXPECT_TRUE(asker.loaded);
  EXPECT_THAT(unlucky.heard, ElementsAre("lost missing.png"));
  EXPECT_FALSE(unlucky.loaded || unlucky.pending);
}

TEST_F(FileManager, EmptiesAFolderWithoutFollowingLinks) {
  ASSERT_TRUE(qvFileManager::downloadFileFromUrl(server.Url("/ok/deep"), "fb_pic/a/b/"));
  EXPECT_EQ(writable.read("fb_pic/a/b/deep"), "/ok/deep");
  writable.write("fb_pic/.hidden", "x");
  writable.write("kept/save", "x");
  std::filesystem::create_directory_symlink(writable.path("kept"), writable.path("fb_pic/link"));

  // The folder must be given with its trailing slash. With it, hidden files, nested folders and
  // the link itself go, but not what the link points to.
  EXPECT_FALSE(qvFileManager::removeAllFiles(writable.path("fb_pic")));
  EXPECT_TRUE(qvFileManager::removeAllFiles(writable.path("fb_pic/")));
  EXPECT_TRUE(std::filesystem::is_empty(writable.path("fb_pic")));
  EXPECT_THAT(Files(), ElementsAre("kept/save"));
}

}  // namespace
