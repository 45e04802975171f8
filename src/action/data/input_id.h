#pragma once

/// What the player asks for, whether by button, swipe or key. The HUD's buttons carry these values as their tags.
enum class InputId : int {
  FreeTouch = -1,  ///< A finger on the play area, before the input manager has read a swipe out of it.
  Left = 1,
  Right = 2,
  Evade = 3,
  Attack = 4,
  SwipeDown = 6,
  Skill1 = 11,
  Skill2 = 12,
  Skill3 = 13,
  Digit1 = 21,  ///< The digit keys 2 to 9 follow in order.
};

/// The phase of an input. A cancelled touch counts as ended.
enum class ENUM_INPUT_TOUCH_TYPE : int {
  None = 0,
  Began = 1,
  Ended = 2,
  Moved = 3,
};
