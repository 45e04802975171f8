/*
 * Checks a popup that finds its type and message by id in a table, fills in arguments, sends a
 * reply and runs an optional callback. SetUp supplies the table before the launch and then looks
 * the popup up in the scene. The tests open it directly or through the util manager, tap its
 * buttons and compare the replies heard at the scene.
 */
#include "qv_code/qv_layer/common/qv_common_popup.h"

#include "platform/ui/button.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "qv_code/support/game_fixture.h"

namespace {

// The first three have rows in the table of SetUp; kUnknown has none.
constexpr Popup kNotice{1}, kQuestion{2}, kEntry{3}, kUnknown{4};

class CommonPopup : public Testing::GameTest {
 protected:
  void SetUp() override {
    UsePackedAssets();
    SupplyTable<qvDataPopupList>(R"(
      <PopupList key="1"><qvDataPopup><Type value="0"/><Message value_0="%s\n%n%d 5%% %s%"/></qvDataPopup></PopupList>
      <PopupList key="2"><qvDataPopup><Type value="1"/><Message value_0="Sure?"/></qvDataPopup></PopupList>
      <PopupList key="3"><qvDataPopup><Type value="2"/><Message value_0="Who?"/></qvDataPopup></PopupList>)");
    ResourceManager::m_LangType = 0;
    Launch();
    qvSceneBase::Current()->GetLayerBase()->CreateCCBLayer();
    popup = qvSceneBase::Current()->FindCommonPopup();
    ASSERT_NE(popup, nullptr);
  }

  std::string Message() const { return dynamic_cast<Engine::Label&>(*popup->findDescendant("labelMsg")).getString(); }
  void Tap(const char* node) {
    // The node is looked up after the wait, so the tap lands where the button stands by then.
    StepSeconds(0.5);
    host->tap(popup->findDescendant(node)->getWorldBoundingBox().center());
  }

  qvCommonPopup* popup = nullptr;
  const std::vector<ActionGame::NotifyPopupReturn>& replies = HearAtScene<ActionGame::NotifyPopupReturn>();
};

TEST_F(CommonPopup, NeverTakesItsTextOrArgumentsForAFormat) {
  // Only %s takes an argument and %% becomes one percent sign; %n, %d and a %s that came in as an
  // argument stay as they are. One argument for two places leaves the second %s standing, while
  // none, or three, give an empty text.
  const std::pair<qvCommonPopup::Arguments, std::string> cases[] = {
      {{}, ""},
      {{"%s"}, "%s\n%n%d 5% %s%"},
      {{"a", "b"}, "a\n%n%d 5% b%"},
      {{"a", "b", "c"}, ""},
  };
  for (const auto& [arguments, expected] : cases) {
    popup->SetPopup(kNotice, &arguments);
    EXPECT_EQ(Message(), expected);
  }
  EXPECT_TRUE(log.contains("Too many argument"));
}

TEST_F(CommonPopup, OpensThroughTheUtilManagerWithItsTextAndCallback) {
  qvUtilManager::ShowCommonPopup(kNotice, "a");
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(Message().starts_with("a\n"));

  int calls = 0;
  qvUtilManager::ShowCommonPopupWithCallBack(kQuestion, "", [&](Engine::Ref*) { ++calls; });
  EXPECT_EQ(Message(), "Sure?");
  Tap("btnYes");
  EXPECT_EQ(calls, 1);
}

TEST_F(CommonPopup, SendsItsAnswerAndThenCallsBackOnlyForAYes) {
  std::vector<size_t> repliesAtCall;
  // Notes how many replies had been heard when the callback ran: 2 means that the No and the Yes
  // were both sent before it.
  const auto callback = [&](Engine::Ref*) { repliesAtCall.push_back(replies.size()); };
  popup->SetPopupWithCallBack(kQuestion, callback);
  EXPECT_EQ(Engine::findButton(*popup, "onOk"), nullptr);
  Tap("btnNo");
  popup->SetPopupWithCallBack(kQuestion, callback);
  Tap("btnYes");
  // Opened without a callback, the popup must forget the earlier one: this Yes adds a third reply
  // but no second call.
  popup->SetPopup(kQuestion);
  Tap("btnYes");

  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].answer, PopupAnswer::No);
  EXPECT_EQ(replies[1].answer, PopupAnswer::Yes);
  EXPECT_EQ(repliesAtCall, std::vector<size_t>{2});
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(CommonPopup, LetsACallbackOpenTheNextOne) {
  std::string heard;
  // The lambda owns its string, and reads it after SetPopup has replaced the callback, so the
  // popup must keep a running callback alive until it returns.
  popup->SetPopupWithCallBack(kQuestion, [&, word = std::string(100, 'x')](Engine::Ref*) {
    popup->SetPopup(kNotice);
    heard = word;
  });
  Tap("btnYes");
  EXPECT_EQ(heard, std::string(100, 'x'));
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->GetPopupId(), kNotice);
}

TEST_F(CommonPopup, StaysAsItIsForAnUnknownId) {
  int yeses = 0;
  popup->SetPopupWithCallBack(kQuestion, [&](Engine::Ref*) { ++yeses; });
  // Had this callback been taken, the Yes below would leave -1 instead of 1.
  popup->SetPopupWithCallBack(kUnknown, [&](Engine::Ref*) { yeses = -1; });
  EXPECT_EQ(Message(), "Sure?");
  Tap("btnYes");
  EXPECT_EQ(yeses, 1);
  EXPECT_EQ(replies.at(0).popupId, kQuestion);
}

TEST_F(CommonPopup, HandsOverWhatWasTypedExceptWithANo) {
  popup->SetPopup(kEntry);
  Tap("sprEdit");
  host->typeText("Deru");
  Tap("btnNo");
  popup->SetPopup(kEntry);
  Tap("btnYes");
  EXPECT_EQ(replies.at(0).text, "");
  EXPECT_EQ(replies.at(1).text, "Deru");
}

}  // namespace
