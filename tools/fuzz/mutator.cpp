#include "fuzz/mutator.h"

#include <climits>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "action/runtime/managers/util_manager.h"
#include "drive/log_watch.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/player/qv_info_user.h"

namespace Fuzz {
namespace {

constexpr int kExtremes[] = {0, -1, -2, INT_MAX, INT_MAX - 1, INT_MIN, kMaxBalance, 0x10000};
/// Most indexes and counts end below this.
constexpr int kSmallNumbers = 32;
/// Up to 2, 4, 8 ... values change at once: each try is dear, and an innocent change does not hide a guilty one.
constexpr int kMostDoublings = 6;

/// The numbers and flags in a text, in order.
std::vector<std::string_view> FindValues(std::string_view text) {
  std::vector<std::string_view> values;
  for (size_t at = text.find_first_of("-0123456789tf"); at < text.size();
       at = text.find_first_of("-0123456789tf", at)) {
    const std::string_view rest = text.substr(at);
    size_t length = std::min(rest.find_first_not_of("-0123456789"), rest.size());
    for (const std::string_view flag : {"true", "false"}) length = rest.starts_with(flag) ? flag.size() : length;
    if (length > 0) values.push_back(rest.substr(0, length));
    at += std::max<size_t>(length, 1);
  }
  return values;
}

std::string Changed(std::string_view value, std::string_view another, std::mt19937& dice) {
  if (value == "true" || value == "false") return value == "true" ? "false" : "true";
  const int64_t number = Util::String(value).AsInt();
  const int64_t choices[] = {kExtremes[dice() % std::size(kExtremes)], static_cast<int64_t>(dice() % kSmallNumbers),
                             number + 1, number - 1, Util::String(another).AsInt()};
  return std::to_string(static_cast<int>(choices[dice() % std::size(choices)]));
}

std::optional<std::string> ChangeText(std::string_view text, uint32_t seed) {
  // The text is searched once, since it is long and there may be dozens of changes.
  const std::vector<std::string_view> values = FindValues(text);
  if (values.empty()) return std::nullopt;
  std::mt19937 dice(seed);
  const uint32_t most = 2u << dice() % kMostDoublings;
  std::map<size_t, std::string> changes;  // By the index of the value, which is its order in the text.
  for (int count = 1 + dice() % most; count > 0; --count) {
    const size_t chosen = dice() % values.size();
    changes[chosen] = Changed(values[chosen], values[dice() % values.size()], dice);
  }

  std::string changed;
  size_t copied = 0;
  for (const auto& [index, value] : changes) {
    const size_t at = values[index].data() - text.data();
    changed.append(text.substr(copied, at - copied)).append(value);
    copied = at + values[index].size();
  }
  return changed.append(text.substr(copied));
}

/// While it lives, the readers' complaints are dropped.
struct Silence : Drive::LogWatch {
  Silence() : LogWatch(false) { ExpectErrors(true); }
};

std::string ScratchFile() { return Host::writableDirectory() + "scratch"; }

/// The texts of the saves that were read or made lately. Reading a save costs as much as trying one, and libFuzzer
/// comes back to the same inputs again and again.
class SaveTexts {
 public:
  static constexpr size_t kMostTexts = 4096;

  const std::optional<std::string>& Of(std::string_view save) {
    const auto known = m_texts.find(std::string(save));
    return known != m_texts.end() ? known->second : Remember(std::string(save), SaveToText(save));
  }
  const std::optional<std::string>& Remember(std::string save, std::optional<std::string> text) {
    if (m_texts.size() >= kMostTexts) m_texts.clear();
    return m_texts.insert_or_assign(std::move(save), std::move(text)).first->second;
  }

 private:
  std::unordered_map<std::string, std::optional<std::string>> m_texts;
};

}  // namespace

std::optional<std::string> ChangeValues(Input input, std::string_view bytes, uint32_t seed) {
  if (input != Input::Save) return ChangeText(bytes, seed);
  static SaveTexts texts;
  const std::optional<std::string>& text = texts.Of(bytes);
  std::optional<std::string> changed = text ? ChangeText(*text, seed) : std::nullopt;
  std::optional<std::string> save = changed ? TextToSave(*changed) : std::nullopt;
  // libFuzzer changes what was made again, several times in a row. The text that made it will do as its text, though
  // what the save reads back as may differ a little.
  if (save) texts.Remember(*save, std::move(changed));
  return save;
}

std::optional<std::string> SaveToText(std::string_view save) {
  const Silence silence;
  qvInfoUser record;
  Util::String text;
  const bool isRead = Host::writeFile(ScratchFile(), save) && UtilManager::ReadBinFromFile(ScratchFile(), &record);
  return isRead && UtilManager::WriteJsonToString(text, &record) ? std::optional(text.Str()) : std::nullopt;
}

std::optional<std::string> TextToSave(std::string_view text) {
  const Silence silence;
  qvInfoUser record;
  const bool isWritten = UtilManager::ReadJsonFromString(Util::String(text), &record) &&
                         UtilManager::WriteBinToFile(ScratchFile(), &record);
  return isWritten ? std::optional(Host::readFile(ScratchFile())) : std::nullopt;
}

}  // namespace Fuzz
