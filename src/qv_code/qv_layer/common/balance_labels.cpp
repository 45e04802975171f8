/*
 * Copies the bones and rubies of the player's record into two labels, which keep the old figures
 * until the next refresh.
 */
#include "qv_code/qv_layer/common/balance_labels.h"

#include "platform/engine/label.h"
#include "platform/layout/bindings.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

void BalanceLabels::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelBone", m_bones);
  bind.Member("labelRuby", m_rubies);
}

// The shift counts from where the labels stand now, so calling it twice with 10 moves them by 20.
void BalanceLabels::MoveLeft(float points) {
  for (Engine::Label* label : {m_bones, m_rubies}) label->setPositionX(label->getPositionX() - points);
}

void BalanceLabels::Refresh() {
  m_bones->setString(Util::String::FromInt(PlayerRecord().Bone));
  m_rubies->setString(Util::String::FromInt(PlayerRecord().Ruby));
}
