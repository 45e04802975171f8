/*
 * Draws one stat as a row and sells its next step. SetInfo has to come first, because the other
 * methods read the stat without a check. What the row shows follows from the stat's current step,
 * so a redraw after a purchase is enough to bring it up to date. A purchase runs from the button
 * through a confirming popup to onPopupOk.
 */
#include "qv_code/qv_layer/stat/qv_stat_slot.h"

#include "framework/io/log.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_layer/common/training_report.h"

namespace {

constexpr float kOutline = 2;

const bool kRegistered = Engine::registerLoader<qvStatSlot>("StatSlotLayerLoader", Engine::Timelines::Withheld);

// Uses only the first line of the spell's description, or an empty text if there is none.
Util::String DescribeEffect(const StatStep& step) {
  const Util::Array<Util::String> lines = qvResourceManager::Instance()->GetSpellDesc(step.spell);
  return lines.IsEmpty() ? Util::String() : lines.Front();
}

}  // namespace

void qvStatSlot::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("btnBuy", m_buyButton);
  bind.Member("labelTitle", m_title);
  bind.Member("labelDesc", m_effect);
  bind.Member("numPrice", m_price);
  bind.Members("sprLevel%02d", m_stepMarks);
  bind.Member("sprIcon", m_icon);
  bind.Selector("onUpgrade", &qvStatSlot::onUpgrade);
}

void qvStatSlot::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  for (Engine::Label* label : {m_title, m_effect}) label->enableOutline(Engine::kBlack, kOutline);
}

void qvStatSlot::SetInfo(qvInfoStat* stat) {
  m_stat = stat;
  UpdateInfo();
}

void qvStatSlot::UpdateInfo() {
  const qvDataStat* row = GetStatRow(*m_stat);
  if (!row) return;
  m_title->setString(GameText(row->Name));
  m_icon->setPicture(row->Icon);
  // Steps count from 1 and the marks from 0. At step 3, the marks at 0, 1 and 2 are visible and
  // the rest are hidden.
  for (int step = 1; Engine::Sprite * mark : m_stepMarks) mark->setVisible(m_stat->CurStep >= step++);

  const std::optional<StatStep> owned = GetStatStep(*m_stat, m_stat->CurStep);
  m_effect->setVisible(owned.has_value());
  if (owned) m_effect->setString(DescribeEffect(*owned));

  // Without a further step there is nothing to buy, so both the button and the price go.
  const std::optional<StatStep> next = GetStatStep(*m_stat, m_stat->CurStep + 1);
  m_buyButton->setVisible(next.has_value());
  m_price->setVisible(next.has_value());
  if (next) m_price->setString(Util::String::FromInt(next->price));
}

void qvStatSlot::onUpgrade() {
  const std::optional<StatStep> next = GetStatStep(*m_stat, m_stat->CurStep + 1);
  if (!next) return;
  // The callback keeps a plain pointer to this row, which must therefore outlive the popup.
  qvUtilManager::ShowCommonPopupWithCallBack(Popup::ConfirmRaiseStat, DescribeEffect(*next),
                                             [this](Engine::Ref*) { onPopupOk(); });
}

void qvStatSlot::onPopupOk() {
  g_printf("%s index %d \n", __func__, m_stat->DataIndex);
  // If the raise is reported as failed, the row keeps its look and plays no animation.
  if (!ReportTraining(RaiseStat(*m_stat))) return;
  UpdateInfo();
  PlayDefaultAnim();
}
