/*
 * Turns the text of a script into a tree of statements and plays it on a GameRun. Read checks the
 * whole script before it keeps any of it, and puts the statements of a loop into that loop's body.
 * Play hands the tree to a Player, which goes through it in order and calls itself for the body of
 * a loop. It stops at the first failure, whose reason comes from the run.
 */
#include "drive/script.h"

#include <algorithm>

namespace Drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Words are set apart by blanks, or stand in double quotes. Nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  // Each round takes one word and moves to the start of the next. In tap "on Play" 3 the second
  // word begins with the quote at 4, runs from 5 up to the quote at 12, and the search goes on at
  // 13. A # opens a comment only where a word would begin, so a#b is one word.
  for (size_t at = line.find_first_not_of(kBlanks); at != line.npos && line[at] != '#';) {
    const bool isQuoted = line[at] == '"';
    const size_t start = at + isQuoted;
    const size_t end = line.find_first_of(isQuoted ? "\"" : kBlanks, start);
    if (isQuoted && end == line.npos) return std::nullopt;
    words.emplace_back(line.substr(start, end - start));
    at = end == line.npos ? end : line.find_first_not_of(kBlanks, end + 1);
  }
  return words;
}

}  // namespace

std::optional<ScriptError> Script::Read(std::string_view text) {
  std::vector<Statement> open(1);  // The script itself, and the loops that have not met their end yet.
  for (int line = 1; !text.empty(); ++line) {
    const std::string_view source = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(source.size() + 1, text.size()));
    const auto words = SplitWords(source);
    if (!words) return ScriptError{line, "a quote is not closed"};
    if (words->empty()) continue;

    const std::string& name = words->front();
    Statement statement{line,
                        std::string(source.substr(source.find_first_not_of(kBlanks))),
                        {words->begin() + 1, words->end()},
                        FindCommand(name),
                        {}};
    if (!statement.command) return ScriptError{line, "there is no command " + name};
    if (const auto misuse = statement.command->MisuseOf(statement.arguments))
      return ScriptError{line, statement.text + ": " + *misuse};
    if (statement.command->block == Command::Block::Opens) {
      open.push_back(std::move(statement));
      continue;
    }
    if (statement.command->block == Command::Block::Closes) {
      if (open.size() == 1) return ScriptError{line, "this end closes no repeat"};
      // The end itself is not kept: the loop that it closes takes its place, and then joins the
      // body of what surrounds it.
      statement = std::move(open.back());
      open.pop_back();
    }
    open.back().body.push_back(std::move(statement));
  }
  if (open.size() > 1) return ScriptError{open.back().line, "this repeat has no end"};
  m_statements = std::move(open.back().body);
  return std::nullopt;
}

class Script::Player {
 public:
  explicit Player(GameRun& run) : m_run(run), m_values(run) {}

  /// The statement that failed, or null.
  const Statement* PlayAll(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements) {
      const bool isLoop = statement.command->block == Command::Block::Opens;
      if (const Statement* failed = isLoop ? Loop(statement) : Perform(statement)) return failed;
    }
    return nullptr;
  }

 private:
  const Statement* Perform(const Statement& statement) {
    if (m_run.HasEnded() && !statement.command->worksAfterTheEnd) {
      m_run.Fail("the game has ended");
    } else {
      statement.command->perform({m_run, m_values, statement.arguments});
    }
    // What the command returns is not looked at: its failure is in the run, and Check also finds
    // errors that the game logged meanwhile.
    return m_run.Check() ? nullptr : &statement;
  }

  const Statement* Loop(const Statement& loop) {
    const Words head = loop.arguments;
    const bool hasCondition = head.size() > 1;
    // The condition starts at the third word and is tested before each round, so there may be no
    // round at all. A test without a result counts as false.
    const auto goesOn = [&] { return !hasCondition || m_values.Test(head.subspan(2)).value_or(false); };
    for (int round = 0; round < *ToNumber(head[0]) && goesOn(); ++round) {
      if (const Statement* failed = PlayAll(loop.body)) return failed;
    }
    // With a condition the count is a limit: if it is 3 and the condition holds after the third
    // round, the loop has failed.
    if (hasCondition && goesOn()) m_run.Fail("the condition still holds after the last round");
    return m_run.Check() ? nullptr : &loop;
  }

  GameRun& m_run;
  Values m_values;
};

std::optional<ScriptError> Script::Play(GameRun& run) const {
  if (!run.Check()) return ScriptError{0, "at the start: " + *run.GetFailure()};
  if (const Statement* failed = Player(run).PlayAll(m_statements)) {
    return ScriptError{failed->line, failed->text + ": " + *run.GetFailure()};
  }
  // Closing is part of the play, since the game may log errors then too.
  run.Close();
  if (!run.Check()) return ScriptError{0, "on closing: " + *run.GetFailure()};
  return std::nullopt;
}

}  // namespace Drive
