/*
 * Fills in the small HUD pieces and registers their loaders. Each DeclareBindings ties a layout's
 * nodes to the members that the setters write to, so a piece has to be loaded before it is given
 * anything to show. Numbers set their text and play through ShowText, the boss bar only changes
 * its icon and scale, and the achievement looks up its own text and stars and hides itself when
 * its timeline ends.
 */
#include "qv_code/qv_layer/ingame/hud_pieces.h"

#include "framework/io/uri.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

namespace {

using Engine::registerLoader;

// Each piece shows itself with "play". A number that pops up, and the achievement, go when it ends.
constexpr std::string_view kShow[] = {Engine::kDefaultTimeline};
constexpr std::string_view kBossBarTimelines[] = {Engine::kDefaultTimeline, qvCCBLayerBossBar::kHitTimeline};

// Initialising this constant is what registers the loaders; its value is not needed for anything
// else here.
const bool kRegistered = registerLoader<qvCCBLayerAniDamage>("CCBLayerAniDamageLoader", {.awaited = kShow}) &&
                         registerLoader<qvCCBLayerAniGetBone>("CCBLayerAniGetBoneLoader", {.awaited = kShow}) &&
                         registerLoader<qvCCBLayerAniCombo>("CCBLayerAniComboLoader", {.played = kShow}) &&
                         registerLoader<qvCCBLayerAniCritical>("CCBLayerAniCriticalLoader", {.awaited = kShow}) &&
                         registerLoader<qvCCBLayerBossBar>("CCBLayerBossBarLoader", {.played = kBossBarTimelines}) &&
                         registerLoader<qvCCBLayerAchievement>("CCBLayerAchievementLoaderIngame", {.awaited = kShow}) &&
                         registerLoader<qvCCBLayerInGame>("CCBLayerInGameLoader", Engine::Timelines::Withheld);

constexpr float kBoneCountOutline = 3;
constexpr float kBoneCountKerning = -10;

}  // namespace

void HudNumber::ShowText(std::string_view text) {
  m_label->setString(text);
  ShowAndPlay();
}

void qvCCBLayerAniDamage::DeclareBindings(Engine::Bindings& bind) { bind.Member("labelDamage", m_label); }

void qvCCBLayerAniGetBone::DeclareBindings(Engine::Bindings& bind) { bind.Member("labelCount", m_label); }

void qvCCBLayerAniGetBone::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  m_label->enableOutline(Engine::kBlack, kBoneCountOutline);
  // A negative value draws the digits closer together.
  m_label->setAdditionalKerning(kBoneCountKerning);
}

void qvCCBLayerAniCombo::DeclareBindings(Engine::Bindings& bind) { bind.Member("labelCombo", m_label); }

void qvCCBLayerBossBar::DeclareBindings(Engine::Bindings& bind) {
  bind.Member(kBar, m_bar);
  bind.Member("sprBossIcon", m_icon);
}

void qvCCBLayerBossBar::SetBossIcon(int characterKey) {
  if (const qvDataCharacter* boss = DesignTable<qvDataCharacterList>().Find(characterKey))
    m_icon->setPicture(IO::URI(boss->IconName).GetHostAndLocalPath());
}

// Stretches the whole sprite, unlike CropBar, which cuts the picture: 0.25 squeezes it to a
// quarter of its width.
void qvCCBLayerBossBar::SetBossHpRate(float rate) { m_bar->setScaleX(rate); }

void qvCCBLayerAchievement::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelDesc", m_name);
  bind.Members("sprStar%d", m_stars);
}

void qvCCBLayerAchievement::ShowAchievement(AchievementType kind) {
  const qvInfoAchievement* progress = PlayerRecord().Achievements->Find(kind);
  // The player's progress names the table row through DataIndex. If either is missing, the piece
  // is left as it was.
  const qvDataAchievement* row = progress ? DesignTable<qvDataAchievementList>().Find(progress->DataIndex) : nullptr;
  if (!row) return;

  m_name->setString(GameText(row->Name));
  // CurLevel counts from 0: with a MaxLevel of 3 and a CurLevel of 1, stars 0 and 1 show and star
  // 2 does not. Stars from MaxLevel on stay hidden.
  for (int level = 0; level < qvDataAchievement::kMostLevels; ++level)
    m_stars[level]->setVisible(level < row->MaxLevel && level <= progress->CurLevel);
  // Set before the timeline starts, and anew for each announcement, because OnAnimEnd takes it
  // away.
  GetAnimMgr()->setCompletionCallback([this] { OnAnimEnd(); });
  ShowAndPlay();
}

void qvCCBLayerAchievement::OnAnimEnd() {
  setVisible(false);
  GetAnimMgr()->setCompletionCallback(nullptr);
}
