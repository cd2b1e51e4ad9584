// The whole library of pictures, and the contact sheets to look it over with.
#pragma once

#include "Bake.h"
#include "Sprite.h"

namespace vosk {

// Every sprite of the content, sorted by name.
std::vector<Sprite> ReadSprites(const Bake& bake);

// Writes labelled sheets of the sprites whose names start with `prefix`, a series for each folder of Graphics, at
// `zoom` times their size in the game. Prints the files' names.
void WriteContactSheets(const Bake& bake, const fs::path& folder, const std::string& prefix, double zoom);

}  // namespace vosk
