#include "pack/checks/checks.h"
#include "pack/checks/declared_check.h"
#include "pack/checks/inspected_layout.h"
#include "pack/checks/layout_rules.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/text.h"
#include "platform/layout/words.h"
#include "platform/ui/control_button.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_layer/challenge/qv_ccb_layer_challenge.h"
#include "qv_code/qv_layer/challenge/qv_challenge_item.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"
#include "qv_code/qv_layer/common/qv_cutscene.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/draw/qv_ccb_layer_random.h"
#include "qv_code/qv_layer/ingame/hud_pieces.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/inventory/qv_ccb_layer_inven.h"
#include "qv_code/qv_layer/inventory/qv_item_icon.h"
#include "qv_code/qv_layer/lobby/qv_ccb_layer_lobby.h"
#include "qv_code/qv_layer/lobby/qv_lobby_list.h"
#include "qv_code/qv_layer/main/qv_achievement.h"
#include "qv_code/qv_layer/main/qv_ccb_layer_main.h"
#include "qv_code/qv_layer/main/qv_option.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward_infinite.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_select_reward.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_select.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_stage_enter.h"
#include "qv_code/qv_layer/select/qv_collect_star.h"
#include "qv_code/qv_layer/select/qv_level_up.h"
#include "qv_code/qv_layer/shop/qv_ccb_layer_shop_popup.h"
#include "qv_code/qv_layer/shop/qv_product.h"
#include "qv_code/qv_layer/skill/qv_ccb_layer_skill.h"
#include "qv_code/qv_layer/skill/qv_skill_slot.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot_help.h"
#include "qv_code/qv_layer/stat/qv_ccb_layer_stat.h"
#include "qv_code/qv_layer/stat/qv_stat_slot.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"
#include "qv_code/qv_layer/world/qv_ccb_layer_world.h"
#include "qv_code/qv_scene/in_game_states.h"
#include "qv_code/qv_scene/qv_scene_layer_base.h"
#include "qv_code/qv_scene/stage_scene.h"

