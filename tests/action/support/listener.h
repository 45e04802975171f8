#pragma once

#include <vector>

#include "framework/game/game_component.h"

namespace Testing {

/// A component, or a manager, that keeps a copy of every message of one kind that reaches it.
template <class Kind, class Base = Game::GameComponent>
class Listener : public Base {
 public:
  void SetupAcceptedMessages() override {
    Base::SetupAcceptedMessages();
    this->template Accept<Kind>();
  }
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override {
    if (const Kind* kind = message->As<Kind>()) heard.push_back(*kind);
    Base::HandleMessage(message);
  }

  std::vector<Kind> heard;
};

}  // namespace Testing
