#include "fuzz/mutator.h"

#include <climits>
#include <random>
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

/// The numbers and flags in a text.
std::vector<std::string_view> FindValues(std::string_view text) {
  std::vector<std::string_view> values;
  for (size_t at = 0; at < text.size();) {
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

std::optional<std::string> ChangeText(std::string text, uint32_t seed) {
  std::mt19937 dice(seed);
  const uint32_t most = 2u << dice() % kMostDoublings;
  for (int changes = 1 + dice() % most; changes > 0; --changes) {
    const std::vector<std::string_view> values = FindValues(text);
    if (values.empty()) return std::nullopt;
    const std::string_view value = values[dice() % values.size()], another = values[dice() % values.size()];
    text.replace(value.data() - text.data(), value.size(), Changed(value, another, dice));
  }
  return text;
}

/// While it lives, the readers' complaints are dropped.
struct Silence : Drive::LogWatch {
  Silence() : LogWatch(false) { ExpectErrors(true); }
};

std::string ScratchFile() { return Host::writableDirectory() + "scratch"; }

}  // namespace

std::optional<std::string> ChangeValues(Input input, std::string_view bytes, uint32_t seed) {
  if (input != Input::Save) return ChangeText(std::string(bytes), seed);
  std::optional<std::string> text = SaveToText(bytes);
  if (text) text = ChangeText(*text, seed);
  return text ? TextToSave(*text) : std::nullopt;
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
