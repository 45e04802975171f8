/*
 * Works out the caption, "new" mark and lock of each menu button from the player's record, and
 * guards the two screens that need a level. Refresh reads the state anew each time, so it has to
 * be called again after the record changes. The lock on a button is only a picture; the refusal
 * happens in the functions that open the screens.
 */
#include "qv_code/qv_layer/common/menu_entries.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

struct EntryState {
  TextId caption;
  bool hasNews = false;
  bool isOpen = true;
};

EntryState GetState(MenuEntry entry) {
  const qvInfoUser& player = PlayerRecord();
  switch (entry) {
    case MenuEntry::Skills: return {TextId::MenuSkills, player.SkillSlots->IsNew()};
    case MenuEntry::Achievements: return {TextId::MenuAchievements, player.Achievements->IsNew()};
    // The same level constant guards the way in, so lock and popup agree.
    case MenuEntry::Inventory: return {TextId::MenuInventory, player.Items->IsNew(), HasReachedLevel(kInventoryLevel)};
    case MenuEntry::SlotMachine: return {TextId::MenuSlots, false, HasReachedLevel(kSlotMachineLevel)};
    case MenuEntry::Stats: break;
  }
  // Stats ends up here, with the defaults: no news, and open.
  return {TextId::MenuExtra};
}

// On refusal the popup gets the level as its one argument.
bool PassGate(int level) {
  if (HasReachedLevel(level)) return true;
  qvUtilManager::ShowCommonPopup(Popup::LevelGate, Util::String::FromInt(level));
  return false;
}

}  // namespace

MenuEntries::MenuEntries(std::initializer_list<MenuEntry> entries) {
  for (const MenuEntry kind : entries) m_entries.push_back({kind});
}

void MenuEntries::DeclareBindings(Engine::Bindings& bind, const char* newMarkPattern) {
  // The bindings refer to the elements of the vector, which is filled in the constructor and must
  // not grow after this. The second button given gets "labelMenu1" and "sprLock1".
  for (int number = 0; number < std::ssize(m_entries); ++number) {
    Entry& entry = m_entries[number];
    bind.Member(Engine::Bindings::Numbered("labelMenu%d", number), entry.caption);
    bind.Member(Engine::Bindings::Numbered(newMarkPattern, number), entry.newMark);
    bind.Member(Engine::Bindings::Numbered("sprLock%d", number), entry.lock);
  }
}

void MenuEntries::Refresh() {
  for (const Entry& entry : m_entries) {
    const EntryState state = GetState(entry.kind);
    entry.caption->setString(GameText(state.caption));
    entry.newMark->setVisible(state.hasNews);
    entry.lock->setVisible(!state.isOpen);
  }
}

void Screen::OpenInventory() {
  if (PassGate(kInventoryLevel)) Visit(SceneName::kInven);
}

void Screen::OpenSlotMachine() {
  if (PassGate(kSlotMachineLevel)) ChangeTo(SceneName::kSlot);
}
