/*
 * Defines the script commands: their names, the forms their arguments may take and the functions
 * that carry them out. FindCommand gives the table's entry for a name, MisuseOf checks the words
 * against its forms, and the function then reads them by position through a Call. The functions
 * index words without checking their number, so MisuseOf has to come first. They return nothing,
 * and trouble goes into the run as its failure. The entries that open and close a block have no
 * function, so whoever runs a script must treat them apart.
 */
#include "drive/commands.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "drive/campaigner.h"
#include "drive/fighter.h"
#include "drive/monkey.h"
#include "drive/screen_steps.h"
#include "drive/shopper.h"
#include "drive/short_cuts.h"
#include "drive/veteran.h"
#include "drive/way_out.h"
#include "platform/ui/button.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_layer/common/screen.h"

namespace Drive {
namespace {

using Engine::KeyCode;

// Time

void FailWithValue(const Call& call) {
  // The first word must be the field. One without a value is shown as empty text.
  const std::string& field = call.words[0];
  call.run.Fail(field + " is " + call.values.Get(field).value_or(""));
}

// Up to two words are a scene and perhaps a time, more are a condition. Of 3 words all belong to
// the condition and the usual patience applies; of 4 the first 3 do, and the word at index 3 is
// the time.
void Until(const Call& call) {
  if (call.words.size() <= 2) {
    AwaitScene(call.run, call.words[0], call.Number(1, kPatienceSeconds));
    return;
  }
  // A condition has an odd number of words, so an even one out is the time.
  const size_t length = call.words.size() - (call.words.size() + 1) % 2;
  // A comparison that gives no result counts as not holding yet, so the wait goes on until its
  // time is up.
  const auto holds = [&] { return call.values.Test(call.words.first(length)).value_or(false); };
  if (!call.run.WaitUntil(holds, call.Number(length, kPatienceSeconds))) FailWithValue(call);
}

// Touches and keys

void Tap(const Call& call) {
  const std::string& target = call.words[0];
  const bool hasSecondWord = call.words.size() == 2;
  // Two words of which the first is a number are a point. A second word after a selector is the
  // button's tag, and without one the tag is left open.
  if (ToNumber(target) && hasSecondWord) {
    call.run.Tap(call.Point(0));
  } else if (target.starts_with('@')) {
    TapNode(call.run, target.substr(1));
  } else {
    TapButton(call.run, target, hasSecondWord ? std::optional<int>(call.Number(1)) : std::nullopt);
  }
}

// Gives nothing for an unknown name. The table is built at the first call.
std::optional<KeyCode> KeyNamed(const std::string& name) {
  static const std::map<std::string, KeyCode> kKeys = [] {
    std::map<std::string, KeyCode> keys{{"left", KeyCode::Left},  {"right", KeyCode::Right}, {"up", KeyCode::Up},
                                        {"down", KeyCode::Down},  {"space", KeyCode::Space}, {"enter", KeyCode::Enter},
                                        {"escape", KeyCode::Back}};
    // Counts on the key codes of letters, digits and function keys each being consecutive: "f10"
    // is F1 plus 9.
    const auto after = [](KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); };
    for (char letter = 'a'; letter <= 'z'; ++letter) keys[{letter}] = after(KeyCode::A, letter - 'a');
    for (char digit = '0'; digit <= '9'; ++digit) keys[{digit}] = after(KeyCode::Digit0, digit - '0');
    for (int number = 1; number <= 12; ++number) keys["f" + std::to_string(number)] = after(KeyCode::F1, number - 1);
    return keys;
  }();
  const auto found = kKeys.find(name);
  return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

/// Between two points, from a node's middle to another's, or from a node's middle by an offset.
void Drag(const Call& call) {
  const Words words = call.words;
  const bool isFromNode = words[0].starts_with('@');
  // Only exactly two words that both start with @ are a drag between nodes. A start at a node
  // otherwise needs three words, and a start at a point needs four.
  const bool isToNode = isFromNode && words.size() == 2 && words[1].starts_with('@');
  if (isFromNode ? !isToNode && words.size() != 3 : words.size() != 4)
    return void(call.run.Fail("a drag is written X1 Y1 X2 Y2, @NODE @NODE or @NODE DX DY"));
  if (!isFromNode) return void(call.run.Drag(call.Point(0), call.Point(2)));

  const std::optional<Engine::Vec2> from = FindMiddleOfNode(call.run, words[0].substr(1));
  if (!from) return;
  // The offset is in the words at 1 and 2: "@NODE 100 0" ends 100 points to the right of the
  // node's middle.
  if (!isToNode) return void(call.run.Drag(*from, *from + call.Point(1)));
  if (const std::optional<Engine::Vec2> to = FindMiddleOfNode(call.run, words[1].substr(1))) call.run.Drag(*from, *to);
}

void Key(const Call& call) {
  const std::optional<KeyCode> key = KeyNamed(call.words[0]);
  key ? call.run.HoldKey(*key, call.Number(1)) : call.run.Fail("there is no such key");
}

// Bots

const FightStyle* StyleOf(const Call& call) {
  const FightStyle* style = FightStyle::Find(call.words.empty() ? "expert" : call.words[0]);
  if (!style) call.run.Fail("the styles are expert, casual, plain and still");
  return style;
}

void Fight(const Call& call) {
  const FightStyle* style = StyleOf(call);
  if (!style) return;
  const bool isOver = Fighter(call.run, *style).Play(call.Number(1, Fighter::kLongestFightSeconds));
  // With a time given, as in "fight expert 5", stopping before the end is what was asked for.
  // Without one, an unfinished fight is a failure.
  if (!isOver && call.words.size() < 2) call.run.Fail("the fight did not end");
}

void Advance(const Call& call) {
  // The word at 1 is the number of tries, the one at 2 the fewest stars, which is 1 when left out.
  if (const FightStyle* style = StyleOf(call)) Campaigner(call.run, *style).Advance(call.Number(1), call.Number(2, 1));
}

void PlayAimlessly(const Call& call) {
  Monkey monkey(call.run);
  monkey.Play(call.Number(0));
  monkey.PrintDiary();
}

// Short cuts

void Stage(const Call& call) {
  // The words are evaluated together before they are read as a number, so the key can be written
  // as a sum.
  const std::optional<double> key = ToNumber(call.values.Evaluate(call.words).value_or(""));
  key ? EnterStage(call.run, *key) : call.run.Fail("a stage's key is a number");
}

void Story(const Call& call) {
  Screen::PlayCutScene(call.Number(0), EngineGameApplication::Instance()->GetScene());
  AwaitScene(call.run, SceneName::kCut);
}

void ShowPopup(const Call& call) {
  // The word is tried as a popup's name first, and only then as a number, which is cast to Popup
  // as it is.
  const std::optional<Popup> popup = PopupNamed(call.words[0]);
  if (!popup && !ToNumber(call.words[0])) return void(call.run.Fail("there is no popup " + call.words[0]));
  Util::Array<Util::String> texts;
  // The words after the popup become its texts. There may be none.
  for (const std::string& word : call.words.subspan(1)) texts.Append(word);
  qvUtilManager::ShowCommonPopup(popup ? *popup : static_cast<Popup>(call.Number(0)), &texts);
}

// Values and pictures

void Set(const Call& call) {
  // When the value cannot be evaluated, the field keeps what it had.
  if (const auto value = call.values.Evaluate(call.words.subspan(1))) call.values.Set(call.words[0], *value);
}

void Give(const Call& call) {
  const int key = call.Number(0);
  // The key is looked up before anything is added, so an unknown item leaves the bag as it was.
  if (!DesignTable<qvDataItemList>().Find(key)) return void(call.run.Fail("there is no such item"));
  for (int count = call.Number(1, 1); count > 0; --count) GameInfo().AddItem(key);
  // Synchronizes once, after all the copies have been added.
  Account().SyncItems();
}

void Print(const Call& call) {
  if (const auto value = call.values.Get(call.words[0]))
    std::printf("%s = %s\n", call.words[0].c_str(), value->c_str());
}

void Expect(const Call& call) {
  // Compared with false on purpose: a test without a result is not equal to false and does not
  // fail here.
  if (call.values.Test(call.words) == false) FailWithValue(call);
}

void Shot(const Call& call) {
  if (!call.run.GetHost().saveScreenshot(call.words[0])) call.run.Fail("the screenshot could not be made");
}

// These two name the bare flags in the table below: the one after a command's function, and the
// one after an argument's rule.
constexpr bool kEvenAfterTheEnd = true;
constexpr bool kOptional = true;

// The rules of the arguments.
constexpr Engine::Rule kSeconds = Engine::Number(0, Engine::Rule::kNoLimit, "seconds");
constexpr Engine::Rule kScene = Engine::Name("a scene class, such as qvSceneMain");
constexpr Engine::Rule kField =
    Engine::Form("a field of the record, a setting or one of the game's, such as label.NODE", Values::IsField);
constexpr Engine::Rule kComparison = Engine::Word("== != < > <= >= has");
constexpr Engine::Rule kValue = Engine::Text("a value, $NAME or a sum of them");
constexpr Engine::Rule kX = Engine::Number(0, Engine::kDesignSize.width, "points from the left of the screen");
constexpr Engine::Rule kY = Engine::Number(0, Engine::kDesignSize.height, "points from the bottom of the screen");
// An offset can go either way, so its range starts at minus the screen's size, unlike that of a
// point.
constexpr Engine::Rule kRight = Engine::Number(-Engine::kDesignSize.width, Engine::kDesignSize.width, "points right");
constexpr Engine::Rule kUp = Engine::Number(-Engine::kDesignSize.height, Engine::kDesignSize.height, "points up");
constexpr Engine::Rule kNode = Engine::Name("a member, id or tag of a layout, after @");
constexpr Engine::Rule kSelector = Engine::Name("a selector of a button");
constexpr Engine::Rule kTag = Engine::WholeNumber(0, 1 << 24, "a button's tag");
// Has to list the same names as KeyNamed. A name found only here would pass the check and then
// fail as an unknown key.
constexpr Engine::Rule kKey = Engine::Word(
    "left right up down space enter escape a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 "
    "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12");
constexpr Engine::Rule kStyle = Engine::Word("expert casual plain still");
constexpr Engine::Rule kKeyOfRow = Engine::WholeNumber(0, 1 << 24, "the key of a row");
constexpr Engine::Rule kCount = Engine::WholeNumber(1, 1 << 16);
constexpr Engine::Rule kRounds = Engine::WholeNumber(1, 1 << 16, "rounds of the loop");

// Words are matched to arguments by position, so optional arguments stand at the end of their
// form. A second flag after the optional one marks an argument that takes all the remaining words,
// which must be the last. A command written with {{}} has one empty form and takes no words.
constexpr Command kCommands[] = {
    {"wait", {{{{"SECONDS", kSeconds}}}}, [](const Call& call) { call.run.Wait(call.Number(0)); }, kEvenAfterTheEnd},
    {"until",
     {{{{"SCENE", kScene}, {"SECONDS", kSeconds, kOptional}}},
      {{{"FIELD", kField}, {"OP", kComparison}, {"VALUE", kValue}, {"SECONDS", kSeconds, kOptional}}}},
     Until,
     kEvenAfterTheEnd},

    {"tap",
     {{{{"X", kX}, {"Y", kY}}}, {{{"@NODE", kNode}}}, {{{"SELECTOR", kSelector}, {"TAG", kTag, kOptional}}}},
     Tap},
    {"drag",
     {{{{"X1", kX}, {"Y1", kY}, {"X2", kX}, {"Y2", kY}}},
      {{{"@NODE", kNode}, {"@NODE", kNode}}},
      {{{"@NODE", kNode}, {"DX", kRight}, {"DY", kUp}}}},
     Drag},
    {"key", {{{{"NAME", kKey}, {"SECONDS", kSeconds, kOptional}}}}, Key},
    {"fight", {{{{"STYLE", kStyle, kOptional}, {"SECONDS", kSeconds, kOptional}}}}, Fight},
    {"advance",
     {{{{"STYLE", kStyle},
        {"TRIES", Engine::WholeNumber(1, 1 << 16)},
        {"STARS", Engine::WholeNumber(1, 3), kOptional}}}},
     Advance},
    {"spend", {{}}, [](const Call& call) { Shopper(call.run).Spend(); }},
    {"monkey", {{{{"SECONDS", kSeconds}}}}, PlayAimlessly},
    {"leave", {{}}, [](const Call& call) { FindWayToMainMenu(call.run); }},

    {"background", {{}}, [](const Call& call) { call.run.GetHost().enterBackground(); }},
    {"foreground", {{}}, [](const Call& call) { call.run.GetHost().enterForeground(); }},
    {"restart", {{}}, [](const Call& call) { call.run.Restart(); }, kEvenAfterTheEnd},

    {"login", {{}}, [](const Call& call) { LogIn(call.run); }},
    {"scene", {{{{"SCENE", kScene}}}}, [](const Call& call) { GoToScene(call.run, call.words[0]); }},
    {"stage", {{{{"KEY", Engine::Text("a stage's key, or a sum"), false, true}}}}, Stage},
    {"story", {{{{"KEY", kKeyOfRow}}}}, Story},
    {"popup",
     {{{{"NAME", Engine::Name("a popup's name in Popup, such as NotEnoughBones")},
        {"TEXT", Engine::Text("a word for the message"), kOptional},
        {"TEXT", Engine::Text("a word for the message"), kOptional}}},
      {{{"ID", kKeyOfRow},
        {"TEXT", Engine::Text("a word for the message"), kOptional},
        {"TEXT", Engine::Text("a word for the message"), kOptional}}}},
     ShowPopup},

    {"set", {{{{"FIELD", kField}, {"VALUE", kValue, false, true}}}}, Set},
    {"give", {{{{"ITEM", kKeyOfRow}, {"COUNT", kCount, kOptional}}}}, Give},
    {"veteran",
     {{{{"STAGES", Engine::WholeNumber(0, 1 << 16)}}}},
     [](const Call& call) { MakeVeteran(call.Number(0)); }},
    {"print", {{{{"FIELD", kField}}}}, Print, kEvenAfterTheEnd},
    {"remember",
     {{{{"NAME", Engine::Name("a remembered value, for $NAME")}, {"FIELD", kField}}}},
     [](const Call& call) { call.values.Remember(call.words[0], call.words[1]); }},
    {"expect", {{{{"FIELD", kField}, {"OP", kComparison}, {"VALUE", kValue, false, true}}}}, Expect, kEvenAfterTheEnd},
    {"shot", {{{{"FILE", Engine::Name("a picture to write, FILE.png or FILE.jpg")}}}}, Shot},

    {"repeat",
     {{{{"COUNT", kRounds}}},
      {{{"COUNT", kRounds},
        {"while", Engine::Word("while")},
        {"FIELD", kField},
        {"OP", kComparison},
        {"VALUE", kValue, false, true}}}},
     nullptr,
     kEvenAfterTheEnd,
     Command::Block::Opens},
    {"end", {{}}, nullptr, kEvenAfterTheEnd, Command::Block::Closes},
};

// Unused places in a form have a null name, so only the named ones are counted.
size_t CountOf(const Form& form) {
  return std::ranges::count_if(form.arguments, [](const Argument& argument) { return argument.name; });
}

/// Whether a word has the look of the argument, which tells one form from another: a number, a node, or a name.
bool LooksLike(const Argument& argument, const std::string& word) {
  // The name's first character decides, so an argument for a node must be written with @ in the
  // table.
  if (*argument.name == '@') return word.starts_with('@');
  if (argument.rule.kind == Engine::Rule::Kind::Number) return ToNumber(word).has_value();
  // Only a Name turns numbers away. That sends "popup 12" past the form with a popup's name and on
  // to the one with an ID.
  return !word.starts_with('@') && !(argument.rule.kind == Engine::Rule::Kind::Name && ToNumber(word));
}

// For SCENE and an optional SECONDS this allows 1 to 2 words; for FIELD, OP and a VALUE of many
// words it allows 3 or more. Another argument after one of many words would make the highest count
// wrap round to 0.
bool TakesCount(const Form& form, size_t count) {
  size_t fewest = 0, most = 0;
  for (const Argument& argument : form.arguments) {
    if (!argument.name) break;
    fewest += !argument.optional;
    most = argument.many ? std::numeric_limits<size_t>::max() : most + 1;
  }
  return count >= fewest && count <= most;
}

/// The argument that each word stands for.
const Argument& ArgumentOf(const Form& form, size_t index) {
  // Words past the end belong to the last argument: in "expect FIELD == 1 + 2" the word at index 4
  // still counts as VALUE. The form must have an argument, or the subtraction wraps round. An
  // empty form accepts no words, so the loops over the words do not get here with one.
  const size_t last = CountOf(form) - 1;
  return form.arguments[std::min(index, last)];
}

// With no words there is nothing to contradict, so the form fits.
bool LooksLike(const Form& form, Words words) {
  for (size_t index = 0; index < words.size(); ++index) {
    if (!LooksLike(ArgumentOf(form, index), words[index])) return false;
  }
  return true;
}

// Gives the first problem found, or nothing when the words follow the rules.
std::optional<std::string> ProblemWith(const Form& form, Words words) {
  for (size_t index = 0; index < words.size(); ++index) {
    const Argument& argument = ArgumentOf(form, index);
    std::string word = words[index];
    if (*argument.name == '@') {
      if (!word.starts_with('@')) return std::string(argument.name) + " " + word + " must start with @";
      // The rule describes the bare name, so the @ is taken off for the check. The message still
      // shows the word as it was written.
      word = word.substr(1);
    }
    if (const std::optional<std::string> problem = argument.rule.ProblemWith(word))
      return std::string(argument.name) + " " + words[index] + " " + *problem;
  }
  return std::nullopt;
}

// Puts a form into words for the usage message: "SCENE [SECONDS]" for an optional time, "KEY..."
// for an argument of many words.
std::string Written(const Form& form) {
  std::string text;
  for (size_t index = 0; index < CountOf(form); ++index) {
    const Argument& argument = form.arguments[index];
    const std::string name = std::string(argument.name) + (argument.many ? "..." : "");
    text += (text.empty() ? "" : " ") + (argument.optional ? "[" + name + "]" : name);
  }
  return text;
}

}  // namespace

// Nothing means that the arguments can be used. Otherwise the text is either what is wrong with
// one word or, when it is unclear which form was meant, all the ways to write the command.
std::optional<std::string> Command::MisuseOf(Words arguments) const {
  std::vector<const Form*> counted;
  for (const Form& form : forms) {
    // An empty first form is a real one, that of a command without arguments. Empty ones after it
    // are just unused places in the array and must not match.
    if ((&form == forms || CountOf(form)) && TakesCount(form, arguments.size())) counted.push_back(&form);
  }
  // The form that the words look like is the one meant; failing that, the only one of their count.
  for (const Form* form : counted) {
    if (LooksLike(*form, arguments)) return ProblemWith(*form, arguments);
  }
  // With a single form of that length, the faulty word can be named even though the words do not
  // look like the form.
  if (counted.size() == 1) return ProblemWith(*counted.front(), arguments);
  std::string ways;
  for (const Form& form : forms) {
    // The forms in use come first, so the first empty one after them ends the list. For drag the
    // text is "write drag X1 Y1 X2 Y2, or @NODE @NODE, or @NODE DX DY".
    if (&form != forms && !CountOf(form)) break;
    ways += std::string(ways.empty() ? "" : ", or ") + Written(form);
  }
  return "write " + std::string(name) + (ways.empty() ? "" : " " + ways);
}

// A word that was left out quietly gives the fallback. One that is no number fails the run and
// gives the fallback as well, so the caller goes on with a usable value until it returns.
double Call::Number(size_t index, double fallback) const {
  if (index >= words.size()) return fallback;
  const std::optional<double> number = ToNumber(words[index]);
  if (!number) run.Fail(words[index] + " is no number");
  return number.value_or(fallback);
}

std::span<const Command> AllCommands() { return kCommands; }

const Command* FindCommand(std::string_view name) {
  // Compares the names by their text. The result points into the constant table, so it stays valid
  // for the whole program; an unknown name gives null.
  const Command* found = std::ranges::find(kCommands, name, &Command::name);
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace Drive
