/*
 * Turns world positions into places on the HUD's progress line. After the bindings, Init has to
 * record where the hero's marker starts, since Place measures from there. Enemy markers are copies
 * of a hidden model sprite, kept by object id from AddEnemy until the fade begun by RemoveEnemy is
 * over.
 */
#include "qv_code/qv_layer/ingame/progress_track.h"

#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "platform/layout/bindings.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"

namespace {

constexpr int kHeroZ = 300;
constexpr int kCompanionZ = 301;
constexpr float kArrivalBlinkSeconds = 1.2f;
constexpr int kArrivalBlinks = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

void ProgressTrack::DeclareBindings(Engine::Bindings& bind) {
  bind.Member(kLine, m_line);
  bind.Member("sprProgressMover", m_hero);
  bind.Member(kEnemyModel, m_enemyModel);
  bind.Member("sprProgressDeru", m_companion);
  bind.Member("sprProgressGoal", m_goal);
}

void ProgressTrack::Init(bool showsCompanion) {
  // Read before the marker has moved; calling Init later would take the moved place for the start.
  m_start = m_hero->getPosition();
  m_goal->setVisible(true);
  m_enemyModel->setVisible(false);
  m_companion->setVisible(showsCompanion);
  m_hero->setLocalZOrder(kHeroZ);
  m_companion->setLocalZOrder(kCompanionZ);
}

void ProgressTrack::PlaceHero(float worldX) const {
  // Past the end of the map the marker stays at its last place.
  if (worldX < m_mapLength) Place(*m_hero, worldX);
}

void ProgressTrack::PlaceCompanionAndEnemies() const {
  PlaceObject(*m_companion, Levels().GetCompanionId());
  for (const auto& [uniqueId, marker] : m_enemies) PlaceObject(*marker, uniqueId);
}

void ProgressTrack::AddEnemy(int uniqueId) {
  // A marker that is still fading is still in the map, so its id cannot be added again until the
  // fade is over.
  if (m_enemies.contains(uniqueId)) return;
  Engine::Sprite* marker = Engine::Sprite::createWithTexture(m_enemyModel->getTexture());
  marker->setAnchorPoint(m_enemyModel->getAnchorPoint());
  marker->setPosition(m_enemyModel->getPosition());
  m_enemyModel->getParent()->addChild(marker);
  marker->runAction(Engine::Blink::create(kArrivalBlinkSeconds, kArrivalBlinks));
  m_enemies[uniqueId] = marker;
}

bool ProgressTrack::RemoveEnemy(int uniqueId) {
  const auto found = m_enemies.find(uniqueId);
  if (found == m_enemies.end()) return false;
  // Runs between the fade and the sprite's removal, so the map lets go of the pointer before the
  // sprite goes. Until then the marker keeps following its object.
  const auto forget = [this, uniqueId] { m_enemies.erase(uniqueId); };
  found->second->runAction(Engine::Sequence::create(
      {Engine::FadeOut::create(kFadeSeconds), Engine::CallFunc::create(forget), Engine::RemoveSelf::create()}));
  return true;
}

void ProgressTrack::Place(Engine::Node& marker, float worldX) const {
  if (m_mapLength > 0) marker.setPosition(m_start.x + m_line->getContentSize().width * worldX / m_mapLength, m_start.y);
}

void ProgressTrack::PlaceObject(Engine::Node& marker, int uniqueId) const {
  if (const Game::GameObject* object = ActionWorld::FindObject(uniqueId)) Place(marker, object->GetState().position.x);
}
