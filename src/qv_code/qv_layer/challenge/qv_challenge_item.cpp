/*
 * Fills one row of the challenge list: the number and prize picture are set in one call, the lock
 * in another, and neither call touches what the other set.
 */
#include "qv_code/qv_layer/challenge/qv_challenge_item.h"

#include "framework/util/string.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_layer/common/qv_common_icon.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvChallengeItem>("qvCCBLayerChallengeItemLoader");

}  // namespace

void qvChallengeItem::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelTitle", m_number);
  bind.Member("ccbRewardIcon", m_prizeIcon);
  bind.Member("sprLock", m_lock);
}

void qvChallengeItem::SetChallenge(int index, AssetType prize) {
  // Index 0 reads " 1" and index 9 reads "10".
  m_number->setString(Util::String::StaticFormat("%2d", index + 1));
  m_prizeIcon->setVisible(prize != AssetType::None);
  // The icon reports a kind it has no picture for, so None must not reach it.
  if (prize != AssetType::None) m_prizeIcon->SetIconType(prize);
}

void qvChallengeItem::SetLock(bool locked) { m_lock->setVisible(locked); }
