#pragma once

namespace Engine {

/// What a touch does to a button.
enum class ControlEvent {
  TouchDown = 1,
  DragInside = 2,
  DragOutside = 4,
  DragEnter = 8,
  DragExit = 16,
  TouchUpInside = 32,
  TouchUpOutside = 64,
  TouchCancel = 128,
  ValueChanged = 256,
};

}  // namespace Engine
