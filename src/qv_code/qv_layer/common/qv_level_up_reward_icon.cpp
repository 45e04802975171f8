#include "qv_code/qv_layer/common/qv_level_up_reward_icon.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvLevelUpRewardIcon>("CCBLayerLevelUpRewardIconLoader");

}  // namespace

void qvLevelUpRewardIcon::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("sprSkillIcon", m_skillPicture);
  bind.Member("sprPuzzleIcon", m_puzzlePicture);
  bind.Member("labelCount", m_count);
}

void qvLevelUpRewardIcon::SetReward(AssetType kind, int value) {
  switch (kind) {
    case AssetType::Bone: ShowAmount("bone", value); break;
    case AssetType::Ruby: ShowAmount("ruby", value); break;
    case AssetType::SilverToken: ShowAmount("token", value); break;
    case AssetType::GoldToken: ShowAmount("goldtoken", value); break;
    case AssetType::Potion:
      ShowAmount("potion", value);
      if (value == kFullRefill) m_count->setString("MAX");
      break;
    case AssetType::Skill:
      if (const qvDataSkill* skill = DesignTable<qvDataSkillList>().Find(value))
        m_skillPicture->setPicture("icon_skill/" + skill->SkillIcon + ".png");
      PlayAnim("skill");
      break;
    case AssetType::Puzzle:
      m_puzzlePicture->setPicture(Util::String::StaticFormat("ui_main/main_pumo_img_%02d.png", value));
      PlayAnim("puzzle");
      break;
    default: break;
  }
}

void qvLevelUpRewardIcon::HideCount() { m_count->setVisible(false); }

void qvLevelUpRewardIcon::ShowAmount(const char* timeline, int amount) {
  m_count->setString(Util::String::StaticFormat("x%d", amount));
  PlayAnim(timeline);
}
