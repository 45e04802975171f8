/*
 * Turns names and words of a script into values of the running game, and back. Read tries the
 * kinds of field in a fixed order and ends with the player's record; IsField judges names by the
 * same order without a game. Get puts a reason to whatever Read cannot give, and Test joins Get,
 * Evaluate and Compare into a condition. Values travel as text and become numbers only where they
 * are compared or summed. Failures go through the run, so callers need only pass on the empty
 * result.
 */
#include "drive/values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "drive/game_run.h"
#include "framework/property/field_access.h"
#include "framework/property/property_data.h"
#include "platform/ui/button.h"
#include "qv_code/qv_game/data/popup_id.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace Drive {
namespace {

constexpr const char* kNone = "none";
constexpr std::string_view kSettings = "config";

/// "label.numBone" is the kind "label" and the rest "numBone".
std::pair<std::string, std::string> SplitAt(char separator, std::string_view text) {
  // Only the first separator counts: "a.b.c" gives "a" and "b.c". Without one the rest is empty.
  const size_t at = text.find(separator);
  return {std::string(text.substr(0, at)), at == text.npos ? "" : std::string(text.substr(at + 1))};
}

std::string Flag(bool value) { return value ? "true" : "false"; }

// The popup's id as a number, or "none" if there is no scene, no popup or only a hidden one.
std::string PopupOnShow() {
  const qvSceneBase* scene = qvSceneBase::Current();
  const qvCommonPopup* popup = scene ? scene->FindCommonPopup() : nullptr;
  return popup && popup->isVisible() ? std::to_string(static_cast<int>(popup->GetPopupId())) : kNone;
}

std::string LabelText(Engine::Node* stage, std::string_view path) {
  // The cast gives null for a missing node and for one that is no label, so both read as "none".
  const auto* label = dynamic_cast<Engine::Label*>(FindVisibleNode(stage, path));
  return label ? label->getString() : kNone;
}

bool HasButton(Engine::Node* stage, std::string_view selectorAndTag) {
  // "onSelect.2" asks for the button with tag 2; "onSelect" alone hands over no tag.
  const auto [selector, tag] = SplitAt('.', selectorAndTag);
  return stage && Engine::findButton(*stage, selector, ToNumber(tag));
}

/// The keys of "1011" or "1011.100", which must be as many as the event takes.
std::optional<std::vector<int>> CountedKeys(FighterCounts::Event event, std::string_view text) {
  std::vector<int> keys;
  // The end itself is still visited, so "1011." yields an empty last word and is refused, as is an
  // empty text.
  for (size_t start = 0; start <= text.size();) {
    const std::string_view word = text.substr(start, text.find('.', start) - start);
    const char* end = word.data() + word.size();
    int key = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, key);
    // The test for a digit turns away a minus, which from_chars would accept. A key too large for
    // an int comes back as an error.
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])) || error != std::errc() || stop != end) {
      return std::nullopt;
    }
    keys.push_back(key);
    start += word.size() + 1;
  }
  if (keys.size() != static_cast<size_t>(FighterCounts::KeysOf(event))) return std::nullopt;
  return keys;
}

/// "beaten.1011", "skill.1011.100" and the like: how many fighters of that key in the character table, or how many
/// times they started that skill.
std::optional<std::string> FighterCount(const FighterCounts& counts, FighterCounts::Event event,
                                        const std::string& keys) {
  const std::optional<std::vector<int>> found = CountedKeys(event, keys);
  if (!found) return std::nullopt;
  // An event that takes a single key gets 0 for the second.
  return std::to_string(counts.Get(event, found->front(), found->size() > 1 ? found->back() : 0));
}

std::optional<std::string> StoredField(const Core::RefCount& record, const std::string& name) {
  const std::optional<Util::String> value = Property::FieldAccess::Get(&record, name);
  return value ? std::optional(value->Str()) : std::nullopt;
}

/// "IsBuy, SkillLevel, SkillDataIndex" for a name that leads to a record of the player or of the settings.
std::optional<std::string> FieldsOf(const std::string& field) {
  // The settings are asked without their "config." in front, the player's record with the whole
  // name.
  const auto [kind, rest] = SplitAt('.', field);
  const auto fields = kind == kSettings ? Property::FieldAccess::FieldsOf(&UserConfig(), rest)
                                        : Property::FieldAccess::FieldsOf(&PlayerRecord(), field);
  return fields ? std::optional(Util::String::Concatenate(*fields, ", ").Str()) : std::nullopt;
}

