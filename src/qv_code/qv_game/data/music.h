#pragma once

/// The music that the code asks for. A stage names its own.
namespace Music {

inline constexpr char kMenu[] = "sound/bgm/bgm_main.ogg";
inline constexpr char kCutScene[] = "sound/bgm/bgm_cutscene.ogg";
inline constexpr char kBoss[] = "sound/bgm/bgm_boss.ogg";
inline constexpr char kSlotMachine[] = "sound/bgm/bgm_slot.ogg";
inline constexpr char kDraw[] = "sound/bgm/bgm_gacha.ogg";
inline constexpr char kSuccess[] = "sound/bgm/bgm_result_success.ogg";
inline constexpr char kFailure[] = "sound/bgm/bgm_result_fail.ogg";

/// All of the above, which the content must have.
inline constexpr const char* kAll[] = {kMenu, kCutScene, kBoss, kSlotMachine, kDraw, kSuccess, kFailure};

}  // namespace Music
