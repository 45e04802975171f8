#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

class Diagnostics;

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The same, for a file whose absence is a mistake.
std::optional<std::string> ReadFile(const std::filesystem::path& file, Diagnostics& diagnostics);

/// Writes a file and the folders above it. Other processes see the old bytes or the new ones, never a part.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files in and below a folder whose names end in `suffix`, sorted. Hidden files are left out, and a folder that
/// does not exist holds none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view suffix = {});

}  // namespace Pack
