// Puts the desktop's platform together.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/desktop/Options.h"

namespace vosk {

// A simulated platform has the driver's clock, chance and silence. Throws when the data folder cannot be used.
std::unique_ptr<Platform> OpenDesktop(const Options& options, bool simulated);

// The baked content: beside the program in a build folder, or under share/ once installed.
std::string FindContentFolder();

}  // namespace vosk
