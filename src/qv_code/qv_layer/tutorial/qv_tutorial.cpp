/*
 * Shows one tutorial hint at a time and turns a touch or key press into an answer to it. Both
 * kinds of input end in Answer, which may hide the hint, pass the taught move to the game and go
 * on to the next hint in the table. The current step is the only progress kept here, and the row
 * is looked up from it each time.
 */
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/tutorial_table.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_input_manager.h"
#include "qv_code/qv_layer/ingame/key_bindings.h"
#include "qv_code/qv_layer/tutorial/qv_guide_arrow.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvTutorial>("qvCCBLayerTutorialLoader");

constexpr float kArrowFlipsFromX = 320;

}  // namespace

// Several steps share an input: a throw is taught with the attack and a counter with the evasion.
// A step without an input has no taught key, and nothing is sent for it.
std::optional<InputId> qvTutorial::InputTaughtBy(TutorialStep step) {
  switch (step) {
    case TutorialStep::Move: return InputId::Right;
    case TutorialStep::Attack:
    case TutorialStep::Throw: return InputId::Attack;
    case TutorialStep::Evade:
    case TutorialStep::Counter: return InputId::Evade;
    case TutorialStep::Skill: return InputId::Skill1;
    default: return std::nullopt;
  }
}

// The rectangle is stored as left, top, right, bottom, with y growing upwards, and its edges count
// as inside. For 10, 50, 30, 20 the point (10, 50) is on the control and (10, 51) is not.
bool qvTutorial::IsOnControl(const qvDataTutorial& hint, Engine::Vec2 point) {
  const auto [left, top, right, bottom] = hint.InputRect;
  return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

void qvTutorial::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("LabelText", m_text);
  bind.Member("sprNext", m_nextMark);
  bind.Member("CCBArrow", m_arrow);
}

void qvTutorial::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  PausingPopup::onNodeLoaded(node, loader);
  setKeyboardEnabled(true);
}

void qvTutorial::SetTutorial(TutorialStep step) {
  m_step = step;
  const qvDataTutorial* row = FindRow();
  if (!row) return;

  m_text->setString(GameText(row->Text));
  // A zero position in the table stands for no arrow, and the next mark is then shown in its
  // place.
  const bool hasArrow = row->ArrowPos != Math::float2();
  m_arrow->setVisible(hasArrow);
  m_nextMark->setVisible(!hasArrow);
  if (hasArrow) {
    // A target at x 320 gets the flipped arrow, one at 319 the plain one.
    m_arrow->SetFlipX(row->ArrowPos.x >= kArrowFlipsFromX);
    m_arrow->setPosition(row->ArrowPos.x, row->ArrowPos.y);
  }
  PlayDefaultAnim();
}

bool qvTutorial::onTouchBegan(Engine::Touch* touch, Engine::Event*) {
  // PointsAtControl comes first because it is true only if the row exists, which makes it valid to
  // dereference FindRow.
  if (isVisible()) Answer(PointsAtControl() && IsOnControl(*FindRow(), touch->getLocation()));
  // A touch that has closed the hint goes on to the HUD, and so holds the button that it is on.
  return isVisible();
}

void qvTutorial::onKeyPressed(Engine::KeyCode key, Engine::Event*) {
  if (!isVisible()) return;
  const std::optional<InputId> input = InputOfKey(key);
  // The test that input has a value matters: an unbound key and a step without a move would
  // otherwise compare equal, both being empty.
  const bool isTaughtKey = PointsAtControl() && input && input == InputTaughtBy(m_step);
  if (isTaughtKey || key == Engine::KeyCode::Space || key == Engine::KeyCode::Enter) Answer(isTaughtKey);
}

const qvDataTutorial* qvTutorial::FindRow() const { return DesignTable<qvDataTutorialList>().Find(m_step); }

bool qvTutorial::PointsAtControl() const {
  const qvDataTutorial* row = FindRow();
  return row && row->InputRect != Math::float4();
}

// The order matters when the control was used. Hiding the hint lifts the pause, then the move of
// the current step is sent, and only then may the next hint replace that step and pause the game
// again.
void qvTutorial::Answer(bool withTheControl) {
  if (withTheControl || !PointsAtControl()) setVisible(false);
  // Straight to the hero: the input manager drops moves until the pause is over, in the next frame.
  if (const std::optional<InputId> input = InputTaughtBy(m_step); input && withTheControl)
    Inputs().SendMsgInput(*input, ENUM_INPUT_TOUCH_TYPE::Began, {});

  const qvDataTutorial* row = FindRow();
  if (!row || row->NextTutorial == TutorialStep::None) return;
  setVisible(true);
  SetTutorial(row->NextTutorial);
}
