#include "support/source_dir.h"

std::string TestSupport::SourceDir() { return PUMO_SOURCE_DIR "/"; }
