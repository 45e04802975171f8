/*
 * Fills the skill screen's detail panel from a slot record and the design tables. Show looks up
 * the skill and its next level first and gives up before it touches a widget if the tables fall
 * short; then it writes the current level and hands the next one to ShowNextLevel, which passes
 * that level's spell on to ShowBonus. StyleLabels and Show use the widgets unchecked, so
 * DeclareBindings must have filled them before.
 */
#include "qv_code/qv_layer/skill/skill_details.h"

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/player/qv_info_skill_slot.h"
#include "qv_code/qv_game/rules/training.h"
#include "qv_code/qv_layer/skill/qv_skill_slot.h"

using Util::String;

namespace {

constexpr Engine::Size kDescriptionSize{240, 120};
constexpr float kNameOutline = 3;

struct RateIcon {
  SkillRate rate;
  const char* iconName;
};

/// Of the rates that a level raises, the first in this list is shown.
constexpr RateIcon kRateIcons[] = {
    {SkillRate::AttackPower, "attack"},
    {SkillRate::AttackRect, "defense"},
    {SkillRate::AttackSpeed, "attack_speed"},
    {SkillRate::CoolTimeReduce, "cool_time"},
};
// The list that ranks the rates also supplies the file names: "attack" becomes
// common_item/icon_card_attack.png, so a new row needs a picture of that pattern.
const IO::FixedFile kRatePictures{
    IO::FixedFile::Picture, "common_item/icon_card_%s.png", {IO::FilePart(kRateIcons, &RateIcon::iconName)}};

}  // namespace

void SkillDetails::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("btnSkillIcon", m_icon);
  bind.Member("labelSkillName", m_name);
  bind.Member("labelSkillDesc", m_description);
  bind.Member("labelSkillLevel", m_level);
  bind.Members("sprLevelBar%d", m_levelMarks);
  bind.Member("labelNextLevel", m_nextLevel);
  bind.Member("sprNextArrow", m_arrow);
  bind.Member("sprNextLevelIcon", m_bonusIcon);
  bind.Member("labelNextLevelStat", m_bonus);
  bind.Member("sprBoneIcon", m_priceIcon);
  bind.Member("labelNextLevelBone", m_price);
  bind.Member("btnSkillLevel", m_raiseButton);
}

void SkillDetails::StyleLabels() {
  m_description->setContentSize(kDescriptionSize);
  m_description->setHorizontalAlignment(Engine::TextHAlignment::Left);
  m_name->enableOutline(Engine::kBlack, kNameOutline);
}

bool SkillDetails::Show(const qvInfoSkillSlot& slot) {
  const qvDataSkill* skill = GetSkill(slot);
  const qvDataSkillLevel* next = GetNextSkillLevel(slot);
  // Having no next level is normal only from kMaxSkillLevel on; below it, the tables have a gap.
  // The test stands before the first setter, so that a refusal leaves no half-filled panel.
  if (!skill || (!next && slot.SkillLevel < kMaxSkillLevel)) return false;

  ShowSkillIcon(*m_icon, *skill);
  m_name->setString(GameText(skill->SkillName));
  m_description->setString(GameText(skill->SkillDesc));
  m_level->setString(String::FromInt(slot.SkillLevel));
  // Levels count from 1 here: at level 2 the first two marks show and the others are hidden.
  for (int level = 1; Engine::Sprite * mark : m_levelMarks) mark->setVisible(slot.SkillLevel >= level++);
  ShowNextLevel(next);
  return true;
}

void SkillDetails::ShowNextLevel(const qvDataSkillLevel* next) {
  const std::initializer_list<Engine::Node*> offer{m_arrow, m_bonusIcon, m_bonus, m_priceIcon, m_price, m_raiseButton};
  // Set in both cases, so the offer comes back when a skill at its highest level was shown before.
  for (Engine::Node* node : offer) node->setVisible(next != nullptr);
  if (!next) return m_nextLevel->setString("MAX");

  m_nextLevel->setString(String::StaticFormat("Lv.%d", next->Level));
  m_price->setString(String::FromInt(next->Price));
  ShowBonus(next->ApplySpell);
}

void SkillDetails::ShowBonus(int spellId) {
  const SmartPtr<DataSpell> spell = ResourceManager::Instance()->GetDataSpell(spellId);
  if (!spell) return;
  for (const auto& [rate, iconName] : kRateIcons) {
    // A rate equal to kPerMille reads "+100.00%". Rates of zero or less are passed over.
    const float percent = spell->SkillStatus->Get(rate) / kPerMille * 100;
    if (percent <= 0) continue;
    m_bonusIcon->setPicture(kRatePictures.Name(iconName));
    return m_bonus->setString(String::StaticFormat("+%0.2f%%", percent));
  }
}
