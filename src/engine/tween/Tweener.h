// Moves the running tweens on, once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Current.h"

namespace vosk {

struct TweenState;

class Tweener : public Current<Tweener> {
 public:
  void Update();

 private:
  friend class Tween;

  std::vector<std::shared_ptr<TweenState>> running;
  bool defaultUnscaled = false;
};

}  // namespace vosk
