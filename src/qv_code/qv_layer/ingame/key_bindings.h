#pragma once

#include <optional>

#include "action/data/input_id.h"
#include "platform/engine/key_code.h"

/// The key of the HUD's pause button, which is no input of the hero's. Its keycap in the HUD's layout shows the same.
inline constexpr Engine::KeyCode kPauseKey = Engine::KeyCode::P;

/// The input that a key stands for. The keycaps in the HUD's layout show the same.
constexpr std::optional<InputId> InputOfKey(Engine::KeyCode key) {
  switch (key) {
    case Engine::KeyCode::Left: return InputId::Left;
    case Engine::KeyCode::Right: return InputId::Right;
    case Engine::KeyCode::Space: return InputId::Evade;
    case Engine::KeyCode::A: return InputId::Attack;
    case Engine::KeyCode::S: return InputId::Skill1;
    case Engine::KeyCode::D: return InputId::Skill2;
    case Engine::KeyCode::F: return InputId::Skill3;
    default: return std::nullopt;
  }
}
