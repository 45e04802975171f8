#pragma once

#include "platform/engine/code_name.h"
#include "qv_code/qv_game/data/code_key.h"

/// Keys that are a contract between the code and the design tables. `pumo-pack check` makes sure that they have rows,
/// and names the line here of one that a table lacks.

// Characters.
inline constexpr CodeKey<int> kHeroCharacter{1};
inline constexpr CodeKey<int> kTutorialHeroCharacter{3};
/// These hover, and cannot be grabbed.
constexpr bool IsFlyingCharacter(int key) { return key >= 1041 && key <= 1043; }

// The experience ladder runs from level 1 to this one.
inline constexpr int kMaxPlayerLevel = 22;

// Stages.
inline constexpr int kWorldCount = 4;
inline constexpr int kStagesPerWorld = 10;
inline constexpr CodeKey<int> kFinalStage{500};
inline constexpr CodeKey<int> kTutorialStage{5001};
inline constexpr CodeKey<int> kEndlessStage{10001};
/// Worlds and their stages count from 0.
constexpr int WorldStageKey(int world, int stage) { return 100 + 100 * world + stage; }
constexpr int ChallengeStageKey(int defenceKey) { return 2000 + defenceKey; }
inline constexpr int kMaxStarsPerStage = 3;
inline constexpr int kPuzzlePieceCount = 12;

// Cut scenes. Those below the finale play once; those above it lead back to the main menu.
inline constexpr CodeKey<int> kIntroCutScene{0};
inline constexpr int kFinaleCutScene = 12;  ///< Leads to the final stage.

/// The spells that a developer casts on the hero in a stage with the keys 1 to 8, in the order of the keys.
inline constexpr CodeKey<int> kTestSpells[] = {CodeKey<int>{10}, CodeKey<int>{11}, CodeKey<int>{12}, CodeKey<int>{13},
                                               CodeKey<int>{14}, CodeKey<int>{15}, CodeKey<int>{16}, CodeKey<int>{17}};

// The skills that the skill screen knows, keys of the skill table and of the skill-slot table alike.
inline constexpr CodeKey<int> kFirstHeroSkill{11};
inline constexpr int kLastHeroSkill = 20;
inline constexpr int kMaxSkillLevel = 5;

// The item sets of the token draw. All levels below 6 share one band.
inline constexpr int kDrawTierCount = 4;
constexpr int DrawItemSetKey(int playerLevel, int tier) {
  return 10000 + 10 * (playerLevel < 6 ? 5 : playerLevel) + tier;
}

// Products.
inline constexpr CodeKey<int> kAdOfferProduct{300};
inline constexpr CodeKey<int> kTokenProduct{400};      ///< Priced by the player's level.
inline constexpr CodeKey<int> kTokenPackProduct{401};  ///< Likewise.

/// The meteor shower's projectiles, one drawn at random for each meteor. Each must fall.
inline constexpr CodeKey<const char*> kMeteors[] = {CodeKey<const char*>{"proj_pumo_meteo_1"},
                                                    CodeKey<const char*>{"proj_pumo_meteo_2"}};

// Sound effects.
inline const Engine::CodeName kFxGetBone{Engine::CodeName::Sound, "fx_battle_get_bone"};
inline const Engine::CodeName kFxLevelUp{Engine::CodeName::Sound, "fx_ui_levelup"};
inline const Engine::CodeName kFxAchievementComplete{Engine::CodeName::Sound, "fx_ui_achievement_complete"};
inline const Engine::CodeName kFxBoxOpen{Engine::CodeName::Sound, "fx_ui_box_open"};
inline const Engine::CodeName kFxButtonYes{Engine::CodeName::Sound, "fx_ui_button_yes"};
