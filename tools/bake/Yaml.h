// Reading YAML sources so that every complaint names the file and the line.
#pragma once

#include <yaml-cpp/yaml.h>

#include "Support.h"

namespace vosk {

inline std::string Where(const fs::path& file, const YAML::Mark& mark) {
  return mark.is_null() ? file.string() : file.string() + ':' + std::to_string(mark.line + 1);
}

// Hands the root of `file` to `read`.
inline void ReadYaml(const fs::path& file, const std::function<void(const YAML::Node&)>& read) {
  try {
    read(YAML::Load(ReadFile(file)));
  } catch (const YAML::Exception& error) {
    throw BakeError(Where(file, error.mark), error.msg);
  }
}

// For use within ReadYaml, which adds the file's name.
[[noreturn]] inline void Refuse(const YAML::Node& node, const std::string& reason) {
  throw YAML::Exception(node.Mark(), reason);
}

}  // namespace vosk
