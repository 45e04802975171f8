/*
 * Draws one skill slot from the player's record and the skill tables. The public UpdateSlotInfo
 * finds the record by key and passes it to the overload, which sets the mark and the icon and
 * leaves the timeline and caption to SetSlotState. A slot is in one of three states, tested in
 * this order: owned, locked by the player's level, or for sale. ShowEquipButton is a separate use
 * of the same widget, with a fixed picture in place of a skill.
 */
#include "qv_code/qv_layer/skill/qv_skill_slot.h"

#include <utility>

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/training.h"

using Engine::Sprite;
using Util::String;

namespace {

const IO::FixedFile kEquipPicture{IO::FixedFile::Picture, "icon_skill/skill_equip.png"};
const IO::FixedFile kEquipPressedPicture{IO::FixedFile::Picture, "icon_skill/skill_equip_on.png"};

// By the state of the slot.
constexpr const char* kLockedTimeline = "lock";
constexpr std::string_view kTimelines[] = {qvSkillSlot::kOwnedTimeline, qvSkillSlot::kJustBoughtTimeline,
                                           kLockedTimeline, qvSkillSlot::kForSaleTimeline};

const bool kRegistered = Engine::registerLoader<qvSkillSlot>("SkillSlotLayerLoader", {.played = kTimelines});

}  // namespace

void ShowSkillIcon(Engine::MenuItemImage& button, const qvDataSkill& skill) {
  button.setVisible(!skill.SkillIcon.IsEmpty());
  // Leaves before the pictures are created, since a skill without an icon has no files to load.
  if (!button.isVisible()) return;
  button.setNormalImage(Sprite::create(skill.GetIconPath()));
  button.setSelectedImage(Sprite::create(skill.GetSelectedIconPath()));
  button.setDisabledImage(Sprite::create(skill.GetIconPath()));
}

void qvSkillSlot::DeclareBindings(Engine::Bindings& bind) {
  bind.Member(kSkillButton, m_skillButton);
  bind.Member(kBuyButton, m_buyButton);
  bind.Member("sprSkillSelect", m_selectionMark);
  bind.Member("sprLock", m_lock);
  bind.Member("labelLevel", m_caption);
}

void qvSkillSlot::UpdateSlotInfo(int slotKey, bool selected) {
  const qvInfoSkillSlot* record = PlayerRecord().SkillSlots->Find(slotKey);
  // An unknown key leaves the widget as it was, m_slotKey included, so it goes on answering for
  // its former slot.
  if (!record) return;
  m_slotKey = slotKey;
  // The mark needs both: a skill can be equipped before it is bought, and then shows no mark.
  UpdateSlotInfo(record, selected && record->IsBuy);
}

void qvSkillSlot::UpdateSlotInfo(const qvInfoSkillSlot* record, bool selected) {
  m_selectionMark->setVisible(selected);
  const qvDataSkill* skill = GetSkill(*record);
  if (!skill) return;
  ShowSkillIcon(*m_skillButton, *skill);
  const qvDataSkillSlot* offer = GetSkillOffer(*record);
  SetSlotState(record, offer->OpenLevel, offer->SkillPrice);
}

void qvSkillSlot::SetSlotState(const qvInfoSkillSlot* record, int openLevel, int price) {
  if (record->IsBuy) {
    // Reading the flag also resets it, so the first refresh after a purchase plays the bought
    // timeline and the next one the owned timeline.
    PlayAnim(std::exchange(m_playsOpenEffect, false) ? kJustBoughtTimeline : kOwnedTimeline);
    m_caption->setString(String::StaticFormat("LV.%d", record->SkillLevel));
  } else if (PlayerRecord().UserLevel < openLevel) {
    PlayAnim(kLockedTimeline);
    // The same LV. form that shows an owned skill's level names the player level needed here. With
    // an openLevel of 6, a player at level 5 sees LV.6, and at level 6 the price instead.
    m_caption->setString(String::StaticFormat("LV.%d", openLevel));
  } else {
    PlayAnim(kForSaleTimeline);
    m_caption->setString(String::FromInt(price));
  }
}

void qvSkillSlot::ShowEquipButton() {
  m_caption->setVisible(false);
  m_selectionMark->setVisible(false);
  // Shown explicitly, because ShowSkillIcon may have hidden the button for a skill without an
  // icon.
  m_skillButton->setVisible(true);
  m_skillButton->setNormalImage(Sprite::create(kEquipPicture.Name()));
  m_skillButton->setSelectedImage(Sprite::create(kEquipPressedPicture.Name()));
  // The button takes over the widget's own tag, so that tag has to be set before this call.
  m_skillButton->setTag(getTag());
}
