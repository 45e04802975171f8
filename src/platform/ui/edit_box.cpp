/*
 * Edits a single line of UTF-8 text at its end and draws the caret behind it. The event
 * dispatcher's text focus is the only record of whether this box is being edited. Typed text and
 * backspace go through edit, which stores the result by setText and tells the delegate of a
 * change; setText called from outside tells it nothing. The update of each frame blinks the caret
 * and ends the editing once the box is hidden.
 */
#include "platform/ui/edit_box.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/director.h"
#include "platform/ui/reach.h"

namespace Engine {
namespace {

constexpr float kPadding = 14;
constexpr float kCaretWidth = 2;
constexpr float kCaretPeriod = 1;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: in "é", C3 A9, only A9
// continues.
bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

/// The first `limit` characters of a UTF-8 text, without line breaks and other control codes.
std::string oneLine(std::string_view text, int limit) {
  std::string line;
  int characters = 0;
  for (char byte : text) {
    // Without the cast, the bytes of characters beyond ASCII would be negative where char is
    // signed, and would be dropped as control codes.
    if (static_cast<unsigned char>(byte) < ' ') continue;
    // Characters are counted at their first byte, so the cut never splits one. With a limit of 2,
    // "aéb" stops at b, the third, and gives "aé".
    if (!continuesCharacter(byte) && ++characters > limit && limit > 0) break;
    line += byte;
  }
  return line;
}

EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

}  // namespace

EditBox::EditBox(Size size, NinePatch* background) {
  // The size comes first because addLine measures the labels by it.
  setContentSize(size);
  setAnchorPoint(kAnchorCenter);
  if (background) {
    background->setContentSize(size);
    background->setPosition(size.center());
    addChild(background);
  }
  m_placeholder = addLine();
  m_label = addLine();
  m_caret = LayerColor::create(kWhite);
  m_caret->setAnchorPoint({0, 0.5f});
  m_caret->setVisible(false);
  addChild(m_caret);
  setTouchEnabled(true, TouchMode::OneByOne);
  scheduleUpdate();
}

Label* EditBox::addLine() {
  Label* line = Label::create();
  // Padding on both sides: a box 300 wide has a line of 272 that, being centred, begins at 14,
  // where update starts to measure the caret's place.
  line->setDimensions(getContentSize().width - 2 * kPadding, getContentSize().height);
  line->setAlignment(TextHAlignment::Left, TextVAlignment::Center);
  line->setOverflow(TextOverflow::Shrink);
  line->setPosition(getContentSize().center());
  addChild(line);
  return line;
}

void EditBox::setText(std::string_view text) {
  m_text = oneLine(text, m_maxLength);
  m_label->setString(m_text);
  m_placeholder->setVisible(m_text.empty());
  m_caretClock = 0;
}

void EditBox::setFontSize(float size) {
  m_label->setFontSize(size);
  m_placeholder->setFontSize(size);
}

void EditBox::setFontColor(Color3 color) {
  m_label->setTextColor(color);
  m_caret->setColor(color);
}

bool EditBox::isEditing() const { return dispatcher().getTextFocus() == this; }

void EditBox::beginEditing() {
  if (isEditing() || !isVisibleWithAncestors()) return;
  dispatcher().setTextFocus(this);
  m_caretClock = 0;
  if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
  if (!isEditing()) return;
  // The focus is given up before the delegate hears of it, so a call to endEditing from there
  // returns at once.
  dispatcher().setTextFocus(nullptr);
  if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

bool EditBox::onTouchBegan(Touch* touch, Event*) {
  const bool inside = isWithinReach(*this, touch->getLocation());
  inside ? beginEditing() : endEditing();
  return inside;
}

void EditBox::update(float seconds) {
  if (!isVisibleWithAncestors()) endEditing();
  m_caretClock = std::fmod(m_caretClock + seconds, kCaretPeriod);
  // The caret shows in the first half of each period. Setting the text puts the clock back to 0,
  // which keeps it lit while the player types.
  m_caret->setVisible(isEditing() && m_caretClock < kCaretPeriod / 2);
  if (!m_caret->isVisible()) return;
  m_caret->setContentSize({kCaretWidth, m_label->getStyle().fontSize});
  const float textEnd = m_text.empty() ? 0 : m_label->getMetrics().textArea.maxX();
  m_caret->setPosition(kPadding + textEnd + kCaretWidth, getContentSize().center().y);
}

void EditBox::onTextTyped(std::string_view utf8) { edit(m_text + std::string(utf8)); }

void EditBox::onBackspace() {
  const auto lastCharacter = std::find_if_not(m_text.rbegin(), m_text.rend(), continuesCharacter);
  // base() lies one past the byte found, so one less is the first byte of the last character, and
  // the text is kept up to there: "aé" becomes "a". An empty text has no such byte and stays.
  if (lastCharacter != m_text.rend()) edit(std::string(m_text.begin(), lastCharacter.base() - 1));
}

void EditBox::onReturn() {
  endEditing();
  if (m_delegate) m_delegate->editBoxReturn(this);
}

void EditBox::edit(const std::string& text) {
  if (!isVisibleWithAncestors()) return;
  const std::string before = m_text;
  setText(text);
  // Typing at the maximum length is cut back to the same text and so reports no change.
  if (m_delegate && m_text != before) m_delegate->editBoxTextChanged(this, m_text);
}

}  // namespace Engine
