// What the game reads as it is written: scenes, templates, settings, wave files and the fonts.
#include <algorithm>

#include "Bake.h"
#include "Yaml.h"

namespace vosk {
namespace {

// Other steps turn these into something else.
constexpr std::string_view kBakedFolders[] = {"Data/Tables/", "Data/Text/", "Graphics/", "Maps/", "Sound/"};

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/nanum";
constexpr const char* kFonts[] = {"NanumSquareRoundB.ttf", "NanumGothicBold.ttf"};

}  // namespace

void BakeCopies(Bake& bake) {
  for (const fs::path& source : bake.Sources("")) {
    const std::string name = bake.NameOf(source);
    if (std::ranges::any_of(kBakedFolders, [&](std::string_view folder) { return name.starts_with(folder); })) continue;
    // The game parses a template only when it is wanted, which may be hours into play.
    if (name.ends_with(".yaml")) ReadYaml(source, [](const YAML::Node&) {});
    bake.Write(name, ReadFile(source));
  }
}

void BakeFonts(Bake& bake) {
  for (const std::string font : kFonts) bake.Write("Font/" + font, ReadFile(fs::path(kFontFolder) / font));
}

}  // namespace vosk
