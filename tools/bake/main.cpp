// Turns the text sources under content/ into what the game loads. Silent unless a source is broken.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "Pictures.h"

namespace {

using Step = void (*)(vosk::Bake&);
// ParallelFor runs these at the same time and in no fixed order, so no step may count on the
// result of another.
constexpr Step kSteps[] = {
    vosk::BakeCopies, vosk::BakeFonts,    vosk::BakeTexts, vosk::BakeTables,
    vosk::BakeMaps,   vosk::BakePictures, vosk::BakeMusic, vosk::BakeEffects,
};

}  // namespace

int main(int argc, char** argv) {
  std::string content = "content", out = "build/content", cache, sheets, only;
  double zoom = 1;
  CLI::App app("Bakes the content of Vosk.");
  app.add_option("--content", content, "The sources")->capture_default_str();
  app.add_option("--out", out, "Where the game finds the result")->capture_default_str();
  app.add_option("--cache", cache, "Keeps costly results; bakes may share it (default: beside --out)")
      ->envname("VOSK_BAKE_CACHE");
  CLI::Option* sheetsOption = app.add_option("--sheets", sheets, "Write contact sheets to this folder instead");
  app.add_option("--only", only, "Show only sprites whose names start with this; * stands for anything")
      ->needs(sheetsOption);
  app.add_option("--zoom", zoom, "Enlarge the sheets")->needs(sheetsOption)->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  // With the default output folder, build/content/../bake-cache is shortened to build/bake-cache.
  if (cache.empty()) cache = (vosk::fs::path(out) / "../bake-cache").lexically_normal();

  try {
    vosk::Bake bake(content, out, cache);
    if (!sheets.empty()) {
      // Sheets take the place of a bake: they are written even when the content is up to date, and
      // neither the steps nor Finish run.
      vosk::WriteContactSheets(bake, sheets, only, zoom);
    } else if (!bake.IsUpToDate()) {
      vosk::ParallelFor(std::size(kSteps), [&](size_t i) { kSteps[i](bake); });
      // Reached only when every step succeeded, since ParallelFor throws if one failed.
      bake.Finish();
    }
  } catch (const std::exception& error) {
    // After a parallel bake this may be several lines, one or more for each step that failed.
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
