#pragma once

/// What the code of single screens takes for granted about their layouts, beyond names and timelines.

namespace Engine {
class Node;
}

namespace Pack {

class ContentView;
class InspectedLayout;

namespace LayoutRules {

// A stage.
void Hud(const ContentView& content, const InspectedLayout& layout);
void Banners(const ContentView& content, const InspectedLayout& layout);
void Pause(const ContentView& content, const InspectedLayout& layout);
void Hint(const ContentView& content, const InspectedLayout& layout);
void ChallengeResult(const ContentView& content, const InspectedLayout& layout);

// The menus.
void MainMenu(const ContentView& content, const InspectedLayout& layout);
void Worlds(const ContentView& content, const InspectedLayout& layout);
void Stages(const ContentView& content, const InspectedLayout& layout);
void StageStart(const ContentView& content, const InspectedLayout& layout);
void Shop(const ContentView& content, const InspectedLayout& layout);
void Inventory(const ContentView& content, const InspectedLayout& layout);
void Stats(const ContentView& content, const InspectedLayout& layout);
void SlotMachine(const ContentView& content, const InspectedLayout& layout);
void Draw(const ContentView& content, const InspectedLayout& layout);
void Lobby(const ContentView& content, const InspectedLayout& layout);

// Popups and widgets.
void MessageBox(const ContentView& content, const InspectedLayout& layout);
void UserBar(const ContentView& content, const InspectedLayout& layout);
void SkillSlot(const ContentView& content, const InspectedLayout& layout);
void StoryPage(const ContentView& content, const InspectedLayout& layout);
/// For a layer that covers the screen, but whose class lets touches through.
void Shielded(const ContentView& content, const InspectedLayout& layout);

// Every layout.
void Bars(const InspectedLayout& layout);
/// The timelines that stand for the states of one thing set alike what any of them changes.
void States(const InspectedLayout& layout);
/// The HUD's pieces that follow the fighters, and that the code places in screen points wherever they stand.
bool IsPlacedByCode(const Engine::Node& node);

}  // namespace LayoutRules
}  // namespace Pack
