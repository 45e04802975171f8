/*
 * Checks how IO::URI resolves an assign such as "sound:" into a path and builds a URI back from
 * its parts. Assigns are shared state: names resolve while an IoServer exists and pass through
 * unchanged once it is gone. A server that finds a registry already set up adds to it and does not
 * reset it.
 */
#include "framework/io/uri.h"

#include <gtest/gtest.h>

#include "framework/io/io_server.h"

namespace {

TEST(URI, ResolvesAssignsWhileTheServerExists) {
  {
    const IO::IoServer server;
    const std::pair<const char*, const char*> cases[] = {
        {"base:blueprints.xml", "base/blueprints.xml"},
        {"sprite:etc/shadow7.png", "sprite/etc/shadow7.png"},
        {"sound:fx/", "sound/fx"},
        {"export:data:x.bin", "data/x.bin"},
        {"level:", "level"},
        {"root:", ""},
        {"c:\\games\\", "c:/games"},
        {"Sound:x", "Sound:x"},
        {"ui:onlyname/deep/er/button.png", "ui/button.png"},
        {"onlyname.png", "onlyname.png"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(IO::URI(name).GetHostAndLocalPath(), path) << name;
    EXPECT_EQ(server.CreateStream("data:x.bin")->GetFileName(), "data/x.bin");
  }
  // The scope above has destroyed the server, so nothing is rewritten: both the backslash and the
  // closing slash stay.
  EXPECT_EQ(IO::URI("base:a\\b/").GetHostAndLocalPath(), "base:a\\b/");
}

TEST(URI, JoinsOnlyThePartsThatItHas) {
  IO::URI uri("a");
  uri.AppendLocalPath("b");
  EXPECT_EQ(uri.Build(), "file:///a/b");

  uri.userInfo = "me";
  uri.host = "home";
  uri.port = "80";
  uri.fragment = "top";
  uri.query = "flag&size=3";
  EXPECT_EQ(uri.Build(), "file://me@home:80/a/b#top?flag&size=3");
  EXPECT_EQ(uri.GetTail(), "a/b#top?flag&size=3");
  EXPECT_EQ(uri.GetHostAndLocalPath(), "//home/a/b");
  // A part without an equals sign gives no entry, so "flag" is left out and only "size" counts.
  ASSERT_EQ(uri.ParseQuery().Size(), 1);
  EXPECT_EQ(uri.ParseQuery()["size"], "3");
}

TEST(AssignRegistry, AServerKeepsTheAssignsThatItFinds) {
  const auto registry = IO::AssignRegistry::Create();
  registry->Setup();
  registry->SetAssign({"sound", "quiet"});
  const IO::IoServer server;
  EXPECT_EQ(registry->GetAllAssigns().Size(), 8);
  EXPECT_EQ(IO::URI("sound:bark.ogg").localPath, "quiet/bark.ogg");
  registry->ClearAssign("sound");
  EXPECT_EQ(IO::URI("sound:bark.ogg").localPath, "sound:bark.ogg");
}

}  // namespace
