#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Node;
}  // namespace Engine

namespace Drive {

class GameRun;

/// The words of a command after its name.
using Words = std::span<const std::string>;

std::optional<double> ToNumber(const std::string& word);
/// The topmost visible node of a name. In "a/b" it is looked for inside the first, and a number stands for a tag.
Engine::Node* FindVisibleNode(Engine::Node* root, std::string_view path);

/// What a script can read of the game and write into it, by name. docs/testing.md lists the names.
/// Whatever gives nothing or false here has failed the run, with the reason.
class Values {
 public:
  explicit Values(GameRun& run) : m_run(run) {}

  /// Whether a name is one of the fields, before the game runs: the record's and the settings' are known by the first
  /// step of the name, which leads into a field that they store.
  static bool IsField(std::string_view field);

  std::optional<std::string> Get(const std::string& field);
  bool Set(const std::string& field, const std::string& value);
  bool Remember(const std::string& name, const std::string& field);

  /// A word as it stands, "$name" for what was remembered, or a sum of such: `$bones - 300`.
  std::optional<std::string> Evaluate(Words words);
  /// Whether FIELD OP VALUE holds.
  std::optional<bool> Test(Words condition);

 private:
  std::optional<std::string> Read(const std::string& field) const;
  std::optional<std::string> Resolve(const std::string& word);
  std::nullopt_t Fail(const std::string& reason);

  GameRun& m_run;
  std::map<std::string, std::string> m_remembered;
};

}  // namespace Drive
