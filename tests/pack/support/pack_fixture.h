/*
 * Gives the pack tests a private place to build in: a test writes sources, builds, then reads the
 * mistakes and the packaged files.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pack/builder.h"
#include "pack/files.h"
#include "support/temp_dir.h"

namespace Testing {

/// A content folder, a packaged folder and a cache, all temporary.
class PackFixture : public ::testing::Test {
 protected:
  void Source(const std::string& name, std::string_view text) { m_dir.write("content/" + name, text); }
  void RemoveSource(const std::string& name) { std::filesystem::remove(m_dir.path("content/" + name)); }

  Pack::BuildReport Build(std::span<const Pack::Recipe> recipes = Pack::AllRecipes(), const char* out = "out") {
    // Only the mistakes are reset. The folders and the cache stay, so a second build in one test
    // sees what the first left.
    m_diagnostics = {};
    return Pack::Build({m_dir.path("content"), m_dir.path(out), m_dir.path("cache")}, recipes, m_diagnostics);
  }

  /// The mistakes of the last build, with paths from the content folder.
  std::string Errors() const {
    const std::string folder = m_dir.path("content/");
    std::string text = m_diagnostics.Text();
    // Paths are cut wherever they occur, as a message may name a second file.
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder)) text.erase(at, folder.size());
    return text;
  }

  std::string Packaged(const std::string& name) const { return m_dir.read("out/" + name); }
  std::vector<std::string> PackagedNames() const {
    std::vector<std::string> names;
    // Names are relative to the folder "out", even after a build into another one.
    for (const auto& file : Pack::ListFiles(m_dir.path("out")))
      names.push_back(file.lexically_relative(m_dir.path("out")));
    return names;
  }

  TempDir m_dir;
  Pack::Diagnostics m_diagnostics;
};

}  // namespace Testing
