#pragma once

#include <optional>

#include "action/data/input_id.h"
#include "qv_code/qv_game/data/tutorial_step.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/tutorial/pausing_popup.h"

inline const LayoutFile kTutorialLayout{"ccb_data/common_tutorial.ccbi"};

class qvDataTutorial;
class qvGuideArrow;
namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// The tutorial's hint. One that points at a control stays until that control is touched or its key is pressed, and
/// then makes the move for the player. Any other gives way to a touch anywhere, to Space or to Enter.
class qvTutorial : public PausingPopup {
 public:
  /// The move that the hint of a step makes for the player, if any.
  static std::optional<InputId> InputTaughtBy(TutorialStep step);
  static bool IsOnControl(const qvDataTutorial& hint, Engine::Vec2 point);

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  bool onTouchBegan(Engine::Touch* touch, Engine::Event* event) override;
  void onKeyPressed(Engine::KeyCode key, Engine::Event* event) override;

  /// The caller shows the overlay. A step without a row keeps the last text.
  void SetTutorial(TutorialStep step);
  TutorialStep GetStep() const { return m_step; }

 private:
  const qvDataTutorial* FindRow() const;
  bool PointsAtControl() const;
  void Answer(bool withTheControl);

  Engine::Label* m_text = nullptr;
  Engine::Sprite* m_nextMark = nullptr;
  qvGuideArrow* m_arrow = nullptr;
  TutorialStep m_step = TutorialStep::None;
};
