/*
 * Holds single layouts to what the code behind them relies on, such as a button's tag, a member
 * hidden at rest or a timeline that ends. CheckLayout reaches most of these rules through its
 * table of expectations, one function for each entry, and calls Bars directly. A rule looks at the
 * layout as it loads, or at its state after a timeline, and reports through a Spot that points at
 * the member, selector, timeline or file concerned. Rules that look a member up by name let a
 * missing one pass and judge only what is there. IsPlacedByCode also serves the general placement
 * checks, so its answer reaches beyond the HUD.
 */
#include "pack/checks/layout_rules.h"

#include <cmath>

#include "pack/checks/inspected_layout.h"
#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_layer/challenge/qv_ccb_layer_challenge.h"
#include "qv_code/qv_layer/common/qv_common_popup.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/draw/qv_ccb_layer_random.h"
#include "qv_code/qv_layer/ingame/hud_pieces.h"
#include "qv_code/qv_layer/ingame/progress_track.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/ingame/skill_buttons.h"
#include "qv_code/qv_layer/inventory/qv_ccb_layer_inven.h"
#include "qv_code/qv_layer/lobby/qv_ccb_layer_lobby.h"
#include "qv_code/qv_layer/main/qv_achievement.h"
#include "qv_code/qv_layer/main/qv_ccb_layer_main.h"
#include "qv_code/qv_layer/result/qv_ccb_layer_reward_infinite.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_select.h"
#include "qv_code/qv_layer/select/qv_ccb_layer_stage_enter.h"
#include "qv_code/qv_layer/shop/qv_ccb_layer_shop_popup.h"
#include "qv_code/qv_layer/skill/qv_skill_slot.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"
#include "qv_code/qv_layer/stat/qv_ccb_layer_stat.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"
#include "qv_code/qv_layer/world/qv_ccb_layer_world.h"
#include "qv_code/qv_scene/in_game_states.h"
#include "qv_code/qv_scene/qv_scene_in_game.h"
#include "qv_code/qv_scene/qv_scene_main.h"
#include "qv_code/qv_scene/qv_scene_select.h"

