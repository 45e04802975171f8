#pragma once

#include "framework/io/fixed_file.h"

/// The shader programs that the game builds at start: the one vertex shader with each fragment shader.
namespace Shaders {

inline const IO::FixedFile kVertexFile{IO::FixedFile::File, "shader/PositionTextureColor.vsh"};

/// The program of each is registered as "shader_NAME", with the fragment shader "shader/NAME.fsh".
inline constexpr const char* kNames[] = {
    "normal", "enemy", "enemy_indestruct", "indestruct", "freeze", "sssprite", "death", "red", "green",
    "black",  "shadow"};
inline const IO::FixedFile kFragmentFiles{IO::FixedFile::File, "shader/%s.fsh", {kNames}};

}  // namespace Shaders
