#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/ref_count.h"

namespace Pack {

class Diagnostics;

/// Builds one of the game's objects from the XML property form, with the game's own reader. Whatever that reader
/// would forgive is a mistake here, reported against `file`. Gives null after any mistake.
SmartPtr<Core::RefCount> ParseObject(std::string_view xml, const Core::Rtti& expected,
                                     const std::filesystem::path& file, Diagnostics& diagnostics);

/// The packaged file for an object: its binary property form, scrambled.
std::string ToScrambledBin(const Core::RefCount& object);
/// Fills an object from its packaged file, and tells whether the file was whole.
bool FromScrambledBin(std::string_view bytes, Core::RefCount& object);

}  // namespace Pack
