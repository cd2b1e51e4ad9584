// Frames put together from parts, looks and pose tables. docs/content.md describes the files.
#pragma once

#include "Sheet.h"

namespace vosk {

// Every frame of every unit of the rig in `file`. Its parts may use what `shared` defines.
std::vector<Sprite> PoseRig(const fs::path& file, const Sheet& shared);

}  // namespace vosk