namespace Pack {
namespace {

using namespace LayoutRules;

/// What the code expects of one file that it opens, or of every file with one class, beyond the timelines that the
/// class itself runs, which its loader names.
struct Expectation {
  const LayoutFile* file = nullptr;  ///< Null for a widget, whose files are named by other layouts.
  const std::string_view* loader =
      nullptr;  ///< The registered name of the class's loader; null when any layer will do.
  std::span<const std::string_view> timelines = {};
  std::span<const std::string_view> awaitedTimelines = {};  ///< The code waits for their ends.
  void (*rules)(const ContentView&, const InspectedLayout&) = nullptr;
};

/// A layer that the screen opens shows itself with the default timeline.
constexpr std::string_view kShown[] = {Engine::kDefaultTimeline};

template <class Layer>
constexpr const std::string_view& Loader = Engine::registeredLoaderName<Layer>;

constexpr Expectation kExpectations[] = {
    // On every screen.
    {&kCommonPopupLayout, &Loader<qvCommonPopup>, {}, {}, MessageBox},
    {&kRewardPopupLayout, &Loader<qvRewardPopup>, kShown, {}, Shielded},
    {&kShopLayout, &Loader<qvCCBLayerShopPopup>, {}, {}, Shop},
    {&kProductLayout, &Loader<qvProduct>},
    {&kConnectingLayout, nullptr, kShown},

    // A stage.
    {&kPlayLayout, &Loader<qvCCBLayerPlay>, {}, {}, Hud},
    {&kInGameLayout, &Loader<qvCCBLayerInGame>, {}, InGameState::kBanners, Banners},
    {&kSelectRewardLayout, &Loader<qvCCBLayerSelectReward>},
    {&kRewardLayout, &Loader<qvCCBLayerReward>, {}, {}, Shielded},
    {&kRewardInfiniteLayout, &Loader<qvCCBLayerRewardInfinite>, {}, {}, ChallengeResult},
    {&kPauseLayout, nullptr, kShown, {}, Pause},
    {&kTutorialLayout, &Loader<qvTutorial>, {}, {}, Hint},

    // The menus.
    {&kMainLayout, &Loader<qvCCBLayerMain>, {}, {}, MainMenu},
    {&kAchievementPopupLayout, &Loader<qvCCBLayerAchievementPopup>},
    {&kAchievementRowLayout, &Loader<qvAchievement>},
    {&kOptionLayout, &Loader<qvOption>, kShown},
    {&kWorldLayout, &Loader<qvCCBLayerWorld>, {}, {}, Worlds},
    {&kSelectLayout, &Loader<qvCCBLayerSelect>, kShown, {}, Stages},
    {&kStageEnterLayout, &Loader<qvCCBLayerStageEnter>, kShown, {}, StageStart},
    {&kLevelUpLayout, &Loader<qvLevelUp>, kShown, {}, Shielded},
    {&kCollectStarPopupLayout, &Loader<qvCCBLayerCollectStarPopup>, kShown},
    {&kCollectStarRowLayout, &Loader<qvCollectStar>},
    {&kSkillLayout, &Loader<qvCCBLayerSkill>},
    {&kInvenLayout, &Loader<qvCCBLayerInven>, {}, {}, Inventory},
    {&kItemIconLayout, &Loader<qvItemIcon>},
    {&kStatLayout, &Loader<qvCCBLayerStat>, {}, {}, Stats},
    {&kHeroStatRowLayout, &Loader<qvStatSlot>},
    {&kCompanionStatRowLayout, &Loader<qvStatSlot>},
    {&kChallengeLayout, &Loader<qvCCBLayerChallenge>, {}, {}, StageStart},
    {&kChallengeRowLayout, &Loader<qvChallengeItem>},
    {&kSlotLayout, &Loader<qvCCBLayerSlot>, {}, {}, SlotMachine},
    {&kBigWinLayout, nullptr, {}, kShown},
    {&kPayoutsLayout, &Loader<qvCCBLayerSlotHelpPopup>, kShown},
    {&kDrawLayout, &Loader<qvCCBLayerRandom>, {}, {}, Draw},
    {&kLobbyLayout, &Loader<qvCCBLayerLobby>, {}, {}, Lobby},
    {&kRankRowLayout, &Loader<qvLobbyList>},

    // Widgets.
    {nullptr, &Loader<qvCutscene>, {}, {}, StoryPage},
    {nullptr, &Loader<qvUserInfo>, {}, {}, UserBar},
    {nullptr, &Loader<qvSkillSlot>, {}, {}, SkillSlot},
};

/// The name that the checks give a layout, its path below the layouts' folder without the extension: "inven" for
/// "ccb_data/inven.ccbi".
std::string LayoutName(const LayoutFile& file) {
  return std::filesystem::path(PackagedLayoutPath(file.Path()))
      .lexically_relative(kPictureSearchPaths[0])
      .replace_extension()
      .generic_string();
}

using Names = std::vector<Util::String>;

Names Listed(std::span<const std::string_view> names) {
  Names listed;
  for (const std::string_view name : names) listed.emplace_back(name);
  return listed;
}

/// A timeline that the file lacks is reported at `lacking`: the line of code that names it, or the file.
void CheckTimelines(const InspectedLayout& layout, const Names& played, const Names& awaited, const Spot& lacking,
                    const std::string& lacks = "") {
  for (const Names* names : {&played, &awaited}) {
    for (const Util::String& name : *names)
      lacking.Require(layout.Timelines().hasTimeline(name), "the game runs a timeline " + Quoted(name) + lacks);
  }
  for (const Util::String& name : awaited)
    layout.AtTimeline(name).Require(!layout.Timelines().loops(name), "must not loop: the game waits for its end");
}

/// What plays a timeline: the code of a class that the file gives a node (its loader names those), the screen
/// that shows the file (`expected`), the layer's own opening, the file's autoplay, and another timeline's `next`.
Names PlayedTimelines(const InspectedLayout& layout, const std::vector<const Expectation*>& expected) {
  Names played{Util::String(Engine::kDefaultTimeline), Util::String(layout.Get("autoplay"))};
  const auto add = [&played](const Names& names) { played.insert(played.end(), names.begin(), names.end()); };
  for (const Expectation* expectation : expected) {
    add(Listed(expectation->timelines));
    add(Listed(expectation->awaitedTimelines));
  }
  for (const std::string_view loader : layout.ValuesOf("class")) {
    if (const Engine::NodeLoader* registered = Engine::LoaderLibrary::instance().find(loader)) {
      add(Listed(registered->runs.played));
      add(Listed(registered->runs.awaited));
    }
  }
  for (const std::string_view next : layout.ValuesOf("next")) played.emplace_back(next);
  return played;
}

/// A timeline that nothing plays is a mistake in its name, or in the name of the one that should have been used.
void CheckEveryTimelineIsPlayed(const InspectedLayout& layout, const Names& played) {
  for (const std::string_view name : layout.Timelines().names()) {
    layout.AtTimeline(name).Require(std::find(played.begin(), played.end(), name) != played.end(),
                                    "nothing plays it: neither the code, nor an autoplay, nor another's next");
  }
}

constexpr const char* kLanguageNames[Host::kLanguageCount] = {"English",    "Korean",  "Japanese", "Chinese", "Spanish",
                                                              "Portuguese", "Russian", "German",   "French",  "Arabic"};

/// Each word that a label shows, in the language of the load, fits the label's box at a readable size.
void CheckWordsFit(const InspectedLayout& layout, Host::Language language) {
  const std::string code(Host::languageCode(language));
  for (const Engine::Markup::WordLabel& shown : layout.WordLabels()) {
    const Engine::Markup::Attribute* text = shown.word.find(code);
    if (!text || text->value.empty()) continue;  // reported as lacking
    const Engine::Label& label = *shown.label;
    const Engine::Size box = label.getStyle().box;
    layout.At(text->place)
        .Require(Engine::fitsReadably(label.getStyle(), label.getMetrics()),
                 "the " + std::string(kLanguageNames[static_cast<int>(language)]) + " " + Quoted(text->value) +
                     " does not fit, at " + std::to_string(static_cast<int>(Engine::kSmallestReadableFontSize)) +
                     " points or more, the box of " + std::to_string(static_cast<int>(box.width)) + " x " +
                     std::to_string(static_cast<int>(box.height)) + " that " + layout.Named(shown.named) + " gives it");
  }
}

/// The labels are laid out anew in each language, since a button's caption takes its box from its text.
void CheckWordsFitInEveryLanguage(const ContentView& content, const std::string& name, const InspectedLayout& layout) {
  CheckWordsFit(layout, Engine::language());
  if (layout.WordLabels().empty()) return;
  const Host::Language usual = Engine::language();
  for (int other = 0; other < Host::kLanguageCount; ++other) {
    const auto language = static_cast<Host::Language>(other);
    if (language == usual) continue;
    Engine::setLanguage(language);
    if (const std::optional<InspectedLayout> translated = InspectedLayout::Load(content, name))
      CheckWordsFit(*translated, language);
    Engine::drainAutoreleasePool();
  }
  Engine::setLanguage(usual);
}

Engine::Vec2 OnScreen(const Engine::Node& node) {
  const Engine::Node* parent = node.getParent();
  return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

bool StandsOnScreen(const Engine::Node& node) {
  constexpr float kTolerance = 1;
  const Engine::Vec2 at = OnScreen(node);
  return at.x >= -kTolerance && at.y >= -kTolerance && at.x <= Engine::kDesignSize.width + kTolerance &&
         at.y <= Engine::kDesignSize.height + kTolerance;
}

/// What the file does not place on the screen itself: a node that the code places, or one that holds such a node;
/// and an emitter, whose particles may fly in from beyond the edge.
bool IsPlacedElsewhere(const Engine::Node& node) {
  if (IsPlacedByCode(node) || dynamic_cast<const Engine::ParticleSystem*>(&node)) return true;
  const auto& children = node.getChildren();
  return std::any_of(children.begin(), children.end(),
                     [](const Engine::Node* child) { return IsPlacedElsewhere(*child); });
}

std::string Point(Engine::Vec2 point) {
  return std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y));
}

/// A position in points is held to the screen where the node stands on it: in a file that covers the screen, as the
/// file leaves it or at the end of a timeline, which may slide it in. A file of no size is a piece of others, whose
/// own `at` places it.
void CheckPlacements(const InspectedLayout& layout) {
  if (layout.Root().getContentSize() != Engine::kDesignSize) return;
  const std::vector<Engine::Markup::Placement>& placements = layout.Placements();
  std::optional<std::vector<std::optional<InspectedLayout>>> ends;
  for (size_t index = 0; index < placements.size(); ++index) {
    const Engine::Node& node = *placements[index].node;
    if (StandsOnScreen(node) || IsPlacedElsewhere(node)) continue;
    if (!ends) {
      ends.emplace();
      for (const std::string_view timeline : layout.Timelines().names()) ends->push_back(layout.After(timeline));
    }
    const bool slidesIn = std::any_of(ends->begin(), ends->end(), [index](const std::optional<InspectedLayout>& end) {
      return end && index < end->Placements().size() && StandsOnScreen(*end->Placements()[index].node);
    });
    const Engine::Markup::Attribute& at = placements[index].at;
    layout.At(at.writtenAt())
        .Require(slidesIn, "at=\"" + at.value + "\" places it at " + Point(OnScreen(node)) +
                               ", off the screen of 1136 x 640, and no timeline "
                               "brings it on");
  }
}

void CheckBindings(const ContentView& content, const InspectedLayout& layout) {
  auto* target = dynamic_cast<Engine::LayoutTarget*>(&layout.Root());
  if (!target) return;
  for (const Engine::Bindings::Problem& problem : target->bindings().problems()) {
    // What the code declares and the file lacks is reported where the code declares it, naming the file.
    if (problem.declaredAt) {
      content.At(CodePlace(*problem.declaredAt)).Require(false, problem.text + " " + layout.SourceName());
    } else {
      layout.AtProblem(problem, problem.name).Require(false, problem.text);
    }
  }
}

/// What a message calls a node of the file: its element, or the template that makes it, with its place when that
/// lies in a file that this one includes.
std::string Described(const InspectedLayout& layout, const Engine::Node& node, const Spot& reported) {
  const Engine::Markup::MadeNode* made = layout.MadeOf(node);
  if (!made) return "node";
  const std::string place = layout.Named(made->place);
  return "<" + made->element + ">" + (reported.PlaceText().ends_with(place) ? "" : " of " + place);
}

/// Each button that the file shows enabled at rest, as the reader leaves it, takes a tap at its centre, as the game's
/// dispatcher hands the touch to the topmost nodes first. A node in front that takes it is reported at its line,
/// naming the button; a button of the same handler and tag does what the tap was for. A popup stands in front of the
/// screen that opens it and takes every touch that its own buttons leave, so each file is judged on its own, as the
/// top layer. The buttons of an included file are judged with that file, since the class that includes it may hide or
/// disable them as it loads.
const DeclaredCheck kButtonsInReach{
    "buttons in reach",
    "each button that a layout shows enabled at rest takes a tap at its centre; a node in front that takes it is "
    "reported at its line, naming the button"};

void CheckButtonsInReach(const ContentView& content, const std::string& name) {
  // A copy of its own, since the taps press its buttons: none of the game's handlers may hear of them.
  std::optional<InspectedLayout> layout = InspectedLayout::Load(content, name);
  if (!layout) return;
  layout->ShowAsRead();
  std::vector<Engine::Button*> buttons;
  for (Engine::Node* node : layout->AllNodes()) {
    auto* button = dynamic_cast<Engine::Button*>(node);
    if (!button) continue;
    if (auto* control = dynamic_cast<Engine::Control*>(button)) control->setHandler(nullptr);
    if (auto* item = dynamic_cast<Engine::MenuItem*>(button)) item->setCallback(nullptr);
    buttons.push_back(button);
  }
  for (Engine::Button* button : buttons) {
    // A button without a handler only swallows touches; one that is hidden, disabled or off the screen is not there
    // to be tapped.
    const Engine::Markup::MadeNode* made = layout->MadeOf(*button);
    const Engine::Vec2 middle = button->getWorldBoundingBox().center();
    if (!made || !layout->Writes(*made) || button->getSelectorName().empty() ||
        !Engine::Rect(Engine::kDesignSize).contains(middle) || !button->acceptsTouchAt(middle))
      continue;
    bool takesIt = false;
    Engine::Node* inFront = nullptr;
    const std::vector<Engine::RefPtr<Engine::Node>> claimants =
        Engine::EventDispatcher::claimantsOfTouchAt(layout->Root(), middle, [&] {
          takesIt = button->isHeld();
          // A menu claims the touch for the item that it presses.
          for (Engine::Button* other : buttons) {
            if (other != button && other->isHeld() && !inFront) inFront = other;
          }
        });
    if (!inFront && !claimants.empty()) inFront = claimants.back();
    const auto* taker = dynamic_cast<const Engine::Button*>(inFront);
    if (takesIt ||
        (taker && taker->getSelectorName() == button->getSelectorName() && taker->getTag() == button->getTag()))
      continue;
    const std::string covered = "the button " + button->getSelectorName() + " (" + layout->Named(made->place) + ")";
    if (!inFront) {
      layout->AtNode(*button).Require(false, covered + " takes no touch at its centre, though it is shown and enabled");
      continue;
    }
    const Spot spot = layout->AtNode(*inFront);
    spot.Require(false, "the " + Described(*layout, *inFront, spot) + " covers " + covered +
                            ", which takes no touch at its centre");
  }
}

/// What a player can see of the node, from 0 to 1: its own opacity and that of each parent that fades its children.
float OpacityWithParents(const Engine::Node& node) {
  float opacity = node.getOpacity() / float(Engine::kOpaque);
  for (const Engine::Node* parent = node.getParent(); parent; parent = parent->getParent()) {
    if (parent->cascadesOpacity()) opacity *= parent->getOpacity() / float(Engine::kOpaque);
  }
  return opacity;
}

/// After each timeline of a file, as its end leaves the file at rest, every button of the file that takes a touch
/// (shown, enabled, with a handler) can be seen and tapped: it is not wholly transparent with its parents, it has a
/// size on the screen, and in a file that covers the screen it lies at least partly on it. A file without timelines is
/// judged as it is read. The faults of a button are reported at its line, each once, naming the timelines after which
/// it has them.
const DeclaredCheck kButtonsInSight{
    "buttons in sight",
    "after each timeline of a layout, each button that takes a touch is neither wholly transparent, nor of no size, "
    "nor wholly off the screen; else it is reported at its line, naming the timelines"};

void CheckButtonsInSight(const InspectedLayout& layout) {
  const bool coversScreen = layout.Root().getContentSize() == Engine::kDesignSize;
  const std::vector<std::string_view> timelines = layout.Timelines().names();
  std::vector<std::optional<InspectedLayout>> ends;
  for (const std::string_view timeline : timelines) ends.push_back(layout.After(timeline));
  std::vector<const InspectedLayout*> views;
  for (const std::optional<InspectedLayout>& end : ends) views.push_back(end ? &*end : nullptr);
  if (timelines.empty()) views.push_back(&layout);

  // By the button's place in the tree, which is the same in every load of the file: its faults, and after what.
  struct Seen {
    const InspectedLayout* view;
    const Engine::Button* button;
  };
  std::map<std::pair<size_t, std::string>, std::vector<std::string>> faults;
  std::map<size_t, Seen> buttons;
  for (size_t end = 0; end < views.size(); ++end) {
    if (!views[end]) continue;
    const InspectedLayout& view = *views[end];
    const std::vector<Engine::Node*> nodes = view.AllNodes();
    for (size_t index = 0; index < nodes.size(); ++index) {
      const auto* button = dynamic_cast<const Engine::Button*>(nodes[index]);
      const Engine::Markup::MadeNode* made = button ? view.MadeOf(*button) : nullptr;
      if (!made || !view.Writes(*made) || button->getSelectorName().empty() || !button->isVisibleWithAncestors() ||
          !button->isEnabled())
        continue;
      buttons.try_emplace(index, Seen{&view, button});
      const Engine::Rect box = button->getWorldBoundingBox();
      std::vector<std::string> found;
      if (OpacityWithParents(*button) == 0) found.push_back("is wholly transparent, with its parents,");
      if (box.width < 1 || box.height < 1) {
        found.push_back("is of no size on the screen (" + Point({box.width, box.height}) + ")");
      } else if (coversScreen && !IsPlacedElsewhere(*button) &&
                 box.intersection(Engine::Rect(Engine::kDesignSize)).isEmpty()) {
        found.push_back("lies wholly off the screen of 1136 x 640, at " + Point(box.center()) + ",");
      }
      for (std::string& fault : found)
        faults[{index, std::move(fault)}].emplace_back(timelines.empty() ? "" : timelines[end]);
    }
  }
  for (const auto& [fault, after] : faults) {
    std::string list = after.front().empty() ? "as the file is read" : "after " + after.front();
    for (size_t each = 1; each < after.size(); ++each) list += ", " + after[each];
    const auto& [view, button] = buttons.at(fault.first);
    view->AtNode(*button).Require(false, "the button " + button->getSelectorName() + " " + fault.second + " " + list +
                                             ", though it takes a touch");
  }
}

/// A cut scene's rows must name story pages.
void CheckUseAsStoryPage(const ContentView& content, const std::string& name, const InspectedLayout& layout) {
  for (const auto& [key, page] : content.Table<qvDataCutSceneList>().Rows) {
    content.At(*page, "FileName")
        .Require(PackagedLayoutPath(page->FileName) != Engine::Markup::layoutPath(name) ||
                     layout.Get("class") == Loader<qvCutscene>,
                 "that layout's class is not " + Quoted(Loader<qvCutscene>));
  }
}

void CheckLayout(const ContentView& content, const std::string& name) {
  const std::optional<InspectedLayout> layout = InspectedLayout::Load(content, name);
  if (!layout) return;
  CheckBindings(content, *layout);
  CheckPlacements(*layout);
  CheckUseAsStoryPage(content, name, *layout);
  Bars(*layout);
  States(*layout);

  // The game opens each file that it names as one of its layers, and gives up on a root of another class.
  for (const LayoutFile* file : LayoutFile::All()) {
    if (LayoutName(*file) != name) continue;
    layout->At().Require(dynamic_cast<qvCCBLayerBase*>(&layout->Root()),
                         "needs the class of one of the game's layers, since the game opens it (" +
                             CodePlace(file->NamedAt()).ToString() + ")");
    break;
  }

  const std::string_view loader = layout->Get("class");
  std::vector<const Expectation*> expectations;
  for (const Expectation& expected : kExpectations) {
    if (expected.file ? LayoutName(*expected.file) != name : *expected.loader != loader) continue;
    expectations.push_back(&expected);
    if (expected.loader)
      layout->At().Require(loader == *expected.loader, "its class must be " + Quoted(*expected.loader));
    CheckTimelines(*layout, Listed(expected.timelines), Listed(expected.awaitedTimelines), layout->At());
    if (expected.rules) expected.rules(content, *layout);
  }
  if (const Engine::NodeLoader* registered = Engine::LoaderLibrary::instance().find(loader)) {
    const bool isNamed = registered->registeredAt.file != nullptr;
    CheckTimelines(*layout, Listed(registered->runs.played), Listed(registered->runs.awaited),
                   isNamed ? content.At(CodePlace(registered->registeredAt)) : layout->At(),
                   isNamed ? ", which " + layout->SourceName() + " lacks" : "");
  }
  CheckEveryTimelineIsPlayed(*layout, PlayedTimelines(*layout, expectations));
  CheckWordsFitInEveryLanguage(content, name, *layout);
  CheckButtonsInReach(content, name);
  CheckButtonsInSight(*layout);
}

}  // namespace

void CheckLayouts(const ContentView& content) {
  for (const LayoutFile* file : LayoutFile::All()) {
    content.At(CodePlace(file->NamedAt()))
        .Require(content.HasFile(PackagedLayoutPath(file->Path())),
                 "the game reads " + Quoted(file->Path()) + ", which no layout of content/layouts makes");
  }

  const LayoutStage stage(content);
  for (const std::string& file : content.Files()) {
    if (!file.ends_with(".ccbi")) continue;
    std::filesystem::path name = std::filesystem::path(file).lexically_relative(kPictureSearchPaths[0]);
    if (*name.begin() == "words") {
      CheckWordCatalogue(content, file);
    } else if (*name.begin() != "shared") {
      CheckLayout(content, name.replace_extension());
    }
    Engine::drainAutoreleasePool();
  }
}

}  // namespace Pack