namespace Pack::LayoutRules {
namespace {

using Engine::Node;
using Names = std::initializer_list<const char*>;

// The same four tabs are written out as the tag set in Shop and as "0 to 3" in the message of
// UserBar, so a change of this number has to be made in all three places.
constexpr int kShopTabCount = 4;
/// How far a layout may shift the pieces that the code places in screen points.
constexpr float kLargestNudge = 64;

/// Whether each of the members is in sight, or each is not, once the timeline has run.
void RequireShown(const InspectedLayout& layout, const char* timeline, Names shown, Names hidden) {
  // Without a state after the timeline there is nothing to judge, and the rule ends in silence.
  // Otherwise visibility is taken with the ancestors, so a member inside a hidden parent counts as
  // hidden even if its own flag is set. A member named in neither list is not judged, which is why
  // callers name each piece that matters in one list or the other.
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
  // The search runs on the tree as loaded, with no timeline applied. A button that only a timeline
  // brings into reach therefore fails.
  layout.AtSelector(selector).Require(Engine::findButton(layout.Root(), selector),
                                      "must be in reach before any timeline has run");
}

/// Only the screen knows these handlers, so the layout's own class does not miss them.
void RequireOwnersButtons(const InspectedLayout& layout, Names selectors) {
  // The lookup uses the bare selector; only the message adds the "owner." prefix. One button is
  // enough, and further ones with the same selector are accepted.
  for (const std::string selector : selectors)
    layout.At().Require(!layout.ButtonsOf(selector).empty(), "needs a button for " + Quoted("owner." + selector));
}

/// The handler tells its buttons apart by their tags: each of these must be there, and no other.
void RequireTags(const InspectedLayout& layout, const char* selector, const std::set<int>& tags) {
  // A set drops repeats, so two buttons may share a tag, but none may be missing or extra. For the
  // tags 0, 1, 2, buttons tagged 0, 1, 2, 2 pass, while 0, 1, 1 fail for want of 2 and 0, 1, 2, 3
  // fail for the 3. A layout with no such button fails too, as the found set is empty.
  std::set<int> found;
  for (const Engine::Button* button : layout.ButtonsOf(selector)) found.insert(button->getTag());
  std::string list;
  for (const int tag : tags) list += " " + std::to_string(tag);
  layout.AtSelector(selector).Require(found == tags, "its buttons must have the tags" + list);
}

/// Whether the node's parent measures as the screen does, give or take a shift.
bool StandsOnScreen(const Node& parent, float mostShift) {
  // Subtracting the origin separates shift from scale. On a screen of 1136 x 640, a parent moved
  // by (10, -20) at full scale gives that origin and a far corner of (1136, 640), which passes if
  // the shift allowed is 20 or more. At half scale the far corner is (568, 320) and fails whatever
  // the shift. The size has a tolerance of under one point, but the origin has only what the
  // caller allows.
  const Engine::Vec2 origin = parent.convertToWorldSpace({0, 0});
  const Engine::Vec2 far = parent.convertToWorldSpace({Engine::kDesignSize.width, Engine::kDesignSize.height}) - origin;
  return std::abs(origin.x) <= mostShift && std::abs(origin.y) <= mostShift &&
         std::abs(far.x - Engine::kDesignSize.width) < 1 && std::abs(far.y - Engine::kDesignSize.height) < 1;
}

// Pairs a HUD member with the input that its button must carry as its tag. The name is an owned
// string, because the names of the skill buttons are put together at run time.
struct Control {
  std::string member;
  InputId input;
};

// Counts from 0, while the inputs count from 1: button 0 belongs to InputId::Skill1.
std::string SkillButton(int number) { return Engine::Bindings::Numbered(SkillButtons::kButtons, number); }

const std::vector<Control>& Controls() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // CheckControls and CheckHintsPointAtControls both walk this list, and a control added here
  // comes under both rules.
  static const std::vector<Control> controls = {
      {qvCCBLayerPlay::kLeftControl, InputId::Left},
      {qvCCBLayerPlay::kRightControl, InputId::Right},
      {qvCCBLayerPlay::kEvadeControl, InputId::Evade},
      {qvCCBLayerPlay::kAttackControl, InputId::Attack},
      {SkillButton(0), InputId::Skill1},
      {SkillButton(1), InputId::Skill2},
      {SkillButton(2), InputId::Skill3},
  };
  return controls;
}

void CheckControls(const InspectedLayout& hud) {
  for (const auto& [member, input] : Controls()) {
    // A member that is absent or is no button is skipped, as it has no tag or selector to compare.
    const auto* button = dynamic_cast<Engine::Button*>(hud.Find(member));
    if (!button) continue;
    const Spot spot = hud.AtMember(member);
    spot.Require(button->getTag() == static_cast<int>(input), "its tag must be its input, " + KeyText(input));
    // The HUD follows the finger over the move buttons itself.
    spot.Require(
        IsAnyOf(input, {InputId::Left, InputId::Right}) || button->getSelectorName() == qvCCBLayerPlay::kSkillSelector,
        "must call " + Quoted(qvCCBLayerPlay::kSkillSelector));
  }
}

/// The skill buttons gather at the end of their row, so the first stands in the place of a later one.
std::string PlaceOfFirstSkill(const ContentView& content) {
  // The tutorial hero's row may borrow from another through BaseStatusChar, and then the skills
  // are counted in that other row. Should either lookup find nothing, the loop does not run and
  // the count stays 0.
  const qvDataCharacterList& characters = content.Table<qvDataCharacterList>();
  const qvDataCharacter* pupil = characters.Find(kTutorialHeroCharacter);
  if (pupil && pupil->BaseStatusChar != kNoKey) pupil = characters.Find(pupil->BaseStatusChar);
  int skills = 0;
  // A position counts only if it holds a skill and its slot lies below kSkillTreeCount. The bound
  // takes the smaller of the list's size and kSkillSlotCount, so a short list is not read past its
  // end.
  for (int position = 0; pupil && position < std::min(pupil->SkillIndexList.Size(), kSkillSlotCount); ++position)
    skills += pupil->SkillIndexList[position] != kNoKey && qvDataCharacter::kSlotOfPosition[position] < kSkillTreeCount;
  // With a tree count of 3, two skills put the first at button 1, and three put it at button 0. A
  // count of 0 is raised to 1, since 3 - 0 would name button 3, one past the last.
  return SkillButton(kSkillTreeCount - std::max(skills, 1));
}

void CheckHintsPointAtControls(const ContentView& content, const InspectedLayout& hud) {
  // Each tutorial step is matched with the control whose input it teaches; a step that teaches
  // none of the listed inputs is not judged. The fault is reported at the hint's own row in the
  // table, not in the layout, so moving a HUD button can make a data row fail.
  for (const auto& [step, hint] : content.Table<qvDataTutorialList>().Rows) {
    for (const auto& [member, input] : Controls()) {
      if (input != qvTutorial::InputTaughtBy(step)) continue;
      // Only the first skill needs its place worked out, because the button that shows it depends
      // on how many skills the hero has. The other controls are looked up under their own names.
      const Node* place = hud.Find(input == InputId::Skill1 ? PlaceOfFirstSkill(content) : member);
      content.At(*hint, "InputRect")
          .Require(!place || qvTutorial::IsOnControl(*hint, place->getWorldBoundingBox().center()),
                   "must lie over the HUD's " + Quoted(member));
    }
  }
}

/// Whether a name is one of a family of members, as a pattern with "%d" makes them.
bool IsOneOf(std::string_view name, std::string_view pattern) {
  // The stem is what stands before the "%". For a pattern "hit%d", "hit12" belongs to the family,
  // "hit" does not because a digit must follow, and "hit1a" does not because only digits may.
  const std::string_view stem = pattern.substr(0, pattern.find('%'));
  return name.starts_with(stem) && name.size() > stem.size() &&
         name.find_first_not_of("0123456789", stem.size()) == std::string_view::npos;
}

/// The pieces that pop up over the fighters; the combo stays in its corner.
bool Floats(const Node& node) {
  // The match is by node name alone, so renaming a piece in a layout takes it out of this group.
  const std::string& name = node.getName();
  return IsOneOf(name, qvCCBLayerPlay::kDamageNumbers) ||
         IsAnyOf<std::string_view>(
             name, {qvCCBLayerPlay::kCriticalMark, qvCCBLayerPlay::kBoneGain, qvCCBLayerPlay::kTimeGain});
}

void CheckFloatingPieces(const InspectedLayout& hud) {
  for (const Node* node : hud.AllNodes()) {
    if (!IsPlacedByCode(*node)) continue;
    const std::string& name = node->getName();
    const bool floats = Floats(*node);
    // A floating piece is measured by its parent, in whose coordinates its position is set. The
    // enemy bars are measured themselves, as the frame for what is placed inside them. Either
    // frame may be shifted by up to 64 points, but scaling would put the pieces in the wrong spot.
    hud.AtMember(name).Require(StandsOnScreen(floats ? *node->getParent() : *node, kLargestNudge),
                               "is placed in screen points, so it must start near the origin, unscaled");
  }
}

void CheckHelpTopic(const ContentView& content, const Spot& spot, int tag) {
  // The texts of the other tags would be rows that the menus use for something else.
  constexpr int kFirstFreeTag = 12, kLastFreeTag = 99;
  // Tags 6 and 7 are allowed besides the range, so 5, 8 and 11 are refused while 12 and 99 pass.
  const bool isFree = (tag >= kFirstFreeTag && tag <= kLastFreeTag) || IsAnyOf(tag, {6, 7});
  // The rows are looked up only for a tag that passed, and only if the content has a source for
  // the string table. This keeps one bad tag from being reported again as two missing texts.
  if (!spot.Require(isFree, "a help tag is 6, 7, or 12 to 99") || !content.SourceOf(qvDataStringTable::ms_Rtti)) return;
  spot.RequireRow<qvDataStringTable>(InventoryHelpTitle(tag));
  spot.RequireRow<qvDataStringTable>(InventoryHelpBody(tag));
}

}  // namespace

