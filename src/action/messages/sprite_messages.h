#pragma once

/// Messages about how an actor's sprite looks. They go to the actor itself.

#include <cstdint>

#include "framework/messaging/message.h"

namespace Engine {
class Node;
}

namespace ActionGame {

/// Changes the sprite's opacity.
struct SetAlpha : Messaging::MessageOf<SetAlpha> {
  float alpha = 0;  ///< 0 to 255.
};

/// Turns the sprite and the actor's body box.
struct SetRotate : Messaging::MessageOf<SetRotate> {
  float angle = 0;  ///< Degrees, clockwise.
};

/// Tints the sprite.
struct SetColor : Messaging::MessageOf<SetColor> {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

/// Moves the sprite under another node. Its running actions go on.
struct SetNode : Messaging::MessageOf<SetNode> {
  Engine::Node* node = nullptr;
};

/// Turns the actor to face left or right.
struct NotifyFlipX : Messaging::MessageOf<NotifyFlipX> {
  bool flipX = false;  ///< True is left.
};

enum class SpriteAction : int {
  None = -1,
  Blink = 0,
  FadeOut = 10,
};

/// Makes the sprite blink or fade out.
struct NotifySpriteAction : Messaging::MessageOf<NotifySpriteAction> {
  SpriteAction action = SpriteAction::None;
  float duration = 0;  ///< Seconds.
  int blinks = 0;
};

}  // namespace ActionGame
