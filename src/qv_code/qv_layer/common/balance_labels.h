#pragma once

namespace Engine {
class Bindings;
class Label;
}  // namespace Engine

/// The player's bones and rubies on a screen that has no user bar: its members "labelBone" and "labelRuby".
class BalanceLabels {
 public:
  void DeclareBindings(Engine::Bindings& bind);
  void MoveLeft(float points);
  void Refresh();

 private:
  Engine::Label* m_bones = nullptr;
  Engine::Label* m_rubies = nullptr;
};