// Adding a name here has two effects: CheckFloatingPieces begins to hold the node to screen
// points, and the checks for nodes off the screen stop judging it and each node that contains it.
bool IsPlacedByCode(const Node& node) { return Floats(node) || node.getName() == qvCCBLayerPlay::kEnemyBars; }

void Hud(const ContentView& content, const InspectedLayout& layout) {
  using Hud = qvCCBLayerPlay;
  RequireOwnersButtons(layout, {qvSceneLayerIngame::kPauseSelector});
  CheckControls(layout);
  CheckHintsPointAtControls(content, layout);
  CheckFloatingPieces(layout);
  // The string has to stay alive in a local, because firstStar points into it and RequireShown
  // takes plain character pointers. Star 0 stands for the whole row in the four looks below.
  const std::string star = Engine::Bindings::Numbered(Hud::kStars, 0);
  const char* const firstStar = star.c_str();
  // Each of the four looks accounts for the clock, the first star, the attackers left and the
  // distance, as shown or as hidden. A new piece that differs between modes should be added to all
  // four calls, or a look that forgets it goes unnoticed.
  RequireShown(layout, Hud::kDefaultLook, {Hud::kClock, firstStar}, {Hud::kAttackersLeft, Hud::kDistance});
  RequireShown(layout, Hud::kDefenceLook, {Hud::kAttackersLeft}, {Hud::kClock, firstStar, Hud::kDistance});
  RequireShown(layout, Hud::kEndlessLook, {Hud::kClock, Hud::kDistance}, {firstStar, Hud::kAttackersLeft});
  RequireShown(layout, Hud::kTutorialLook, {}, {Hud::kClock, firstStar, Hud::kAttackersLeft, Hud::kDistance});
  for (const char* member : {Hud::kCompanionBar, ProgressTrack::kLine, ProgressTrack::kEnemyModel}) {
    // The sprite must use its whole texture: a frame cut from a larger sheet differs in size from
    // its texture and fails, as does a sprite with no texture.
    const auto* sprite = dynamic_cast<Engine::Sprite*>(layout.Find(member));
    layout.AtMember(member).Require(
        !sprite || (sprite->getTexture() && sprite->getTexture()->getContentSize() == sprite->getContentSize()),
        "needs a picture of just its size");
  }
}

