// Cycles the text of the loading overlay.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vosk {

class Text;

class Loading : public Component {
 public:
  Ref<Text> loadingLabel;
  float speed = 0.5f;  // seconds a text
  List<std::string> texts;

 private:
  void OnFrame() override;

  int idx = 0;
  float time = 0;
};

}  // namespace vosk
