#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vosk {

std::string SourceFolder() { return VOSK_SOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vosk-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace vosk
