/*
 * Pages through a list of guide keys in a popup that pauses the game while it is visible. The
 * presets fill the list through Open, and the next and previous buttons move by one place through
 * SetGuideInfo, which does all the drawing.
 */
#include "qv_code/qv_layer/tutorial/qv_guide.h"

#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/guide_table.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_layer/tutorial/qv_guide_arrow.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvGuide>("qvCCBLayerGuideLoader");

// The pages of the presets, by key in the guide table. The options show both, one after the other.
const Util::Array<int> kFirstPages = {0, 1, 3, 2};
const Util::Array<int> kSecondPages = {4};

}  // namespace

void qvGuide::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("BtnNext", m_nextButton);
  bind.Member("BtnPrevious", m_previousButton);
  bind.Member("BtnClose", m_closeButton);
  bind.Member("LabelText", m_text);
  bind.Member("SprImg", m_picture);
  bind.Member("CCBArrow", m_arrow);
  bind.Selector("onClose", &qvGuide::onClose);
  bind.Selector("onNext", [this] { SetGuideInfo(m_index + 1); });
  bind.Selector("onPrevious", [this] { SetGuideInfo(m_index - 1); });
}

// Both paging buttons stay hidden until SetGuideInfo knows whether there is a page on either side.
void qvGuide::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  PausingPopup::onNodeLoaded(node, loader);
  m_previousButton->setVisible(false);
  m_nextButton->setVisible(false);
}

void qvGuide::ShowPresetGuideFirst() {
  // Set before Open, because turning to the first page already decides whether the close button
  // shows.
  m_closesOnlyAtEnd = true;
  Open(kFirstPages);
}

void qvGuide::ShowPresetGuideSecond() {
  m_closesOnlyAtEnd = true;
  Open(kSecondPages);
}

void qvGuide::ShowPresetGuideOption() {
  // Works on a copy, which becomes 0, 1, 3, 2, 4.
  Util::Array<int> pages = kFirstPages;
  for (const int page : kSecondPages) pages.Append(page);
  Open(std::move(pages));
}

void qvGuide::Open(Util::Array<int> pages) {
  m_pages = std::move(pages);
  ShowAndPlay();
  SetGuideInfo(0);
}

// The index is a place in the list, not a key: in the first preset, index 2 shows page 3 and index
// 3 is the last. An index out of range, or an empty list, changes nothing.
void qvGuide::SetGuideInfo(int index) {
  if (index < 0 || index >= m_pages.Size()) return;
  m_index = index;
  const bool isLast = index + 1 == m_pages.Size();
  m_previousButton->setVisible(index > 0);
  m_nextButton->setVisible(!isLast);
  if (m_closesOnlyAtEnd) m_closeButton->setVisible(isLast);

  const qvDataGuide* page = DesignTable<qvDataGuideList>().Find(m_pages[index]);
  if (!page) return;
  m_text->setString(GameText(page->GuideText));
  m_arrow->setPosition(page->GuideTargetPos.x, page->GuideTargetPos.y);
  // The sign of x picks the side, so a target at exactly 0 gets the flipped arrow.
  m_arrow->SetFlipX(page->GuideTargetPos.x >= 0);
  m_picture->setPicture(page->ImageName);
}
