#pragma once

/// The music that the code asks for. A stage names its own.
namespace Music {

inline constexpr const char* kMenu = "sound/bgm/bgm_main.ogg";
inline constexpr const char* kCutScene = "sound/bgm/bgm_cutscene.ogg";
inline constexpr const char* kBoss = "sound/bgm/bgm_boss.ogg";
inline constexpr const char* kSlotMachine = "sound/bgm/bgm_slot.ogg";
inline constexpr const char* kDraw = "sound/bgm/bgm_gacha.ogg";
inline constexpr const char* kSuccess = "sound/bgm/bgm_result_success.ogg";
inline constexpr const char* kFailure = "sound/bgm/bgm_result_fail.ogg";

/// All of the above, which the content must have.
inline constexpr const char* kAll[] = {kMenu, kCutScene, kBoss, kSlotMachine, kDraw, kSuccess, kFailure};

}  // namespace Music
