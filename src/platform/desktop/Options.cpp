/*
 * Turns the command line into the fields of Options, for the game or for its driver, which takes
 * more options. CLI11 writes most values straight into the fields, so they keep their defaults
 * where an option is absent. Parse gives nothing when the run should go on, and an exit status
 * otherwise.
 */
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/desktop/DesktopDevice.h"

namespace vosk {

std::optional<int> Options::Parse(int argc, char** argv, bool forDriver) {
  const char* name = forDriver ? "vosk-drive" : "vosk";
  CLI::App app(forDriver ? "Runs Vosk by commands, with a simulated clock" : "Vosk: rebuild the town, hold the line",
               name);
  app.set_version_flag("--version", std::string("Vosk ") + DesktopDevice::Version());
  // For CLI11 an empty text from a check means that the value is accepted.
  const auto named = [](const std::string& folder) { return folder.empty() ? "a folder must be named" : ""; };
  app.add_option(
         "--data-dir", dataFolder,
         forDriver ? "Where the save is kept; by default a new one, removed at the end" : "Where the save is kept")
      ->type_name("DIR")
      ->check(named);
  // A list would otherwise take every plain argument after it, and so swallow the driver's script
  // in "--set A=1 script".
  app.add_option("--set", settings, "Override a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  const auto readSize = [this](const std::string& text) {
    char more = 0;
    // The third field catches anything left over: "640x1136" reads two fields and passes, while
    // "640x1136p" reads three and is refused. Five digits at most keep the numbers within an int.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) == 2;
    if (!read || std::min(width, height) < 64 || std::max(width, height) > 8192) {
      throw CLI::ValidationError("--size", "expected a size such as 640x1136");
    }
  };
  app.add_option_function<std::string>("--size", readSize, "The screen's size in pixels")->type_name("WxH");
  if (forDriver) {
    app.add_option("--seed", seed, "Seeds all chance");
    app.add_option("--now", now, "The local time at launch")->capture_default_str();
    app.add_option("--language", language, "The device's language: en or ko")->capture_default_str();
    app.add_option("script", script, "A file of commands; standard input without one");
  }

  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& answered) {
    // Help and version arrive as Success, which is itself a ParseError, so it has to be caught
    // first. CLI11 prints the answer and gives the status 0.
    return app.exit(answered);
  } catch (const CLI::ParseError& refused) {
    std::fprintf(stderr, "%s: %s (see --help)\n", name, refused.what());
    return 2;
  }
}

}  // namespace vosk
