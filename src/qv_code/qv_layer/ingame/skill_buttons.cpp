/*
 * Shows the hero's skills as buttons and lets a dial on each run with its cooldown. The layout
 * fills the slots' pointers, Init notes where the buttons stand, and SetHero asks the hero for his
 * skills by message, fills the slots and closes the gaps. Init has to come before SetHero, which
 * places buttons by the noted positions. UpdateCooldowns then polls the hero's skill states.
 */
#include "qv_code/qv_layer/ingame/skill_buttons.h"

#include "action/runtime/states/cmp_state_skill.h"
#include "framework/game/game_object.h"
#include "platform/engine/progress_timer.h"
#include "platform/layout/bindings.h"
#include "platform/ui/control_button.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

namespace {

constexpr float kCooldownScale = 1.3f;

using IconLook = qvDataSkill::IconLook;

Engine::Sprite* CreateIcon(const CmpStateSkill& skill, IconLook look) {
  return Engine::Sprite::create(qvDataSkill::GetIconPath(skill.SkillIconName, look));
}

}  // namespace

void SkillButtons::DeclareBindings(Engine::Bindings& bind) {
  for (int i = 0; i < kSkillTreeCount; ++i) {
    bind.OptionalMember(Engine::Bindings::Numbered(kButtons, i), m_slots[i].button);
    bind.OptionalMember(Engine::Bindings::Numbered("nodeSkillProgress%02d", i), m_slots[i].cooldownHolder);
  }
}

void SkillButtons::Init() {
  for (Slot& slot : m_slots) {
    // This must be read before GatherAtTheEnd first moves a button.
    if (slot.button) slot.home = slot.button->getPosition();
  }
  SetAvailable(m_available);
}

void SkillButtons::SetHero(Game::GameObject& hero) {
  for (Slot& slot : m_slots) slot.hasSkill = false;
  ActionGame::GetStateSkill request;
  hero.SendMsg(request);
  for (const CmpStateSkill* skill : request.skills) {
    // The slot number is used as an index, so a skill outside the range is left out.
    if (skill->SkillSlot >= 0 && skill->SkillSlot < kSkillTreeCount) m_slots[skill->SkillSlot].Show(*skill);
  }
  GatherAtTheEnd();
  SetAvailable(m_available);
}

void SkillButtons::SetAvailable(bool available) {
  m_available = available;
  for (const Slot& slot : m_slots) {
    if (slot.button) slot.button->setVisible(available && slot.hasSkill);
    // The dials are always hidden here; the next UpdateCooldowns brings back those still running.
    if (slot.cooldownHolder) slot.cooldownHolder->setVisible(false);
  }
}

void SkillButtons::UpdateCooldowns(Game::GameObject& hero) const {
  for (int i = 0; i < kSkillTreeCount; ++i) {
    const Slot& slot = m_slots[i];
    // A dial is only created inside a holder, so testing cooldown also covers the use of
    // cooldownHolder below.
    if (!slot.hasSkill || !slot.cooldown || PlayerRecord().EqusipedSkillSlot[i] == kNoKey) continue;
    ActionGame::GetStateSkillSlotIndex request;
    request.slot = i;
    hero.SendMsg(request);
    const auto* skill = dynamic_cast<const CmpStateSkill*>(request.state);
    if (!skill) continue;

    slot.cooldownHolder->setVisible(m_available && !skill->IsReady());
    // This avoids a division by zero. With 2 elapsed of 8, the dial stands at a quarter of kFull.
    if (skill->CoolTime > 0)
      slot.cooldown->setPercentage(Engine::ProgressTimer::kFull * skill->GetCoolElapsed() / skill->CoolTime);
  }
}

// Works from the last slot backwards. With four slots and skills in 0 and 2, slot 2 moves to the
// home of 3 and slot 0 to the home of 2.
void SkillButtons::GatherAtTheEnd() {
  auto place = m_slots.rbegin();
  for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot) {
    if (!slot->hasSkill || !slot->button) continue;
    // The shift starts from the current position, so gathering again does not add up, and the
    // holder keeps its distance from the button.
    const Engine::Vec2 shift = (place++)->home - slot->button->getPosition();
    for (Engine::Node* node : {static_cast<Engine::Node*>(slot->button), slot->cooldownHolder}) {
      if (node) node->setPosition(node->getPosition() + shift);
    }
  }
}

void SkillButtons::Slot::Show(const CmpStateSkill& skill) {
  using Look = Engine::Button::Look;
  hasSkill = true;
  if (button) {
    button->setImage(Look::Normal, CreateIcon(skill, IconLook::Plain));
    button->setImage(Look::Pressed, CreateIcon(skill, IconLook::On));
    button->setImage(Look::Selected, CreateIcon(skill, IconLook::On));
  }
  if (!cooldownHolder) return;
  // SetHero can run again, and without this the dials would pile up in the holder.
  if (cooldown) cooldown->removeFromParent();
  cooldown = Engine::ProgressTimer::create(CreateIcon(skill, IconLook::Plain));
  cooldown->setScale(kCooldownScale);
  cooldownHolder->addChild(cooldown);
}
