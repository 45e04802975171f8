/*
 * Shows one reward at a time: SetReward fills the picture or the count that the kind needs, then
 * plays the timeline of that kind. Amounts go through ShowAmount, while skills and puzzle pieces
 * set a sprite of their own and leave the count's text as it was. The sprites and the label come
 * from the layout by name, so a reward can be set only once they are bound.
 */
#include "qv_code/qv_layer/common/qv_level_up_reward_icon.h"

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

namespace {

// By the kind of reward.
constexpr const char* kBoneTimeline = "bone";
constexpr const char* kRubyTimeline = "ruby";
constexpr const char* kTokenTimeline = "token";
constexpr const char* kGoldTokenTimeline = "goldtoken";
constexpr const char* kPotionTimeline = "potion";
constexpr const char* kSkillTimeline = "skill";
constexpr const char* kPuzzleTimeline = "puzzle";
constexpr std::string_view kTimelines[] = {kBoneTimeline,   kRubyTimeline,  kTokenTimeline, kGoldTokenTimeline,
                                           kPotionTimeline, kSkillTimeline, kPuzzleTimeline};

/// By puzzle id.
const IO::FixedFile kPuzzlePieces{
    IO::FixedFile::Picture, "ui_main/main_pumo_img_%02d.png", {IO::FilePart::Numbers(0, kPuzzlePieceCount)}};

const bool kRegistered =
    Engine::registerLoader<qvLevelUpRewardIcon>("CCBLayerLevelUpRewardIconLoader", {.played = kTimelines});

}  // namespace

void qvLevelUpRewardIcon::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("sprSkillIcon", m_skillPicture);
  bind.Member("sprPuzzleIcon", m_puzzlePicture);
  bind.Member("labelCount", m_count);
}

void qvLevelUpRewardIcon::SetReward(AssetType kind, int value) {
  switch (kind) {
    case AssetType::Bone: ShowAmount(kBoneTimeline, value); break;
    case AssetType::Ruby: ShowAmount(kRubyTimeline, value); break;
    case AssetType::SilverToken: ShowAmount(kTokenTimeline, value); break;
    case AssetType::GoldToken: ShowAmount(kGoldTokenTimeline, value); break;
    case AssetType::Potion:
      ShowAmount(kPotionTimeline, value);
      // Has to follow ShowAmount, which has just written "x-1" for this value.
      if (value == kFullRefill) m_count->setString("MAX");
      break;
    case AssetType::Skill:
      // A key without a row keeps the previous picture, but the timeline still plays.
      if (const qvDataSkill* skill = DesignTable<qvDataSkillList>().Find(value))
        m_skillPicture->setPicture(skill->GetIconPath());
      PlayAnim(kSkillTimeline);
      break;
    case AssetType::Puzzle:
      // The number is padded to two digits, so piece 3 takes main_pumo_img_03.png.
      m_puzzlePicture->setPicture(kPuzzlePieces.Name(value));
      PlayAnim(kPuzzleTimeline);
      break;
    default: break;
  }
}

// SetReward goes on writing the text of the hidden label, and does not itself make it visible
// again.
void qvLevelUpRewardIcon::HideCount() { m_count->setVisible(false); }

void qvLevelUpRewardIcon::ShowAmount(const char* timeline, int amount) {
  m_count->setString(Util::String::StaticFormat("x%d", amount));
  PlayAnim(timeline);
}
