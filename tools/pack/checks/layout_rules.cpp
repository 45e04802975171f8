#include "pack/checks/layout_rules.h"

#include <cmath>

#include "pack/checks/inspected_layout.h"
#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"
#include "qv_code/qv_scene/in_game_states.h"

namespace Pack::LayoutRules {
namespace {

using Engine::Node;
using Names = std::initializer_list<const char*>;

constexpr int kShopTabCount = 4;
/// How far a layout may shift the pieces that the code places in screen points.
constexpr float kLargestNudge = 64;

/// Whether each of the members is in sight, or each is not, once the timeline has run.
void RequireShown(const InspectedLayout& layout, const char* timeline, Names shown, Names hidden) {
  const std::optional<InspectedLayout> after = layout.After(timeline);
  if (!after) return;
  const auto require = [&](const char* member, bool visible) {
    const Node* node = after->Find(member);
    layout.AtTimeline(timeline).Require(!node || node->isVisibleWithAncestors() == visible,
                                        (visible ? "must show " : "must hide ") + Quoted(member));
  };
  for (const char* member : shown) require(member, true);
  for (const char* member : hidden) require(member, false);
}

void RequireTappableAtRest(const InspectedLayout& layout, const char* selector) {
  layout.AtSelector(selector).Require(Engine::findButton(layout.Root(), selector),
                                      "must be in reach before any timeline has run");
}

/// Only the screen knows these handlers, so the layout's own class does not miss them.
void RequireOwnersButtons(const InspectedLayout& layout, Names selectors) {
  for (const std::string selector : selectors)
    layout.At().Require(!layout.ButtonsOf(selector).empty(), "needs a button for " + Quoted("owner." + selector));
}

/// The handler tells its buttons apart by their tags: each of these must be there, and no other.
void RequireTags(const InspectedLayout& layout, const char* selector, const std::set<int>& tags) {
  std::set<int> found;
  for (const Engine::Button* button : layout.ButtonsOf(selector)) found.insert(button->getTag());
  std::string list;
  for (const int tag : tags) list += " " + std::to_string(tag);
  layout.AtSelector(selector).Require(found == tags, "its buttons must have the tags" + list);
}

/// Whether the node's parent measures as the screen does, give or take a shift.
bool StandsOnScreen(const Node& parent, float mostShift) {
  const Engine::Vec2 origin = parent.convertToWorldSpace({0, 0});
  const Engine::Vec2 far = parent.convertToWorldSpace({Engine::kDesignSize.width, Engine::kDesignSize.height}) - origin;
  return std::abs(origin.x) <= mostShift && std::abs(origin.y) <= mostShift &&
         std::abs(far.x - Engine::kDesignSize.width) < 1 && std::abs(far.y - Engine::kDesignSize.height) < 1;
}

struct Control {
  const char* member;
  InputId input;
};

constexpr Control kControls[] = {
    {"ctrlLeft", InputId::Left},           {"ctrlRight", InputId::Right},   {"ctrlEvade", InputId::Evade},
    {"ctrlNormalAttack", InputId::Attack}, {"ctrlSkill0", InputId::Skill1}, {"ctrlSkill1", InputId::Skill2},
    {"ctrlSkill2", InputId::Skill3},
};

void CheckControls(const InspectedLayout& hud) {
  for (const auto& [member, input] : kControls) {
    const auto* button = dynamic_cast<Engine::Button*>(hud.Find(member));
    if (!button) continue;
    const Spot spot = hud.AtMember(member);
    spot.Require(button->getTag() == static_cast<int>(input), "its tag must be its input, " + KeyText(input));
    // The HUD follows the finger over the move buttons itself.
    spot.Require(IsAnyOf(input, {InputId::Left, InputId::Right}) || button->getSelectorName() == "onSkill",
                 "must call \"onSkill\"");
  }
}

/// The skill buttons gather at the end of their row, so the first stands in the place of a later one.
std::string PlaceOfFirstSkill(const ContentView& content) {
  const qvDataCharacterList& characters = content.Table<qvDataCharacterList>();
  const qvDataCharacter* pupil = characters.Find(kTutorialHeroCharacter);
  if (pupil && pupil->BaseStatusChar != kNoKey) pupil = characters.Find(pupil->BaseStatusChar);
  int skills = 0;
  for (int position = 0; pupil && position < std::min(pupil->SkillIndexList.Size(), kSkillSlotCount); ++position)
    skills += pupil->SkillIndexList[position] != kNoKey && qvDataCharacter::kSlotOfPosition[position] < kSkillTreeCount;
  return "ctrlSkill" + std::to_string(kSkillTreeCount - std::max(skills, 1));
}

void CheckHintsPointAtControls(const ContentView& content, const InspectedLayout& hud) {
  for (const auto& [step, hint] : content.Table<qvDataTutorialList>().Rows) {
    for (const auto& [member, input] : kControls) {
      if (input != qvTutorial::InputTaughtBy(step)) continue;
      const Node* place = hud.Find(input == InputId::Skill1 ? PlaceOfFirstSkill(content) : member);
      content.At(*hint, "InputRect")
          .Require(!place || qvTutorial::IsOnControl(*hint, place->getWorldBoundingBox().center()),
                   "must lie over the HUD's " + Quoted(member));
    }
  }
}

bool Floats(const Node& node) { return node.getName().starts_with("ccbAni") && node.getName() != "ccbAniCombo"; }

void CheckFloatingPieces(const InspectedLayout& hud) {
  for (const Node* node : hud.AllNodes()) {
    if (!IsPlacedByCode(*node)) continue;
    const std::string& name = node->getName();
    const bool floats = Floats(*node);
    hud.AtMember(name).Require(StandsOnScreen(floats ? *node->getParent() : *node, kLargestNudge),
                               "is placed in screen points, so it must start near the origin, unscaled");
  }
}

void CheckHelpTopic(const ContentView& content, const Spot& spot, int tag) {
  // The texts of the other tags would be rows that the menus use for something else.
  constexpr int kFirstFreeTag = 12, kLastFreeTag = 99;
  const bool isFree = (tag >= kFirstFreeTag && tag <= kLastFreeTag) || IsAnyOf(tag, {6, 7});
  if (!spot.Require(isFree, "a help tag is 6, 7, or 12 to 99") || !content.SourceOf(qvDataStringTable::ms_Rtti)) return;
  spot.RequireRow<qvDataStringTable>(InventoryHelpTitle(tag));
  spot.RequireRow<qvDataStringTable>(InventoryHelpBody(tag));
}

}  // namespace

bool IsPlacedByCode(const Node& node) { return Floats(node) || node.getName() == "nodeEnemryHP"; }

void Hud(const ContentView& content, const InspectedLayout& layout) {
  RequireOwnersButtons(layout, {"onPause"});
  CheckControls(layout);
  CheckHintsPointAtControls(content, layout);
  CheckFloatingPieces(layout);
  RequireShown(layout, "timeline_default", {"numTime", "sptStar0"}, {"ccbScore", "labelDist"});
  RequireShown(layout, "timeline_defence", {"ccbScore"}, {"numTime", "sptStar0", "labelDist"});
  RequireShown(layout, "timeline_infinite", {"numTime", "labelDist"}, {"sptStar0", "ccbScore"});
  RequireShown(layout, "timeline_tutorial", {}, {"numTime", "sptStar0", "ccbScore", "labelDist"});
  for (const char* member : {"sprHpDeru", "sprProgressBar", "sprProgressEnemy"}) {
    const auto* sprite = dynamic_cast<Engine::Sprite*>(layout.Find(member));
    layout.AtMember(member).Require(
        !sprite || (sprite->getTexture() && sprite->getTexture()->getContentSize() == sprite->getContentSize()),
        "needs a picture of just its size");
  }
}

void Banners(const ContentView&, const InspectedLayout& layout) {
  for (const char* banner : {"ani_gamestart", "ani_boss_start"}) {
    layout.AtTimeline(banner).Require(layout.Timelines().getLength(banner) < InGameState_Start::kSeconds,
                                      "must be over in under 2 s, or it covers the fight");
  }
}

void Pause(const ContentView&, const InspectedLayout& layout) {
  // Going to the background shows it without its timeline.
  for (const char* selector : {"onResume", "onMainMenu"}) RequireTappableAtRest(layout, selector);
}

void Hint(const ContentView&, const InspectedLayout& layout) {
  layout.At().Require(!layout.Root().isVisible(), "must start hidden: the game waits while it shows");
}

void ChallengeResult(const ContentView& content, const InspectedLayout& layout) {
  Shielded(content, layout);
  RequireTappableAtRest(layout, "onOk");
}

void MainMenu(const ContentView&, const InspectedLayout& layout) {
  RequireOwnersButtons(layout, {"onAchievement", "onPostbox", "onOption"});
  const Node* whole = layout.Find("sprPumoComplete");
  layout.AtMember("sprPumoComplete").Require(!whole || !whole->isVisible(), "must start hidden");
}

void Worlds(const ContentView&, const InspectedLayout& layout) { RequireTags(layout, "onEnterWorld", {0, 1, 2, 3}); }

void Stages(const ContentView&, const InspectedLayout& layout) {
  RequireOwnersButtons(layout, {"onSelectStage", "onShowCollectStarList", "onBack", "onInven", "onSlot", "onSkill"});
  layout.AtTimeline("play_get_star_reward")
      .Require(!layout.Calls("play_get_star_reward", "onPlayDefaultAnim"),
               "must not call \"onPlayDefaultAnim\", which would cut it short");
}

void StageStart(const ContentView&, const InspectedLayout& layout) {
  const auto* potion = dynamic_cast<qvCCBLayerBase*>(layout.Find("ccbPotion"));
  const Engine::TimelineManager* timelines = potion ? potion->GetAnimMgr() : nullptr;
  layout.AtMember("ccbPotion")
      .Require(!timelines || (timelines->hasTimeline("play") && !timelines->loops("play")),
               "needs a timeline \"play\" that ends, or the stage never starts");
}

void Shop(const ContentView&, const InspectedLayout& layout) { RequireTags(layout, "onTab", {0, 1, 2, 3}); }

void Inventory(const ContentView& content, const InspectedLayout& layout) {
  RequireTags(layout, "onSortItem", {0, 1, 2, 3, 4});
  for (const Engine::Button* button : layout.ButtonsOf("onHelpStat"))
    CheckHelpTopic(content, layout.AtSelector("onHelpStat"), button->getTag());
  for (const Node* node : layout.AllNodes()) {
    if (node->getName().starts_with("txtName"))
      CheckHelpTopic(content, layout.AtMember(node->getName()), node->getTag());
  }
}

void Stats(const ContentView&, const InspectedLayout& layout) { RequireTags(layout, "onChar", {0, 1}); }

void SlotMachine(const ContentView&, const InspectedLayout& layout) {
  for (const char* member : {"NodeSlotBarStart", "NodeSlotBarEnd"}) {
    const Node* box = layout.Find(member);
    layout.AtMember(member).Require(!box || (!box->getBoundingBox().isEmpty() && StandsOnScreen(*box->getParent(), 0)),
                                    "needs a size, and a parent that is neither moved nor scaled");
  }
  const Node* top = layout.Find("NodeSlotBarStart");
  const Node* bottom = layout.Find("NodeSlotBarEnd");
  layout.AtMember("NodeSlotBarEnd")
      .Require(!top || !bottom || bottom->getPositionY() < top->getPositionY(), "must lie below the lever's start");
}

void Draw(const ContentView&, const InspectedLayout& layout) {
  RequireTags(layout, "onSelect", {static_cast<int>(AssetType::SilverToken), static_cast<int>(AssetType::GoldToken)});
}

void Lobby(const ContentView&, const InspectedLayout& layout) { RequireTags(layout, "onTab", {0, 1, 2}); }

void MessageBox(const ContentView&, const InspectedLayout& layout) {
  RequireShown(layout, "play_normal_ok", {"btnOk"}, {"btnYes", "btnNo", "sprEdit"});
  RequireShown(layout, "play_normal_yesno", {"btnYes", "btnNo"}, {"btnOk", "sprEdit"});
  RequireShown(layout, "play_edit_ok", {"btnOk", "sprEdit"}, {"btnYes", "btnNo"});
  RequireShown(layout, "play_edit_yesno", {"btnYes", "btnNo", "sprEdit"}, {"btnOk"});
}

void UserBar(const ContentView&, const InspectedLayout& layout) {
  for (const Engine::Button* button : layout.ButtonsOf("onShowShop")) {
    layout.AtSelector("onShowShop")
        .Require(button->getTag() >= 0 && button->getTag() < kShopTabCount,
                 "its tag must be a tab of the shop, 0 to 3");
  }
}

void SkillSlot(const ContentView&, const InspectedLayout& layout) {
  for (const auto& [timeline, member] :
       {std::pair{"normal", "btnSkill"}, {"open_fx", "btnSkill"}, {"open", "btnBuy"}}) {
    const std::optional<InspectedLayout> after = layout.After(timeline);
    const auto* button = after ? dynamic_cast<Engine::Button*>(after->Find(member)) : nullptr;
    layout.AtTimeline(timeline).Require(!button || button->acceptsTouchAt(button->getWorldBoundingBox().center()),
                                        "must leave " + Quoted(member) + " tappable");
  }
}

void StoryPage(const ContentView&, const InspectedLayout& layout) {
  const std::string_view timeline = layout.Get("autoplay");
  layout.At().Require(!timeline.empty() && !layout.Timelines().loops(timeline),
                      "needs an autoplay timeline that ends, or the page never turns");
}

void Shielded(const ContentView&, const InspectedLayout& layout) {
  const std::vector<Engine::Button*> inert = layout.ButtonsOf("");
  const auto coversScreen = [](const Engine::Button* button) {
    return button->acceptsTouchAt({1, 1}) &&
           button->acceptsTouchAt({Engine::kDesignSize.width - 1, Engine::kDesignSize.height - 1});
  };
  layout.At().Require(std::any_of(inert.begin(), inert.end(), coversScreen),
                      "needs a <shield/>, or touches reach what lies beneath");
  for (Node* node : layout.AllNodes()) {
    layout.At().Require(node == &layout.Root() || !dynamic_cast<qvCCBLayerPopupBase*>(node),
                        "a popup inside it would take every touch, even while this is hidden");
  }
}

void Bars(const InspectedLayout& layout) {
  for (const char* member : {"sprPlayerHp", "sprPlayerExp", "sprLevelBar", "sprStarGauge", "sprProgress", "sprBossBar",
                             "sprHpDeru", "sprProgressBar"}) {
    // A bar of an included file is judged with that file.
    const Node* bar = layout.Binds(member) ? layout.Find(member) : nullptr;
    layout.AtMember(member).Require(!bar || bar->getAnchorPoint().x == 0, "must be anchored at its left end");
  }
}

}  // namespace Pack::LayoutRules
