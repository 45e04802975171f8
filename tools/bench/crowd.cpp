/*
 * Fills the running stage with monsters and counts the characters in it, hurt or not. The
 * functions share one walk over the game object manager, which hands each character and its status
 * component to a callback. GatherCrowd counts what is there, spawns the difference and then
 * toughens both sides, so the stage's map must be loaded before it is called.
 */
#include "bench/crowd.h"

#include <iterator>

#include "action/runtime/components/cmp_status.h"
#include "action/runtime/world/action_map.h"
#include "framework/game/game_object_manager.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

namespace Bench {
namespace {

/// An odd number of kinds, so that each comes to both sides.
constexpr int kMonsters[] = {1014, 1024, 1034, 1043, 1054, 1064, 1012};
constexpr float kToughHealth = 1e7f;
/// Pixels at each end of a map, where its obstacles stand.
constexpr float kMapMargin = 250;
constexpr float kSpawnHeight = 160;

template <class Visit>
void ForEachStatus(Visit visit) {
  BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject([&](Game::GameObject& object) {
    // Relies on a character having a CmpStatus. Objects of other kinds are passed over before the
    // lookup.
    if (object.GetKind() == ObjectKind::Character) visit(object, *object.FindGameComponent<CmpStatus>());
  });
}

void SpawnMonster(int key, Team team, float x) {
  qvDataCreateCharacter request;
  request.CharIndex = key;
  request.Team = team;
  request.Position = Math::float3(x, kSpawnHeight, 0);
  request.MakeSkillSlots(key);
  Spawner().CreateCharacter(&request, nullptr);
}

}  // namespace

void Toughen(Team team) {
  ForEachStatus([team](const Game::GameObject& character, CmpStatus& status) {
    if (character.GetTeam() != team) return;
    // This is a copy, so the new maximum has to be written back with SetStatus.
    DataStatus base = status.GetStatus(StatusTable::Base);
    base.MaxHealth = kToughHealth;
    status.SetStatus(StatusTable::Base, base);
    status.ApplyStatus();
  });
}

void GatherCrowd(int characters) {
  const int missing = characters - CountCharacters();
  const float width = Levels().GetMap()->GetSizeX() - 2 * kMapMargin;
  // When the stage already has enough characters, missing is zero or less and the loop, with its
  // division by missing, does not run.
  for (int index = 0; index < missing; ++index) {
    // Index 0 puts the first of the 7 kinds on the neutral side, index 7 puts it on the enemy
    // side. With 50 missing, index 25 stands half way between the margins.
    SpawnMonster(kMonsters[index % std::size(kMonsters)], index % 2 ? Team::Enemy : Team::Neutral,
                 kMapMargin + width * index / missing);
  }
  for (const Team team : {Team::Neutral, Team::Enemy}) Toughen(team);
}

int CountCharacters() {
  int count = 0;
  ForEachStatus([&](const Game::GameObject&, const CmpStatus&) { ++count; });
  return count;
}

int CountHurtCharacters() {
  int count = 0;
  ForEachStatus(
      [&](const Game::GameObject&, const CmpStatus& status) { count += status.GetHealth() < status.GetMaxHealth(); });
  return count;
}

}  // namespace Bench
