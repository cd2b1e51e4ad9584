// A handle to a running change of one value. A tween reads its start value when it begins (after its delay, on its
// first frame), goes on while its object is inactive, and ends silently with its target. An empty or ended handle
// ignores every call. One that is started by another's completion begins with the next frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace vosk {

struct TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  // Receives the eased share of the way, which some eases take beyond 0..1.
  using Step = std::function<void(float)>;

  Tween() = default;

  // Whether tweens made from now on run on unscaled time. Off at launch.
  static void SetDefaultUnscaled(bool unscaled);
  static bool DefaultUnscaled();

  // `begin` runs when the tween does, and returns what to do on each of its frames.
  static Tween Custom(const Tracked* target, float duration, std::function<Step()> begin);
  // Changes a field of `target`.
  template <class T, class Owner, class V>
  static Tween Field(T* target, V Owner::*field, V to, float duration) {
    return Custom(target, duration,
                  [=] { return [=, from = target->*field](float t) { target->*field = from + (to - from) * t; }; });
  }
  // For anything with a `color`: sprite renderers, images, texts.
  template <class T>
  static Tween Tint(T& target, Color to, float duration) {
    return Field(&target, &T::color, to, duration);
  }
  // Changes the alpha of its `color`, or its `alpha` if it is a canvas group.
  template <class T>
  static Tween Fade(T& target, float to, float duration) {
    if constexpr (requires { target.alpha; }) {
      return Field(&target, &T::alpha, to, duration);
    } else {
      return Custom(&target, duration, [alpha = &target.color.a, to] {
        return [=, from = *alpha](float t) { *alpha = from + (to - from) * t; };
      });
    }
  }
  static Tween Move(SceneObject& target, Vec2 to, float duration);
  static Tween MoveLocal(SceneObject& target, Vec2 to, float duration);
  static Tween MoveLocalX(SceneObject& target, float to, float duration);
  static Tween MoveLocalY(SceneObject& target, float to, float duration);
  static Tween MoveLocalBy(SceneObject& target, Vec2 offset, float duration);
  static Tween Scale(SceneObject& target, Vec2 to, float duration);
  // Shakes the local position `vibrato` times a second, each swing up to `randomness` degrees off the opposite of the
  // last, and ends where it began.
  static Tween Shake(SceneObject& target, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
  // Kills every tween of that object or component.
  static void KillAll(const Tracked* target);

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  // `count` plays in all; -1 never ends.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;
  // The callback is a lambda or a method of `owner`, and does not run once `owner` is gone.
  template <class Owner>
  Tween OnStart(Owner* owner, auto callback) const {
    return SetStartAction(Bind(owner, std::move(callback)));
  }
  template <class Owner>
  Tween OnComplete(Owner* owner, auto callback) const {
    return SetCompleteAction(Bind(owner, std::move(callback)));
  }

  bool IsRunning() const;
  // With `complete` the value jumps to its end and the completion runs first. Empties the handle.
  void Kill(bool complete = false);

 private:
  Tween SetStartAction(Action action) const;
  Tween SetCompleteAction(Action action) const;

  std::shared_ptr<TweenState> state;
};

}  // namespace vosk
