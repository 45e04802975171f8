#pragma once

/// Notices from outside the game: the device, the account and the advertisements. They go to the current scene.

#include <string_view>

#include "framework/messaging/message.h"
#include "framework/util/string.h"
#include "platform/engine/key_code.h"

namespace ActionGame {

enum class LoginStep : int {
  None = -1,
  Check = 1,
  SignIn = 2,
  LoadData = 3,
  Login = 4,
};

/// A step of the login has finished.
struct NotifyLogin : Messaging::MessageOf<NotifyLogin> {
  LoginStep step = LoginStep::None;
  bool success = false;
};

enum class SystemEvent : int {
  None = -1,
  EnteredBackground = 0,
};

/// Something has happened to the application as a whole.
struct NotifySystemEvent : Messaging::MessageOf<NotifySystemEvent> {
  SystemEvent event = SystemEvent::None;
};

/// A key that screens react to, such as Back.
struct NotifyKey : Messaging::MessageOf<NotifyKey> {
  bool pressed = false;  ///< False for a release.
  Engine::KeyCode keyCode{-1};
};

/// The player has watched a reward advertisement to its end.
struct NotifyADComplete : Messaging::MessageOf<NotifyADComplete> {};

/// The platform has answered a request.
struct NotifyPlatform : Messaging::MessageOf<NotifyPlatform> {
  static constexpr std::string_view kSignIn = "sign_in";
  static constexpr std::string_view kLoadData = "load_data";  ///< There is a cloud copy that could be loaded.

  Util::String action;
};

// A reserved kind, which nothing sends.
struct NotifyNetEvent : Messaging::MessageOf<NotifyNetEvent> {};

}  // namespace ActionGame
