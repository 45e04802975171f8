#include "support/source_dir.h"

std::string Testing::SourceDir() { return PUMO_SOURCE_DIR "/"; }
