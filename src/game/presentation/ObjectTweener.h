// Tweens written in content: one step on enabling, on a press, on a release or on request; or a list of steps.
#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace vosk {

class ObjectTweener : public Component, public PointerHandler {
 public:
  enum class Type { NONE, SCALE, MOVING, FADE };

  // The values are a scale, an offset from the object's first place, or an alpha in x.
  struct Data {
    Type type = Type::NONE;
    bool init = false;
    Vec2 initValue;
    Vec2 targetValue;
    float duration = 0;
    Ease ease = Ease::Default;
    float delay = 0;
  };

  std::optional<Data> downEvent;
  std::optional<Data> upEvent;
  Data defaultEvent;
  bool autoPlay = false;  // "auto" in content
  bool loop = false;
  int loopCount = 0;      // repeats after the first play; 0 never ends
  bool realTime = false;  // plays also while the game is paused
  Event<> completeEvent;

  virtual void Play();
  virtual void Play(const Data& data);
  // Replaces every listener of `completeEvent`.
  void SetCompleteEvent(Action action);

 protected:
  // Replaces the running step by `data`, unless the loops are used up. `done` runs at its end.
  void PlayStep(const Data& data, Action done);
  virtual void StartFade(const Data& data);

  List<Tween> tweens;
  int currentLoopCount = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { KillTweens(); }
  bool TakesPresses() const override { return false; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { Release(); }
  void OnPointerUp(const PointerEvent&) override { Release(); }

  void Release();
  void KillTweens();

  Vec2 defaultPosition;
  bool isDown = false;
};

class ObjectListTweener : public ObjectTweener {
 public:
  List<Data> events;

  void Play() override;
  void Play(const Data& data) override;

 private:
  void StartFade(const Data& data) override;
  void NextStep();

  int currentIdx = 0;
};

}  // namespace vosk
