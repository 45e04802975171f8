/*
 * Turns a row of the popup table into a visible message box and reports the button that was
 * pressed. Showing looks up the row, stores its id and callback, picks the timeline for its type
 * and fills in the text. Answering hides the box, sends the stored id with the answer to the
 * scene, and for a yes calls the callback last. One instance serves every question, so each
 * showing overwrites the state of the one before.
 */
#include "qv_code/qv_layer/common/qv_common_popup.h"

#include <array>

#include "framework/io/log.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

namespace {

constexpr int kMaxArguments = 2;
constexpr int kMaxEditLength = 8;
constexpr float kEditFontSize = 18;
constexpr Engine::Size kMessageBox{700, 150};
/// By `PopupType`. They decide which buttons are there.
constexpr std::string_view kTimelines[] = {qvCommonPopup::kNormalOk, qvCommonPopup::kNormalYesNo,
                                           qvCommonPopup::kEditYesNo, qvCommonPopup::kEditOk};

const bool kRegistered = Engine::registerLoader<qvCommonPopup>("CCBLayerCommonPopupLoader", {.played = kTimelines});

/// The text is a translator's, so it never goes to printf.
Util::String FillIn(std::string_view text, const qvCommonPopup::Arguments& arguments) {
  // Copies the text byte by byte, replacing each "%s" with the next argument and "%%" with a
  // single sign: "50%% of %s" with "Ruby" gives "50% of Ruby". A "%s" beyond the last argument
  // stays as it is, and inserted text is not searched again.
  Util::String filled;
  int used = 0;
  while (!text.empty()) {
    const bool takesArgument = text.starts_with("%s") && used < arguments.Size();
    filled += takesArgument ? arguments[used++].View() : text.substr(0, 1);
    text.remove_prefix(takesArgument || text.starts_with("%%") ? 2 : 1);
  }
  return filled;
}

Util::String MessageOf(const qvDataPopup& row, const qvCommonPopup::Arguments* arguments) {
  const Util::String& text = ResourceManager::GetLocalString(row.Message);
  if (!arguments) return text;
  // A caller without arguments passes none at all; an empty list would show the text's "%s".
  if (arguments->IsEmpty()) return {};
  if (arguments->Size() <= kMaxArguments) return FillIn(text, *arguments);
  g_error("qvCommonPopup::SetPopup - Too many argument");
  return {};
}

}  // namespace

void qvCommonPopup::DeclareBindings(Engine::Bindings& bind) {
  bind.Member(kYesButton, m_yesButton);
  bind.Member(kNoButton, m_noButton);
  bind.Member(kOkButton, m_okButton);
  bind.Member(kEditFrame, m_editFrame);
  bind.Member("sprEditBG", m_editBackground);
  bind.Member("sprPumoIcon", m_heroIcon);
  bind.Member("labelMsg", m_message);
  bind.Selector("onYes", &qvCommonPopup::onYes);
  bind.Selector("onNo", &qvCommonPopup::onNo);
  bind.Selector("onOk", &qvCommonPopup::onOk);
  // Does nothing, but gives a layout that names this selector a handler to bind.
  bind.OptionalSelector("onAnimEnd", [] {});
}

void qvCommonPopup::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  if (m_message) m_message->setContentSize(kMessageBox);
  // Without a frame there is no edit box, so the other methods check m_editBox before using it.
  if (!m_editFrame) return;

  // The box takes the frame's size and picture and, as its child anchored at the lower left
  // corner, covers it exactly.
  m_editBox = Engine::EditBox::create(m_editFrame->getContentSize(),
                                      Engine::NinePatch::createWithSpriteFrame(m_editFrame->getSpriteFrame()));
  m_editBox->setAnchorPoint({0, 0});
  m_editBox->setFontSize(kEditFontSize);
  m_editBox->setFontColor(Engine::kBlack);
  m_editBox->setPlaceholderColor(Engine::kWhite);
  m_editBox->setMaxLength(kMaxEditLength);
  m_editBox->setDelegate(this);
  m_editBox->setVisible(false);
  m_editFrame->addChild(m_editBox);
}

void qvCommonPopup::SetPopupWithCallBack(Popup id, const Callback& onYes, const Arguments* arguments) {
  const qvDataPopup* row = DesignTable<qvDataPopupList>().Find(id);
  // Leaves before anything is stored, so a popup already on show keeps its id and callback.
  if (!row) return g_error("qvCommonPopup::SetPopup - the popup table has no row %d", static_cast<int>(id));
  m_popupId = id;
  // Stored even when empty, or a yes would call the callback of an earlier question.
  m_onYes = onYes;
  SetPopupType(row->Type);
  SetMessage(MessageOf(*row, arguments));
  setVisible(true);
}

void qvCommonPopup::SetPopupType(PopupType type) {
  const auto index = static_cast<size_t>(type);
  // The type comes from the table and serves as an index, so one past the list plays nothing.
  if (index < std::size(kTimelines)) PlayAnim(kTimelines[index]);
  if (m_editBox) m_editBox->setVisible(type == PopupType::EditYesNo || type == PopupType::EditOk);
}

void qvCommonPopup::SetMessage(const Util::String& text) {
  Util::String lines = text;
  // The table holds a backslash and an n as two characters; both become one line break.
  lines.SubstituteString("\\n", "\n");
  if (m_message) m_message->setString(lines);
}

void qvCommonPopup::onYes(Engine::Ref* button) {
  // Whoever hears the answer may open the next question, with a callback of its own.
  const Callback callback = m_onYes;
  // The box is hidden before the callback runs, so a popup opened by the callback stays visible.
  Answer(PopupAnswer::Yes);
  if (callback) callback(button);
}

void qvCommonPopup::Answer(PopupAnswer answer) {
  // Hiding comes before sending for the same reason: a listener may open the next popup at once.
  setVisible(false);
  ActionGame::NotifyPopupReturn reply;
  reply.popupId = m_popupId;
  reply.answer = answer;
  // Goes by the answer, not the type of popup, so a listener should use the popup's id to decide
  // whether the text matters.
  if (m_editBox && answer != PopupAnswer::No) reply.text = m_editBox->getText();
  qvUtilManager::SendSceneMessage(reply);
}

void qvCommonPopup::editBoxReturn(Engine::EditBox* editBox) {
  g_dbgout("editBox %p was returned !", static_cast<void*>(editBox));
}
