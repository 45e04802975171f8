#pragma once

#include "action/messages/status_messages.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"

/// Null before the hero has been spawned, and once he is dead.
inline Game::GameObject* FindHero() { return ActionWorld::FindObject(ActionWorld::PlayerId()); }

/// False when there is no hero.
inline bool CastOnHero(int spellIndex) {
  Game::GameObject* hero = FindHero();
  if (!hero) return false;
  ActionGame::AddSpell spell;
  spell.target = hero;
  spell.spellIndex = spellIndex;
  hero->SendMsg(spell);
  return true;
}
