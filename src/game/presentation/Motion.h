// Small movements that an object carries by itself.
#pragma once

#include "engine/tween/Tween.h"

namespace vosk {

// Slides a panel between where it is placed and `hidePosition`, where it is switched off.
class MovingUIObject : public Component {
 public:
  bool initShow = true;
  Vec2 hidePosition;
  float tweenDuration = 0;

  void Show(bool show);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine HideAtEndOfFrame();

  bool isShow = true;
  Vec2 initPosition;
  Tween tween;
};

// Bobs up and down while enabled.
class BounceTransform : public Component {
 public:
  float duration = 0.5f;  // of each half
  float height = 0;
  Ease upEase = Ease::Default;
  Ease downEase = Ease::Default;

 private:
  void OnEnable() override { Bounce(); }
  void OnStart() override { Bounce(); }
  void OnDisable() override;
  void Bounce();

  Vec2 defaultPosition;
  Tween tweener;
};

// Shakes sideways and ends where it began.
class ShakeObject : public Component {
 public:
  float duration = 0;
  float strength = 1;

  void Shake() { Shake(strength); }
  void Shake(float shakeStrength);

 private:
  Tween tweener;
};

}  // namespace vosk
