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

/// Where a value lies in a text.
struct Span {
  size_t at;
  size_t size;
};

/// The numbers and flags in a text, in order.
std::vector<Span> FindValues(std::string_view text) {
  std::vector<Span> values;
  for (size_t at = text.find_first_of("-0123456789tf"); at < text.size();
       at = text.find_first_of("-0123456789tf", at)) {
    const std::string_view rest = text.substr(at);
    size_t length = std::min(rest.find_first_not_of("-0123456789"), rest.size());
    for (const std::string_view flag : {"true", "false"}) length = rest.starts_with(flag) ? flag.size() : length;
    if (length > 0) values.push_back({at, length});
    at += std::max<size_t>(length, 1);
  }
  return values;
}

/// What was found in the inputs of late, each under its bytes. libFuzzer comes back to the same inputs again and
/// again, and changes what was made again, several times in a row.
template <class Found>
class Recent {
 public:
  static constexpr size_t kMostInputs = 4096;

  /// Finds it with `find(bytes)` the first time.
  template <class Find>
  const Found& Of(std::string_view bytes, Find find) {
    const std::string key(bytes);
    if (const auto known = m_found.find(key); known != m_found.end()) return known->second;
    return Remember(key, find(key));
  }
  const Found& Remember(const std::string& bytes, Found found) {
    if (m_found.size() >= kMostInputs) m_found.clear();
    return m_found.insert_or_assign(bytes, std::move(found)).first->second;
  }

 private:
  std::unordered_map<std::string, Found> m_found;
};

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
  static Recent<std::vector<Span>> texts;
  // A copy, since remembering may forget it.
  std::vector<Span> values = texts.Of(text, [](const std::string& key) { return FindValues(key); });
  if (values.empty()) return std::nullopt;
  std::mt19937 dice(seed);
  std::map<size_t, std::string> changes;  // By the index of the value, which is its order in the text.
  for (int count = ChangeCount(dice); count > 0; --count) {
    const size_t chosen = dice() % values.size(), other = dice() % values.size();
    changes[chosen] = Changed(text.substr(values[chosen].at, values[chosen].size),
                              text.substr(values[other].at, values[other].size), dice);
  }

  std::string changed;
  size_t copied = 0;
  ptrdiff_t shift = 0;  // The values after a change move with it.
  auto change = changes.begin();
  for (size_t index = 0; index < values.size() && change != changes.end(); ++index) {
    Span& span = values[index];
    const size_t at = span.at;
    span.at += shift;
    if (change->first != index) continue;
    changed.append(text.substr(copied, at - copied)).append(change->second);
    copied = at + span.size;
    shift += static_cast<ptrdiff_t>(change->second.size()) - static_cast<ptrdiff_t>(span.size);
    span.size = change->second.size();
    ++change;
  }
  for (size_t index = changes.rbegin()->first + 1; index < values.size(); ++index) values[index].at += shift;
  changed.append(text.substr(copied));
  texts.Remember(changed, std::move(values));
  return changed;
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

/// A save that reads whole in memory, and where its values lie.
struct KnownSave {
  std::string plain;
  std::vector<ValueLog::Value> values;
};

std::optional<KnownSave> ReadSave(const std::string& save) {
  KnownSave known;
  std::optional<std::vector<ValueLog::Value>> values = LogValues(save, known.plain);
  if (!values) return std::nullopt;
  known.values = std::move(*values);
  return known;
}

/// Changes values where they lie, so that the save keeps its length. A count that changes leaves the values after it
/// out of step with the log, which only makes later changes blinder.
std::optional<std::string> ChangeSave(std::string_view bytes, uint32_t seed) {
  static Recent<std::optional<KnownSave>> saves;
  const std::optional<KnownSave> known = saves.Of(bytes, ReadSave);
  if (!known || known->values.empty()) return std::nullopt;
  KnownSave changed = *known;
  std::string changedSave(bytes);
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
    // What the scrambling adds to each byte is the difference between the file and the plain save.
    for (int i = value.at; i < value.at + value.size; ++i) {
      changedSave[i] = static_cast<char>(changed.plain[i] ^ bytes[i] ^ known->plain[i]);
    }
  }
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
