#include "fuzz/mutator.h"

#include <climits>
#include <cstring>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "action/runtime/managers/util_manager.h"
#include "drive/log_watch.h"
#include "framework/io/binary_reader.h"
#include "framework/io/memory_stream.h"
#include "framework/property/property_util.h"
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

int32_t ChangedNumber(int64_t number, int64_t another, std::mt19937& dice) {
  const int64_t choices[] = {kExtremes[dice() % std::size(kExtremes)], static_cast<int64_t>(dice() % kSmallNumbers),
                             number + 1, number - 1, another};
  return static_cast<int32_t>(choices[dice() % std::size(choices)]);
}

std::string Changed(std::string_view value, std::string_view another, std::mt19937& dice) {
  if (value == "true" || value == "false") return value == "true" ? "false" : "true";
  return std::to_string(ChangedNumber(Util::String(value).AsInt(), Util::String(another).AsInt(), dice));
}

/// How many values change at once.
int ChangeCount(std::mt19937& dice) {
  const uint32_t most = 2u << dice() % kMostDoublings;
  return 1 + static_cast<int>(dice() % most);
}

std::optional<std::string> ChangeText(std::string_view text, uint32_t seed) {
  // The text is searched once, since it is long and there may be dozens of changes.
  const std::vector<std::string_view> values = FindValues(text);
  if (values.empty()) return std::nullopt;
  std::mt19937 dice(seed);
  std::map<size_t, std::string> changes;  // By the index of the value, which is its order in the text.
  for (int count = ChangeCount(dice); count > 0; --count) {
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

/// Where the numbers and flags of a save lie, as its reader takes them one by one. A save in memory is plain: the
/// difference from the file is its scrambling.
class ValueLog : public IO::MemoryStream {
 public:
  struct Value {
    int at;
    int size;
  };

  int Read(void* buffer, int count) override {
    // A text's length takes two bytes, and its letters more than four.
    if (count == 1 || count == 4) values.push_back({GetPosition(), count});
    return MemoryStream::Read(buffer, count);
  }

  std::vector<Value> values;
};

/// The values of a save that reads whole, or nothing.
std::optional<std::vector<ValueLog::Value>> LogValues(const std::string& save, std::string& plain) {
  const SmartPtr<ValueLog> log = ValueLog::Create<ValueLog>();
  log->SetEncrtpyDecrypt(true);
  log->Write(save.data(), static_cast<int>(save.size()));
  IO::BinaryReader reader(log);
  const Silence silence;
  qvInfoUser record;
  if (save.empty() || !reader.Open() || !Propoerty::PropertyUtil::ReadObjectFromBin(&record, reader) || !log->Eof()) {
    return std::nullopt;
  }
  plain = log->GetBytes();
  return std::move(log->values);
}

/// The values of the saves that were read or made lately. Reading a save costs as much as trying one, and libFuzzer
/// comes back to the same inputs again and again.
class SaveValues {
 public:
  static constexpr size_t kMostSaves = 4096;
  struct Known {
    std::string plain;
    std::vector<ValueLog::Value> values;
  };

  const std::optional<Known>& Of(const std::string& save) {
    if (const auto known = m_saves.find(save); known != m_saves.end()) return known->second;
    Known read;
    std::optional<std::vector<ValueLog::Value>> values = LogValues(save, read.plain);
    if (values) read.values = std::move(*values);
    return Remember(save, values ? std::optional(std::move(read)) : std::nullopt);
  }
  const std::optional<Known>& Remember(const std::string& save, std::optional<Known> known) {
    if (m_saves.size() >= kMostSaves) m_saves.clear();
    return m_saves.insert_or_assign(save, std::move(known)).first->second;
  }

 private:
  std::unordered_map<std::string, std::optional<Known>> m_saves;
};

/// Changes values where they lie, so that the save keeps its length. A count that changes leaves the values after it
/// out of step with the log, which only makes later changes blinder.
std::optional<std::string> ChangeSave(std::string_view bytes, uint32_t seed) {
  static SaveValues saves;
  const std::string save(bytes);
  const std::optional<SaveValues::Known>& known = saves.Of(save);
  if (!known || known->values.empty()) return std::nullopt;
  SaveValues::Known changed = *known;
  std::string changedSave = save;
  std::mt19937 dice(seed);
  const auto numberAt = [&](const ValueLog::Value& value) {
    int32_t number = 0;
    std::memcpy(&number, &changed.plain[value.at], value.size);
    return number;
  };
  for (int count = ChangeCount(dice); count > 0; --count) {
    const ValueLog::Value& value = known->values[dice() % known->values.size()];
    const int32_t number = numberAt(value);
    const int32_t another = numberAt(known->values[dice() % known->values.size()]);
    const int32_t result = value.size == 1 ? !number : ChangedNumber(number, another, dice);
    std::memcpy(&changed.plain[value.at], &result, value.size);
    for (int i = value.at; i < value.at + value.size; ++i)
      changedSave[i] = changed.plain[i] ^ save[i] ^ known->plain[i];
  }
  // libFuzzer changes what was made again, several times in a row.
  saves.Remember(changedSave, std::move(changed));
  return changedSave;
}

}  // namespace

std::optional<std::string> ChangeValues(Input input, std::string_view bytes, uint32_t seed) {
  return input == Input::Save ? ChangeSave(bytes, seed) : ChangeText(bytes, seed);
}

std::optional<std::string> SaveToText(std::string_view save) {
  const Silence silence;
  qvInfoUser record;
  Util::String text;
  const bool isRead = UtilManager::ReadBinFromBytes(save, &record);
  return isRead && UtilManager::WriteJsonToString(text, &record) ? std::optional(text.Str()) : std::nullopt;
}

std::optional<std::string> TextToSave(std::string_view text) {
  const Silence silence;
  qvInfoUser record;
  if (!UtilManager::ReadJsonFromString(Util::String(text), &record)) return std::nullopt;
  return UtilManager::WriteBinToBytes(&record);
}

}  // namespace Fuzz
