/*
 * Fills an item card from a row of the item table, either as equipment with level and bonuses or
 * as a currency with an amount. An owned item is shown through its table key, so both ways in meet
 * in SetDataItemIndex, which picks the group of nodes to show. For equipment, the bonuses come
 * from the status of the item's spell: at most one main and one sub bonus, each with its own icon.
 */
#include "qv_code/qv_layer/common/qv_item_card.h"

#include <span>

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/equipment.h"
#include "qv_code/qv_layer/common/qv_common_icon.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvItemCard>("CCBLayerItemCardLoader", Engine::Timelines::Withheld);

// Lists its names through the same function that ShowEquipment uses to choose one, so the two
// cannot drift apart.
const IO::FixedFile kBackgrounds{
    IO::FixedFile::Picture, "%s.png", {qvDataItem::EquipmentBackgrounds(qvDataItem::GetCardBGFileName)}};

constexpr float kNameOutline = 2;

struct StatIcon {
  Stat stat;
  const char* name;
};

constexpr StatIcon kMainStats[] = {{Stat::MaxHealth, "hp"},
                                   {Stat::AttackPower, "attack"},
                                   {Stat::DefencePower, "defense"},
                                   {Stat::CriticalStrikeRating, "cri"}};
constexpr StatIcon kSubStats[] = {{Stat::MoveSpeed, "move_speed"},
                                  {Stat::AttackSpeed, "attack_speed"},
                                  {Stat::CoolTimeReduceRating, "cool_time"},
                                  {Stat::DoubleBone, "bone_double"}};

// Gathers the names from both tables, so a stat added to either is also listed among the pictures
// below. The pointers are to string literals and outlive the vector.
std::vector<const char*> StatIconNames() {
  std::vector<const char*> names;
  for (const std::span<const StatIcon> icons : {std::span(kMainStats), std::span(kSubStats)}) {
    for (const StatIcon& icon : icons) names.push_back(icon.name);
  }
  return names;
}

const IO::FixedFile kStatPictures{IO::FixedFile::Picture, "common_item/icon_card_%s.png", {StatIconNames()}};

struct Bonus {
  const char* iconName = nullptr;
  Stat stat{};
  float amount = 0;
};

// The order of the table decides: a later stat with a positive value replaces an earlier one. With
// 50 health and 3 critical strike rating among the main stats, the card shows "cri" and 3. If none
// is positive, the name stays null, which hides the row.
Bonus LastBonusAmong(std::span<const StatIcon> stats, const DataStatus& status) {
  Bonus bonus;
  for (const auto& [stat, name] : stats) {
    if (status.Get(stat) > 0) bonus = {name, stat, status.Get(stat)};
  }
  return bonus;
}

}  // namespace

void qvItemCard::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelName", m_name);
  bind.Member("sprBG", m_frame);
  bind.Member("nodeItem", m_equipmentGroup);
  bind.Member("sprIcon", m_picture);
  bind.Member("sprIconBG", m_pictureBackground);
  bind.Member("labelLevel", m_level);
  bind.Member("sprMainIcon", m_mainStat.icon);
  bind.Member("labelMainStat", m_mainStat.value);
  bind.Member("sprSubIcon", m_subStat.icon);
  bind.Member("labelSubStat", m_subStat.value);
  bind.Member("nodeAsset", m_currencyGroup);
  bind.Member("ccbIcon", m_currencyIcon);
  bind.Member("labelAssetCount", m_amount);
}

void qvItemCard::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  m_name->enableOutline(Engine::kBlack, kNameOutline);
}

void qvItemCard::SetDataItemIndex(int itemKey) {
  const qvDataItem* item = DesignTable<qvDataItemList>().Find(itemKey);
  // An unknown key leaves the card and its stored key as they were.
  if (!item) return;
  m_itemKey = itemKey;
  m_name->setString(GameText(item->ItemName));
  if (item->GetInvenItemType() != kNoEquipmentSlot) ShowEquipment(*item);
  // Compares by position in the enum, so the currencies must stay together between Bone and Potion
  // there. An item that passes neither test changes only the key and the name.
  if (item->ItemType >= ItemType::Bone && item->ItemType <= ItemType::Potion) ShowCurrency(*item);
}

// Null empties the slot: the card is hidden, while its key and labels keep their last values.
void qvItemCard::SetInfoItem(qvInfoItem* item) {
  m_ownedItem = item;
  if (item) SetDataItemIndex(item->DataIndex);
  setVisible(item != nullptr);
}

void qvItemCard::ShowEquipment(const qvDataItem& item) {
  m_equipmentGroup->setVisible(true);
  m_currencyGroup->setVisible(false);
  // Without an icon name, the picture, its background and the frame all stay as they are; level
  // and bonuses are still updated.
  if (!item.Icon.IsEmpty()) {
    m_picture->setPicture(item.Icon);
    m_pictureBackground->setPicture(
        kBackgrounds.Name(qvDataItem::GetCardBGFileName(item.Rairity, item.ItemType).AsCharPtr()));
    m_frame->setPicture(qvDataItem::GetCardFrameFileName(item.Rairity));
  }
  // Pads to two places, so level 5 reads "Lv. 5" and level 12 reads "Lv.12".
  m_level->setString(Util::String::StaticFormat("Lv.%2d", item.RequiredLevel));
  UpdateStat(&item);
}

void qvItemCard::ShowCurrency(const qvDataItem& item) {
  m_equipmentGroup->setVisible(false);
  m_currencyGroup->setVisible(true);
  m_currencyIcon->SetIconType(item.GetCurrency());
  m_amount->setString(Util::String::FromInt(item.ItemCount));
}

void qvItemCard::UpdateStat(const qvDataItem* item) {
  const DataStatus status = qvResourceManager::Instance()->GetSpellStatus(item->SpellIndex);
  const Bonus main = LastBonusAmong(kMainStats, status);
  const Bonus sub = LastBonusAmong(kSubStats, status);
  // The cast cuts off the fraction: 12.9 is shown as "+12".
  m_mainStat.Show(main.iconName, Util::String::StaticFormat("+%d", static_cast<int>(main.amount)));
  // Sub bonuses are shown as a percentage with one decimal, so a result of 7.25 or 7.5 takes the
  // same form as "+7.5%". With no bonus the text is still made, from a default stat and 0, but
  // Show discards it.
  m_subStat.Show(sub.iconName, Util::String::StaticFormat("+%.1f%%", GetBonusPercent(sub.stat, sub.amount)));
}

void qvItemCard::StatRow::Show(const char* iconName, std::string_view text) const {
  icon->setVisible(iconName != nullptr);
  value->setVisible(iconName != nullptr);
  // Must come before the picture is looked up, since there is no name to build its path from.
  if (!iconName) return;
  icon->setPicture(kStatPictures.Name(iconName));
  value->setString(text);
}