void Banners(const ContentView&, const InspectedLayout& layout) {
  for (const char* banner : {InGameState::kStartBanner, InGameState::kBossBanner}) {
    // The comparison is strict, so a banner exactly as long as the start state fails. The boss
    // banner is held to the same limit. The message writes the seconds out, so it must change
    // along with kSeconds.
    layout.AtTimeline(banner).Require(layout.Timelines().getLength(banner) < InGameState_Start::kSeconds,
                                      "must be over in under 2 s, or it covers the fight");
  }
}

void Pause(const ContentView&, const InspectedLayout& layout) {
  // Going to the background shows it without its timeline.
  for (const char* selector : {qvSceneLayerIngame::kResumeSelector, qvSceneLayerIngame::kMainMenuSelector})
    RequireTappableAtRest(layout, selector);
}

void Hint(const ContentView&, const InspectedLayout& layout) {
  // Only the root's own flag counts; hiding the children instead would not satisfy the rule.
  layout.At().Require(!layout.Root().isVisible(), "must start hidden: the game waits while it shows");
}

void ChallengeResult(const ContentView& content, const InspectedLayout& layout) {
  // The table gives a layout a single rule function, so a screen that needs the shield and more
  // calls Shielded from its own rule.
  Shielded(content, layout);
  RequireTappableAtRest(layout, qvCCBLayerRewardInfinite::kOkSelector);
}

void MainMenu(const ContentView&, const InspectedLayout& layout) {
  RequireOwnersButtons(layout, {qvSceneLayerMain::kAchievementSelector, qvSceneLayerMain::kPostboxSelector,
                                qvSceneLayerMain::kOptionSelector});
  const Node* whole = layout.Find(qvCCBLayerMain::kWholePicture);
  layout.AtMember(qvCCBLayerMain::kWholePicture).Require(!whole || !whole->isVisible(), "must start hidden");
}

void Worlds(const ContentView&, const InspectedLayout& layout) {
  RequireTags(layout, qvCCBLayerWorld::kEnterWorldSelector, {0, 1, 2, 3});
}

void Stages(const ContentView&, const InspectedLayout& layout) {
  using Owner = qvSceneLayerSelect;
  RequireOwnersButtons(layout, {Owner::kSelectStageSelector, Owner::kStarListSelector, Owner::kBackSelector,
                                Owner::kInventorySelector, Owner::kSlotSelector, Owner::kSkillSelector});
  layout.AtTimeline(qvCCBLayerSelect::kRewardDueTimeline)
      .Require(!layout.Calls(qvCCBLayerSelect::kRewardDueTimeline, qvCCBLayerSelect::kShowStarsSelector),
               "must not call " + Quoted(qvCCBLayerSelect::kShowStarsSelector) + ", which would cut it short");
}

