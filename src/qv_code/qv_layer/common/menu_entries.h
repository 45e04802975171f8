#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {
class Bindings;
class Label;
class Sprite;
}  // namespace Engine

/// Where the small buttons of the main menu and of the stage list lead.
enum class MenuEntry { Skills, Achievements, Inventory, SlotMachine, Stats };

/// The captions, "new" marks and locks of a row of such buttons. The layout numbers them from 0, in the order given.
class MenuEntries {
 public:
  MenuEntries(std::initializer_list<MenuEntry> entries);

  /// Binds "labelMenu%d", "sprLock%d" and the marks.
  void DeclareBindings(Engine::Bindings& bind, const char* newMarkPattern);
  void Refresh();

 private:
  struct Entry {
    MenuEntry kind;
    Engine::Label* caption = nullptr;
    Engine::Sprite* newMark = nullptr;
    Engine::Sprite* lock = nullptr;
  };

  std::vector<Entry> m_entries;
};

namespace Screen {

// The ways to the screens that open with the player's level. Below it, a popup names the level.
void OpenInventory();
void OpenSlotMachine();

}  // namespace Screen
