#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "pack/diagnostics.h"

namespace Pack {

struct Plan;

/// pictures/PATH.svg becomes PATH.png, and pictures/FOLDER/NAME.sheet.svg one PNG in FOLDER for each picture on it.
void PlanPictures(Plan& plan);

/// Each picture that the sources in `folder` make, by its packaged path, with the place that makes it: a sheet's <svg>
/// or <variant>, or a file's root. A sheet that cannot be read makes none; its own job reports why.
std::vector<std::pair<std::string, Place>> PicturesOfSources(const std::filesystem::path& folder,
                                                             const std::vector<std::filesystem::path>& sources);
/// The same, of every source in the content's pictures folder.
std::vector<std::pair<std::string, Place>> PicturesOfContent(const std::filesystem::path& content);

}  // namespace Pack
