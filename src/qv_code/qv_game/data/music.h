#pragma once

#include "framework/io/fixed_file.h"

/// The music that the code asks for. A stage names its own.
namespace Music {

inline const IO::FixedFile kMenu{IO::FixedFile::File, "sound/bgm/bgm_main.ogg"};
inline const IO::FixedFile kCutScene{IO::FixedFile::File, "sound/bgm/bgm_cutscene.ogg"};
inline const IO::FixedFile kBoss{IO::FixedFile::File, "sound/bgm/bgm_boss.ogg"};
inline const IO::FixedFile kSlotMachine{IO::FixedFile::File, "sound/bgm/bgm_slot.ogg"};
inline const IO::FixedFile kDraw{IO::FixedFile::File, "sound/bgm/bgm_gacha.ogg"};
inline const IO::FixedFile kSuccess{IO::FixedFile::File, "sound/bgm/bgm_result_success.ogg"};
inline const IO::FixedFile kFailure{IO::FixedFile::File, "sound/bgm/bgm_result_fail.ogg"};

}  // namespace Music
