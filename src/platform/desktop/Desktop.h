// Puts the desktop's platform together.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/desktop/Options.h"

namespace vosk {

// A simulated platform has the driver's clock, chance and silence. Throws when the data folder cannot be used.
std::unique_ptr<Platform> OpenDesktop(const Options& options, bool simulated);

// What the box says of a failure that ends the launch: in Korean for a device in Korean, as the game itself speaks at
// its first start, and in English otherwise. A cause that the game does not know in Korean is given as it is.
struct FailureWords {
  std::string title;
  std::string text;
};
FailureWords DescribeFailure(const std::exception& failure, const std::string& language);

// The baked content: beside the program in a build folder, or under share/ once installed.
std::string FindContentFolder();

}  // namespace vosk
