/*
 * Keeps a fixed set of health bars and lends them to enemies as they are hit. CreateIn makes the
 * sprites and must come before Show, which picks a bar, crops its fill and starts its time. Update
 * then moves each lent bar with its enemy, and frees it when the time is up.
 */
#include "qv_code/qv_layer/ingame/enemy_health_bars.h"

#include "action/runtime/world/action_game_camera.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"
#include "framework/io/fixed_file.h"
#include "platform/engine/sprite.h"

namespace {

constexpr float kShowSeconds = 3;
constexpr float kHeightAboveFeet = 220;
/// Makes the trough stand out evenly around the fill.
constexpr Engine::Vec2 kTroughAnchor{0.05f, 0.2f};
const IO::FixedFile kTrough{IO::FixedFile::Picture, "ui_ingame_play/enemy_bar_bg.png"};
const IO::FixedFile kFill{IO::FixedFile::Picture, "ui_ingame_play/enemy_bar.png"};

Engine::Sprite* AddHiddenSprite(Engine::Node& parent, const char* picture, Engine::Vec2 anchor) {
  Engine::Sprite* sprite = Engine::Sprite::create();
  sprite->setPicture(picture);
  sprite->setAnchorPoint(anchor);
  sprite->setVisible(false);
  parent.addChild(sprite);
  return sprite;
}

Engine::Size FullSize(const Engine::Sprite& bar) {
  return bar.getTexture() ? bar.getTexture()->getContentSize() : Engine::Size();
}

/// Half the bar in whole points, so that a bar of an odd width stands on a whole point too.
float HalfWidth(const Engine::Sprite& bar) { return static_cast<float>(static_cast<int>(FullSize(bar).width) / 2); }

}  // namespace

void CropBar(Engine::Sprite& bar, float share) {
  // Works from the whole texture and not from the present crop, so calls don't add up: a share of
  // 0.25 of an 80 wide picture is 20 each time.
  const Engine::Size full = FullSize(bar);
  bar.setTextureRect(Engine::Rect(Engine::Size(full.width * share, full.height)));
}

void EnemyHealthBars::CreateIn(Engine::Node& parent) {
  for (Bar& bar : m_bars) {
    bar.trough = AddHiddenSprite(parent, kTrough.Name(), kTroughAnchor);
    bar.fill = AddHiddenSprite(parent, kFill.Name(), {});
  }
}

void EnemyHealthBars::Show(int enemyId, float healthRatio) {
  // An enemy that has a bar already gets the same one again; otherwise the bar whose turn it is
  // changes hands.
  for (size_t i = 0; i < m_bars.size(); ++i) {
    if (m_bars[i].enemyId == enemyId) m_next = i;
  }
  Bar& bar = m_bars[m_next];
  bar.SetVisible(healthRatio > 0);
  if (healthRatio <= 0) return;

  CropBar(*bar.fill, healthRatio);
  bar.secondsLeft = kShowSeconds;
  // FollowEnemy looks the enemy up by this id, so it has to be set first.
  bar.enemyId = enemyId;
  bar.FollowEnemy();
  m_next = (m_next + 1) % m_bars.size();
}

void EnemyHealthBars::Update(float dt) {
  for (Bar& bar : m_bars) {
    if (bar.enemyId == kNoObjectId) continue;
    bar.secondsLeft -= dt;
    if (bar.secondsLeft > 0) {
      bar.FollowEnemy();
    } else {
      bar.SetVisible(false);
      bar.enemyId = kNoObjectId;
    }
  }
}

void EnemyHealthBars::Bar::SetVisible(bool visible) const {
  trough->setVisible(visible);
  fill->setVisible(visible);
}

void EnemyHealthBars::Bar::FollowEnemy() const {
  const Game::GameObject* enemy = ActionWorld::FindObject(enemyId);
  // An enemy that has left the world leaves its bar standing where it was until the time runs out.
  if (!enemy) return;
  const Math::float3 feet = ActionWorld::Camera()->WorldToScreen(enemy->GetState().position);
  // Half of the full picture, not of the cropped fill, so the left edge holds still as health
  // drops. A width of 81 gives 40.
  const Engine::Vec2 corner(feet.x - HalfWidth(*fill), feet.y + feet.z + kHeightAboveFeet);
  trough->setPosition(corner);
  fill->setPosition(corner);
}
