/*
 * Hands out two paths fixed by macros at compile time.
 */
#include "support/source_dir.h"

std::string Testing::SourceDir() { return PUMO_SOURCE_DIR "/"; }
std::string Testing::PackCache() { return PUMO_PACK_CACHE; }
