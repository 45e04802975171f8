#include "drive/commands.h"

#include <algorithm>
#include <cstdio>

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

constexpr size_t kMany = 99;

// Time

void FailWithValue(const Call& call) {
  const std::string& field = call.words[0];
  call.run.Fail(field + " is " + call.values.Get(field).value_or(""));
}

void Until(const Call& call) {
  if (call.words.size() <= 2) {
    AwaitScene(call.run, call.words[0], call.Number(1, kPatienceSeconds));
    return;
  }
  // A condition has an odd number of words, so an even one out is the time.
  const size_t length = call.words.size() - (call.words.size() + 1) % 2;
  const auto holds = [&] { return call.values.Test(call.words.first(length)).value_or(false); };
  if (!call.run.WaitUntil(holds, call.Number(length, kPatienceSeconds))) FailWithValue(call);
}

// Touches and keys

void Tap(const Call& call) {
  const std::string& target = call.words[0];
  const bool hasSecondWord = call.words.size() == 2;
  if (ToNumber(target) && hasSecondWord) {
    call.run.Tap(call.Point(0));
  } else if (target.starts_with('@')) {
    TapNode(call.run, target.substr(1));
  } else {
    TapButton(call.run, target, hasSecondWord ? std::optional<int>(call.Number(1)) : std::nullopt);
  }
}

std::optional<KeyCode> KeyNamed(const std::string& name) {
  static const std::map<std::string, KeyCode> kKeys = [] {
    std::map<std::string, KeyCode> keys{{"left", KeyCode::Left},  {"right", KeyCode::Right}, {"up", KeyCode::Up},
                                        {"down", KeyCode::Down},  {"space", KeyCode::Space}, {"enter", KeyCode::Enter},
                                        {"escape", KeyCode::Back}};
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
  const bool isToNode = isFromNode && words.size() == 2 && words[1].starts_with('@');
  if (isFromNode ? !isToNode && words.size() != 3 : words.size() != 4)
    return void(call.run.Fail("a drag is written X1 Y1 X2 Y2, @NODE @NODE or @NODE DX DY"));
  if (!isFromNode) return void(call.run.Drag(call.Point(0), call.Point(2)));

  const std::optional<Engine::Vec2> from = FindMiddleOfNode(call.run, words[0].substr(1));
  if (!from) return;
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
  if (!isOver && call.words.size() < 2) call.run.Fail("the fight did not end");
}

void Advance(const Call& call) {
  if (const FightStyle* style = StyleOf(call)) Campaigner(call.run, *style).Advance(call.Number(1), call.Number(2, 1));
}

void PlayAimlessly(const Call& call) {
  Monkey monkey(call.run);
  monkey.Play(call.Number(0));
  monkey.PrintDiary();
}

// Short cuts

void Stage(const Call& call) {
  const std::optional<double> key = ToNumber(call.values.Evaluate(call.words).value_or(""));
  key ? EnterStage(call.run, *key) : call.run.Fail("a stage's key is a number");
}

void Story(const Call& call) {
  Screen::PlayCutScene(call.Number(0), EngineGameApplication::Instance()->GetScene());
  AwaitScene(call.run, SceneName::kCut);
}

void ShowPopup(const Call& call) {
  const std::optional<Popup> popup = PopupNamed(call.words[0]);
  if (!popup && !ToNumber(call.words[0])) return void(call.run.Fail("there is no popup " + call.words[0]));
  Util::Array<Util::String> texts;
  for (const std::string& word : call.words.subspan(1)) texts.Append(word);
  qvUtilManager::ShowCommonPopup(popup ? *popup : static_cast<Popup>(call.Number(0)), &texts);
}

// Values and pictures

void Set(const Call& call) {
  if (const auto value = call.values.Evaluate(call.words.subspan(1))) call.values.Set(call.words[0], *value);
}

void Give(const Call& call) {
  const int key = call.Number(0);
  if (!DesignTable<qvDataItemList>().Find(key)) return void(call.run.Fail("there is no such item"));
  for (int count = call.Number(1, 1); count > 0; --count) GameInfo().AddItem(key);
  Account().SyncItems();
}

void Print(const Call& call) {
  if (const auto value = call.values.Get(call.words[0]))
    std::printf("%s = %s\n", call.words[0].c_str(), value->c_str());
}

void Expect(const Call& call) {
  if (call.values.Test(call.words) == false) FailWithValue(call);
}

void Shot(const Call& call) {
  if (!call.run.GetHost().saveScreenshot(call.words[0])) call.run.Fail("the screenshot could not be made");
}

constexpr bool kEvenAfterTheEnd = true;

constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](const Call& call) { call.run.Wait(call.Number(0)); }, kEvenAfterTheEnd},
    {"until", "SCENE [SECONDS], or FIELD OP VALUE [SECONDS]", 1, kMany, Until, kEvenAfterTheEnd},

    {"tap", "X Y, or SELECTOR [TAG], or @NODE", 1, 2, Tap},
    {"drag", "X1 Y1 X2 Y2, or @NODE @NODE, or @NODE DX DY", 2, 4, Drag},
    {"key", "NAME [SECONDS]", 1, 2, Key},
    {"fight", "[STYLE [SECONDS]]", 0, 2, Fight},
    {"advance", "STYLE TRIES [STARS]", 2, 3, Advance},
    {"spend", "", 0, 0, [](const Call& call) { Shopper(call.run).Spend(); }},
    {"monkey", "SECONDS", 1, 1, PlayAimlessly},
    {"leave", "", 0, 0, [](const Call& call) { FindWayToMainMenu(call.run); }},

    {"background", "", 0, 0, [](const Call& call) { call.run.GetHost().enterBackground(); }},
    {"foreground", "", 0, 0, [](const Call& call) { call.run.GetHost().enterForeground(); }},
    {"restart", "", 0, 0, [](const Call& call) { call.run.Restart(); }, kEvenAfterTheEnd},

    {"login", "", 0, 0, [](const Call& call) { LogIn(call.run); }},
    {"scene", "SCENE", 1, 1, [](const Call& call) { GoToScene(call.run, call.words[0]); }},
    {"stage", "KEY", 1, kMany, Stage},
    {"story", "KEY", 1, 1, Story},
    {"popup", "NAME or ID [TEXT [TEXT]]", 1, 3, ShowPopup},

    {"set", "FIELD VALUE", 2, kMany, Set},
    {"give", "ITEM [COUNT]", 1, 2, Give},
    {"veteran", "STAGES", 1, 1, [](const Call& call) { MakeVeteran(call.Number(0)); }},
    {"print", "FIELD", 1, 1, Print, kEvenAfterTheEnd},
    {"remember", "NAME FIELD", 2, 2, [](const Call& call) { call.values.Remember(call.words[0], call.words[1]); }},
    {"expect", "FIELD OP VALUE", 3, kMany, Expect, kEvenAfterTheEnd},
    {"shot", "FILE.png or FILE.jpg", 1, 1, Shot},
};

}  // namespace

double Call::Number(size_t index, double fallback) const {
  if (index >= words.size()) return fallback;
  const std::optional<double> number = ToNumber(words[index]);
  if (!number) run.Fail(words[index] + " is no number");
  return number.value_or(fallback);
}

const Command* FindCommand(std::string_view name) {
  const Command* found = std::ranges::find(kCommands, name, &Command::name);
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace Drive