void StageStart(const ContentView&, const InspectedLayout& layout) {
  // Both screens that start a stage name it alike.
  static_assert(std::string_view(qvCCBLayerStageEnter::kPotion) == qvCCBLayerChallenge::kPotion);
  const char* const member = qvCCBLayerStageEnter::kPotion;
  // The potion is a layer with timelines of its own, and those are judged here, not the timelines
  // of the screen around it.
  const auto* potion = dynamic_cast<qvCCBLayerBase*>(layout.Find(member));
  const Engine::TimelineManager* timelines = potion ? potion->GetAnimMgr() : nullptr;
  // Both halves matter: a missing default timeline and one that loops alike give no end to wait
  // for.
  layout.AtMember(member).Require(
      !timelines || (timelines->hasTimeline(Engine::kDefaultTimeline) && !timelines->loops(Engine::kDefaultTimeline)),
      "needs a timeline " + Quoted(Engine::kDefaultTimeline) + " that ends, or the stage never starts");
}

void Shop(const ContentView&, const InspectedLayout& layout) {
  RequireTags(layout, qvCCBLayerShopPopup::kTabSelector, {0, 1, 2, 3});
}

void Inventory(const ContentView& content, const InspectedLayout& layout) {
  RequireTags(layout, qvCCBLayerInven::kSortSelector, {0, 1, 2, 3, 4});
  for (const Engine::Button* button : layout.ButtonsOf(qvCCBLayerInven::kHelpSelector))
    CheckHelpTopic(content, layout.AtSelector(qvCCBLayerInven::kHelpSelector), button->getTag());
  // These nodes carry a help topic in their tag just as the help buttons do, and are found by the
  // prefix of their names, so a node that happens to share the prefix is held to the rule as well.
  for (const Node* node : layout.AllNodes()) {
    if (node->getName().starts_with(qvCCBLayerInven::kStatNames))
      CheckHelpTopic(content, layout.AtMember(node->getName()), node->getTag());
  }
}

void Stats(const ContentView&, const InspectedLayout& layout) {
  RequireTags(layout, qvCCBLayerStat::kCharacterSelector, {0, 1});
}

void SlotMachine(const ContentView&, const InspectedLayout& layout) {
  for (const char* member : {qvCCBLayerSlot::kLeverTop, qvCCBLayerSlot::kLeverBottom}) {
    const Node* box = layout.Find(member);
    // No shift at all is allowed here, unlike for the HUD's pieces. With such a parent, the
    // coordinates of the box are screen coordinates.
    layout.AtMember(member).Require(!box || (!box->getBoundingBox().isEmpty() && StandsOnScreen(*box->getParent(), 0)),
                                    "needs a size, and a parent that is neither moved nor scaled");
  }
  const Node* top = layout.Find(qvCCBLayerSlot::kLeverTop);
  const Node* bottom = layout.Find(qvCCBLayerSlot::kLeverBottom);
  // Comparing the two heights directly makes sense only because the loop above holds both parents
  // to the screen's frame. Y grows upwards, so the lower end has the smaller value, and equal
  // heights fail.
  layout.AtMember(qvCCBLayerSlot::kLeverBottom)
      .Require(!top || !bottom || bottom->getPositionY() < top->getPositionY(), "must lie below the lever's start");
}

void Draw(const ContentView&, const InspectedLayout& layout) {
  // The tags are the values of the enum, so renumbering AssetType means changing the tags in the
  // layout too.
  RequireTags(layout, qvCCBLayerRandom::kSelectSelector,
              {static_cast<int>(AssetType::SilverToken), static_cast<int>(AssetType::GoldToken)});
}

void Lobby(const ContentView&, const InspectedLayout& layout) {
  RequireTags(layout, qvCCBLayerLobby::kTabSelector, {0, 1, 2});
}

void MessageBox(const ContentView&, const InspectedLayout& layout) {
  using Popup = qvCommonPopup;
  // The four calls cover one or two answers, with and without the edit frame. Each names all three
  // buttons and the frame, so a leftover from another form of the popup is caught.
  RequireShown(layout, Popup::kNormalOk, {Popup::kOkButton}, {Popup::kYesButton, Popup::kNoButton, Popup::kEditFrame});
  RequireShown(layout, Popup::kNormalYesNo, {Popup::kYesButton, Popup::kNoButton},
               {Popup::kOkButton, Popup::kEditFrame});
  RequireShown(layout, Popup::kEditOk, {Popup::kOkButton, Popup::kEditFrame}, {Popup::kYesButton, Popup::kNoButton});
  RequireShown(layout, Popup::kEditYesNo, {Popup::kYesButton, Popup::kNoButton, Popup::kEditFrame}, {Popup::kOkButton});
}

