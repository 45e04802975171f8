/*
 * Fills one stage button through three separate calls. UpdateStageInfo writes the number and the
 * tag, EnableStageInfo sets the button's enabled state and the stars, and SetStageData reads that
 * enabled state back to choose the portrait. SetStageData therefore has to come after
 * EnableStageInfo, and again when the stage opens.
 */
#include "qv_code/qv_layer/select/qv_ccb_layer_stage_select.h"

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

namespace {

const IO::FixedFile kUnknownBoss{IO::FixedFile::Picture, "icon_monster/icon_unknown_base.png"};

const bool kRegistered = Engine::registerLoader<qvCCBLayerStageSelect>("CCBLayerStageSelectLoader");

}  // namespace

void qvCCBLayerStageSelect::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelStage", m_number);
  bind.Member("SprBossIcon", m_bossMark);
  bind.Member("SprMonster", m_bossPortrait);
  bind.Member("btnStage", m_button);
  bind.Members("sprStar%d", m_stars);
}

void qvCCBLayerStageSelect::UpdateStageInfo(int stage) {
  // Stage 0 reads as 1 on the label, while the tag keeps the 0.
  m_number->setString(Util::String::FromInt(stage + 1));
  m_button->setTag(stage);
}

void qvCCBLayerStageSelect::EnableStageInfo(bool open, int stars) {
  m_number->setVisible(open);
  m_button->setEnabled(open);
  ShowStars(m_stars, open ? stars : 0);
}

void qvCCBLayerStageSelect::SetStageData(const qvDataStage& stage) {
  const int bossKey = stage.GetBadgeCharacter();
  m_bossMark->setVisible(bossKey != kNoKey);
  // A key without a row in the character table leaves the portrait's picture as it was.
  if (const qvDataCharacter* boss = DesignTable<qvDataCharacterList>().Find(bossKey)) {
    m_bossPortrait->setPicture(m_button->isEnabled() ? boss->IconName.View() : kUnknownBoss.Name());
  }
}