/// Whether a record of the class stores a field of that name, which a dotted name starts with.
bool IsStored(const Core::Rtti& record, const std::string& name) {
  // Climbs from the class through its parents, since a field may be declared by any of them. A
  // class without property data is passed over.
  for (const Core::Rtti* table = &record; table; table = table->GetParent()) {
    if (table->GetPropertyData() && table->GetPropertyData()->IsProperty(name)) return true;
  }
  return false;
}

// The kinds of field whose name goes on after a dot, and the game's own fields but the scene.
constexpr std::string_view kScene = "scene";
constexpr std::string_view kLabel = "label";
constexpr std::string_view kVisible = "visible";
constexpr std::string_view kButton = "button";
// A plain function pointer will do, as the readers capture nothing and fetch their managers anew
// at each call.
struct GameField {
  std::string_view name;
  std::string (*read)();
};
// These names are looked up before any dotted kind and before the player's record, so they win
// over a stored field of the same name.
const GameField kGameFields[] = {
    {"popup", PopupOnShow},
    {"music", [] { return Sounds().GetCurrentBGM().Str(); }},
    {"level", [] { return std::to_string(PlayerRecord().UserLevel); }},
    {"totalStars", [] { return std::to_string(PlayerRecord().Worlds->GetTotalStars()); }},
    {"stage", [] { return std::to_string(Levels().GetCurrentStageId()); }},
    {"won", [] { return Flag(StageResult().IsClear); }},
    {"stars", [] { return std::to_string(std::max(StageResult().Stars, 0)); }},
    {"seconds", [] { return std::to_string(static_cast<int>(StageResult().ClearSec)); }},
};

// Two numbers are compared as numbers, so "1.0" equals "1" and "9" is less than "10". Otherwise
// equality goes by the text, and an order never holds. Nothing is given only for an unknown
// operator, which is not the same as false.
std::optional<bool> Compare(const std::string& left, const std::string& op, const std::string& right) {
  const std::optional<double> a = ToNumber(left), b = ToNumber(right);
  const bool areNumbers = a && b;
  if (op == "==" || op == "!=") return (areNumbers ? a == b : left == right) == (op == "==");
  if (op == "<") return areNumbers && a < b;
  if (op == ">") return areNumbers && a > b;
  if (op == "<=") return areNumbers && a <= b;
  if (op == ">=") return areNumbers && a >= b;
  if (op == "has") return left.find(right) != left.npos;
  return std::nullopt;
}

}  // namespace

