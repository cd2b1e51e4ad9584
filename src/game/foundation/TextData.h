// The packaged text table.
#pragma once

#include <string>

#include "engine/core/List.h"

namespace vosk {

struct TextData {
  std::string key;
  std::string en;
  std::string kor;
};

struct TextModelData {
  List<TextData> text;
};

}  // namespace vosk
