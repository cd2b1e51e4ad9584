// Reads the packaged JSON that the game cannot do without.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "game/foundation/RecordJson.h"

namespace vosk {

// Ends the run, naming the file, and saves nothing.
inline void AbortOver(const std::string& path, const std::string& reason) {
  Engine::Get().Abort(Content::Get().Folder() + "/" + path + ".json: " + reason);
}

// A file that is missing or broken ends the run, and gives false.
bool LoadPackaged(const std::string& path, auto& record) {
  try {
    const std::optional<std::string> text = Content::Get().LoadText(path);
    if (!text) throw JsonError("the file is missing");
    FromJson(*text, record);
    return true;
  } catch (const JsonError& error) {
    AbortOver(path, error.what());
    return false;
  }
}

}  // namespace vosk