// The whole word has to be a number: "12a", an empty word and "inf" all give nothing.
std::optional<double> ToNumber(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Children are walked from the last, which is drawn on top. A child that matches uses up the first
// name of the path; any other is searched with the path unchanged, so names may lie at any depth.
// A hidden child hides all that is below it. If the rest is not found under a match, the search
// goes on among its siblings.
Engine::Node* FindVisibleNode(Engine::Node* root, std::string_view path) {
  // An empty path means that all names have been matched, and this is the node.
  if (!root || path.empty()) return root;
  const auto [name, rest] = SplitAt('/', path);
  const auto& children = root->getChildren();
  for (auto place = children.rbegin(); place != children.rend(); ++place) {
    Engine::Node* child = *place;
    if (!child->isVisible()) continue;
    const bool matches = child->getName() == name || std::to_string(child->getTag()) == name;
    if (Engine::Node* found = FindVisibleNode(child, matches ? rest : path)) return found;
  }
  return nullptr;
}

std::optional<std::string> Values::Read(const std::string& field) const {
  // The one field that can still be read after the game has ended.
  if (field == kScene) return m_run.HasEnded() ? kNone : m_run.GetSettledScene();
  if (m_run.HasEnded()) return std::nullopt;
  const auto game = std::ranges::find(kGameFields, field, &GameField::name);
  if (game != std::end(kGameFields)) return game->read();

  const auto [kind, rest] = SplitAt('.', field);
  if (kind == kLabel) return LabelText(m_run.GetStage(), rest);
  if (kind == kVisible) return Flag(FindVisibleNode(m_run.GetStage(), rest));
  if (kind == kButton) return Flag(HasButton(m_run.GetStage(), rest));
  if (kind == kSettings) return StoredField(UserConfig(), rest);
  if (const auto event = FighterCounts::EventNamed(kind)) return FighterCount(m_run.GetFighterCounts(), *event, rest);
  // Whatever no other kind has claimed is taken for a field of the player's record.
  return StoredField(PlayerRecord(), field);
}

// Must keep step with Read: a kind added there but not here would be judged as a field of the
// player's record.
bool Values::IsField(std::string_view field) {
  if (field == kScene || std::ranges::find(kGameFields, field, &GameField::name) != std::end(kGameFields)) return true;
  const auto [kind, rest] = SplitAt('.', field);
  if (kind == kLabel || kind == kVisible || kind == kButton) return !rest.empty();
  if (kind == kSettings) return IsStored(qvUserConfig::ms_Rtti, SplitAt('.', rest).first);
  if (const auto event = FighterCounts::EventNamed(kind)) return CountedKeys(*event, rest).has_value();
  return IsStored(qvInfoUser::ms_Rtti, kind);
}

std::optional<std::string> Values::Get(const std::string& field) {
  if (std::optional<std::string> value = Read(field)) return value;
  // Comes before the look at the records, which are part of the running game.
  if (m_run.HasEnded()) return Fail("the game has ended");
  if (const std::optional<std::string> fields = FieldsOf(field)) return Fail(field + " is a record of " + *fields);
  return Fail("there is no field " + field);
}

// The settings and the player's record are saved by different means, at once after the change. A
// value that the field cannot hold fails before anything is saved.
bool Values::Set(const std::string& field, const std::string& value) {
  const auto [kind, rest] = SplitAt('.', field);
  const bool isSetting = kind == kSettings;
  const bool isSet = isSetting ? Property::FieldAccess::Set(&UserConfig(), rest, value)
                               : Property::FieldAccess::Set(&PlayerRecord(), field, value);
  if (!isSet) return m_run.Fail("there is no field " + field + " that can hold " + value);
  if (isSetting) return UserConfig().SaveUserConfig() || m_run.Fail("the settings were not saved");
  if (!Account().SaveAllData()) return m_run.Fail("the record was not saved; log in first");
  Screen::RefreshAssets();
  return true;
}

bool Values::Remember(const std::string& name, const std::string& field) {
  const std::optional<std::string> value = Get(field);
  // Kept with its "$", so that Resolve can look a word up as written. This is the text of the
  // moment and does not follow the field; the same name again replaces it.
  if (value) m_remembered["$" + name] = *value;
  return value.has_value();
}

std::optional<std::string> Values::Resolve(const std::string& word) {
  if (!word.starts_with('$')) return word;
  const auto found = m_remembered.find(word);
  if (found == m_remembered.end()) return Fail("nothing is remembered as " + word);
  return found->second;
}

// A single word is passed on as text, so it need not be a number. In a longer one the terms stand
// at even places and the signs between: with 1200 remembered, `$bones - 300` adds 1200, then -300,
// and gives "900".
std::optional<std::string> Values::Evaluate(Words words) {
  if (words.size() == 1) return Resolve(words[0]);
  int64_t sum = 0;
  for (size_t i = 0; i < words.size(); i += 2) {
    const std::string sign = i == 0 ? "+" : words[i - 1];
    const std::optional<double> term = ToNumber(Resolve(words[i]).value_or(""));
    // The last test catches a sign with no term after it, as in `5 +`.
    if (!term || (sign != "+" && sign != "-") || i + 2 == words.size()) return Fail("a sum is written A + B - C");
    // Each term is rounded by itself: 1.5 + 1.5 gives 4.
    sum += std::llround(sign == "+" ? *term : -*term);
  }
  return std::to_string(sum);
}

std::optional<bool> Values::Test(Words condition) {
  if (condition.size() < 3) return Fail("a condition is written FIELD OP VALUE");
  const std::optional<std::string> left = Get(condition[0]);
  // Everything after the operator belongs to the value, so it may be a sum.
  std::optional<std::string> right = Evaluate(condition.subspan(2));
  if (!left || !right) return std::nullopt;
  // A popup may be named as the code names it.
  if (const std::optional<Popup> popup = PopupNamed(*right); popup && condition[0] == "popup")
    right = std::to_string(static_cast<int>(*popup));
  // Asks whether there is an answer, not whether it is true: a condition that does not hold is
  // returned here as well.
  if (const std::optional<bool> holds = Compare(*left, condition[1], *right)) return holds;
  return Fail("there is no comparison " + condition[1]);
}

// Gives nullopt_t, so one return can both fail the run and serve as the empty result of any
// optional.
std::nullopt_t Values::Fail(const std::string& reason) {
  m_run.Fail(reason);
  return std::nullopt;
}

}  // namespace Drive
