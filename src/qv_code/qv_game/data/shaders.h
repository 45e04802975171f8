#pragma once

#include <string>
#include <string_view>

/// The shader programs that the game builds at start: the one vertex shader with each fragment shader.
namespace Shaders {

inline constexpr const char* kVertexFile = "shader/PositionTextureColor.vsh";

/// The program of each is registered as "shader_NAME", with the fragment shader "shader/NAME.fsh".
inline constexpr const char* kNames[] = {
    "normal", "enemy", "enemy_indestruct", "indestruct", "freeze", "sssprite", "death", "red", "green",
    "black",  "shadow"};

inline std::string FragmentFile(std::string_view name) { return "shader/" + std::string(name) + ".fsh"; }

}  // namespace Shaders