void UserBar(const ContentView&, const InspectedLayout& layout) {
  // Unlike RequireTags, this checks only the range: the bar may offer some of the tabs, or have no
  // shop button at all.
  for (const Engine::Button* button : layout.ButtonsOf(qvUserInfo::kShopSelector)) {
    layout.AtSelector(qvUserInfo::kShopSelector)
        .Require(button->getTag() >= 0 && button->getTag() < kShopTabCount,
                 "its tag must be a tab of the shop, 0 to 3");
  }
}

void SkillSlot(const ContentView&, const InspectedLayout& layout) {
  // The first entry spells out std::pair because the list's type is deduced from it; with bare
  // braces throughout, the loop would not compile.
  for (const auto& [timeline, member] : {std::pair{qvSkillSlot::kOwnedTimeline, qvSkillSlot::kSkillButton},
                                         {qvSkillSlot::kJustBoughtTimeline, qvSkillSlot::kSkillButton},
                                         {qvSkillSlot::kForSaleTimeline, qvSkillSlot::kBuyButton}}) {
    const std::optional<InspectedLayout> after = layout.After(timeline);
    const auto* button = after ? dynamic_cast<Engine::Button*>(after->Find(member)) : nullptr;
    // The touch is tried at the button's centre in the state that the timeline leaves, so being
    // visible is not enough if the button does not accept it.
    layout.AtTimeline(timeline).Require(!button || button->acceptsTouchAt(button->getWorldBoundingBox().center()),
                                        "must leave " + Quoted(member) + " tappable");
  }
}

void StoryPage(const ContentView&, const InspectedLayout& layout) {
  // The name is tested for being empty first, so a file without an autoplay fails before the
  // question of looping comes up.
  const std::string_view timeline = layout.Get("autoplay");
  layout.At().Require(!timeline.empty() && !layout.Timelines().loops(timeline),
                      "needs an autoplay timeline that ends, or the page never turns");
}

void Shielded(const ContentView&, const InspectedLayout& layout) {
  // An empty selector picks out the buttons without a handler, which only swallow touches; a
  // shield is one of these.
  const std::vector<Engine::Button*> inert = layout.ButtonsOf("");
  // One button has to accept both opposite corners, a point in from the edges: (1, 1) and (1135,
  // 639) on a screen of 1136 x 640. Two shields that cover half the screen each do not add up.
  const auto coversScreen = [](const Engine::Button* button) {
    return button->acceptsTouchAt({1, 1}) &&
           button->acceptsTouchAt({Engine::kDesignSize.width - 1, Engine::kDesignSize.height - 1});
  };
  layout.At().Require(std::any_of(inert.begin(), inert.end(), coversScreen),
                      "needs a <shield/>, or touches reach what lies beneath");
  // The root may itself be a popup; the rule is against one nested below it.
  for (Node* node : layout.AllNodes()) {
    layout.At().Require(node == &layout.Root() || !dynamic_cast<qvCCBLayerPopupBase*>(node),
                        "a popup inside it would take every touch, even while this is hidden");
  }
}

void Bars(const InspectedLayout& layout) {
  for (const char* member :
       {qvUserInfo::kHealthBar, qvUserInfo::kExpBar, qvCCBLayerMain::kLevelBar, qvCCBLayerSelect::kStarGauge,
        qvAchievement::kProgressBar, qvCCBLayerBossBar::kBar, qvCCBLayerPlay::kCompanionBar, ProgressTrack::kLine}) {
    // A bar of an included file is judged with that file.
    const Node* bar = layout.Binds(member) ? layout.Find(member) : nullptr;
    // CheckLayout runs this on each layout it loads, whatever its class, so a name that the layout
    // does not bind passes. The anchor must be exactly 0: a centred bar, at 0.5, fails.
    layout.AtMember(member).Require(!bar || bar->getAnchorPoint().x == 0, "must be anchored at its left end");
  }
}

}  // namespace Pack::LayoutRules
