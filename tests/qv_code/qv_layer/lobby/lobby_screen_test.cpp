/*
 * Checks the lobby's rank label and ranking tabs, and the single row that shows one friend. The
 * lobby tests change the player's record and then send a message, upon which the layer reads the
 * record again. The row tests call SetFriendInfo directly, with a picture host taken from an
 * environment variable and a loopback server to answer for it.
 */
#include <thread>

#include "action/messages/menu_messages.h"
#include "platform/engine/texture_cache.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_layer/common/qv_sprite.h"
#include "qv_code/qv_layer/lobby/qv_ccb_layer_lobby.h"
#include "qv_code/support/layer_fixture.h"
#include "qv_code/support/loopback_server.h"

namespace {

// Builds a friend with fixed values. The score counts hundredths: 12340 appears as "123.40m" in
// the ranking table and as "123.4m" in the friend row. Without an id there is no picture to ask
// for.
SmartPtr<qvInfoFriend> Runner(const Util::String& name, const Util::String& id = {}) {
  const auto runner = qvInfoFriend::Create();
  runner->Nickname = name;
  runner->FBId = id;
  runner->FriendLevel = 12;
  runner->InfBestScore = 12340;
  return runner;
}

class LobbyScreen : public Testing::LayerTest<qvCCBLayerLobby> {
 protected:
  void SetUp() override {
    LaunchAsNewPlayer();
    Load("ccb_data/lobby.ccbi");
  }
  // The message carries no rank, so the record must be changed before it is sent.
  static void AnnounceRank(int rank) {
    PlayerRecord().MyRank = rank;
    ActionGame::NotifySocialFriend news;
    qvUtilManager::SendSceneMessage(news);
  }
};

TEST_F(LobbyScreen, ShowsThePlayersRankOnceThereIsOne) {
  // A rank of -1 means that there is none yet. The 11 guards the English exception: its last digit
  // alone would give "11st".
  for (const auto& [rank, text] : {std::pair{-1, "?th"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {11, "11th"}}) {
    AnnounceRank(rank);
    EXPECT_EQ(TextOf("labelRank"), text);
  }
}

TEST_F(LobbyScreen, EachTabShowsItsOwnRanking) {
  EXPECT_TRUE(Shows("nodeEmptyList"));
  PlayerRecord().UserList->results.Append(Runner("Near"));
  PlayerRecord().TopUserList->results.Append(Runner("Best"));
  // The same first row is read at two ranks. At rank 40 it is labelled 16, which is 24 places
  // above the player. At rank 10 the same distance would fall below first place, so the row starts
  // at the top and shows the sprite for it instead of a number.
  AnnounceRank(10);
  EXPECT_TRUE(Shows("nodeTableRank", "sprRank0"));
  AnnounceRank(40);
  EXPECT_FALSE(Shows("nodeTableRank", "sprRank0"));
  EXPECT_EQ(TextOf("nodeTableRank", "labelRank"), "16");
  EXPECT_EQ(TextOf("nodeTableRank", "labelBestScore"), "123.40m");
  EXPECT_FALSE(Shows("nodeEmptyList"));

  Tap(CentreOf("btnTop"));
  EXPECT_FALSE(Shows("nodeTableRank", "labelNickname"));
  EXPECT_EQ(TextOf("nodeTableTop", "labelNickname"), "Best");
  EXPECT_TRUE(Shows("nodeTableTop", "sprRank0"));
  EXPECT_FALSE(Shows("nodeTableTop", "labelRank"));

  // No friend was added to this ranking, so the notice for an empty list must come back even
  // though the other two lists have entries.
  Tap(CentreOf("btnFriend"));
  EXPECT_FALSE(Shows("nodeTableTop", "labelNickname"));
  EXPECT_TRUE(Shows("nodeEmptyList"));
}

class FriendRow : public Testing::LayerTest<qvLobbyList> {
 protected:
  void SetUp() override {
    LaunchAsNewPlayer();
    Load("ccb_data/common_rank_list.ccbi");
  }
  // The environment belongs to the whole process, so a host left set would reach the tests that
  // follow.
  void TearDown() override { unsetenv(qvLobbyList::kPictureHostSetting); }
  // A running action on the picture sprite is the sign that a download is pending.
  bool IsWaitingForPicture() const { return Find("sprPicture").getNumberOfRunningActions() > 0; }
};

TEST_F(FriendRow, OffersAPotionToOthersOnceADay) {
  PlayerRecord().SocialId = "me";
  const auto runner = Runner("Pal", "pal");
  // The second argument counts from zero: 3 is shown as rank 4.
  layer->SetFriendInfo(runner, 3);
  EXPECT_EQ(TextOf("labelFBBestScore"), "123.4m");
  EXPECT_EQ(TextOf("labelRank"), "4");
  EXPECT_TRUE(Shows("btnSendPotion") && Find<Engine::Button>("btnSendPotion").isEnabled());

  // A potion sent today disables the button but the test does not ask for it to vanish; only the
  // player's own row, where the id equals SocialId, has to hide it.
  runner->ActionDay = PlayerRecord().DayOfYear;
  layer->SetFriendInfo(runner, 3);
  EXPECT_FALSE(Find<Engine::Button>("btnSendPotion").isEnabled());
  layer->SetFriendInfo(Runner("Me", "me"), 3);
  EXPECT_FALSE(Shows("btnSendPotion"));
}

TEST_F(FriendRow, FetchesAPictureOnlyForAPlainIdAndFromAHostThatIsSet) {
  // A plain id alone is not enough: with no host set, nothing is fetched.
  layer->SetFriendInfo(Runner("Pal", "4711"), 0);
  EXPECT_FALSE(IsWaitingForPicture());

  const Testing::LoopbackServer server;
  setenv(qvLobbyList::kPictureHostSetting, server.Url("/pictures").c_str(), 1);
  // The id becomes part of the URL's path. An empty one, or one with a slash, dot, question mark
  // or percent sign, could change which address is asked, so it must start no request.
  for (const char* id : {"", "../../save", "a/b", "a?b=c", "a%2fb", "a.b"}) {
    layer->SetFriendInfo(Runner("Rogue", id), 0);
    EXPECT_FALSE(IsWaitingForPicture()) << id;
  }
  layer->SetFriendInfo(Runner("Pal", "4711"), 0);
  EXPECT_TRUE(IsWaitingForPicture());
  // The request arrives while this thread sleeps, so the server is polled, for about ten seconds
  // at the longest.
  for (int tries = 0; tries < 2000 && server.Asked().empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Comparing the whole list also proves that none of the refused ids reached the server.
  EXPECT_EQ(server.Asked(), std::vector<std::string>{"/pictures/4711/picture?width=256&height=256"});
}

TEST_F(FriendRow, DoesNotKeepTheLastPersonsPicture) {
  auto& picture = Find<qvSprite>("sprPicture");
  // Plays the part of the person shown before in a row that is used again.
  picture.setPicture("icon/bone.png");
  layer->SetFriendInfo(Runner("Faceless"), 0);
  EXPECT_EQ(picture.getTexture(), Engine::TextureCache::instance().find(qvSprite::kPlaceholder.Name()));
}

}  // namespace
