#pragma once

#include <string>

namespace vosk {

// The project's top folder.
std::string SourceFolder();

// A new empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace vosk
