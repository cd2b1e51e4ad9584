/*
 * Runs tweens as states shared between the handles and the tweener's list. Custom puts a state in
 * the list, Update advances it once a frame, and the first advance past the delay calls `begin` to
 * read the start value and get the step. An empty target marks a tween as ended, whether it
 * completed, was killed or lost its object, and Update drops such states after its loop. Handles
 * write their settings straight into the state, so a change counts from the next advance.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweener.h"

namespace vosk {

struct TweenState {
  Ref<const Tracked> target;  // emptied when the tween ends
  std::function<Tween::Step()> begin;
  Tween::Step step;
  Action onStart;
  Action onComplete;
  Ease ease = Ease::Default;
  Curve curve;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;
  int plays = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;

  void Advance(float seconds) {
    elapsed += seconds;
    const double time = elapsed - delay;
    if (time < 0 || !Begin()) return;
    // The slack lets frames that add up to a hair too little still complete: 3 plays of 0.5 s end
    // from 1.49999 s on. A negative count of plays never gets here.
    constexpr double kSlack = 1e-5;
    if (plays >= 0 && time + kSlack >= static_cast<double>(duration) * plays) return Complete();
    const double position = duration > 0 ? time / duration : 0;
    Show(FloorToInt(position), static_cast<float>(position - std::floor(position)));
  }

  // False when the start callback has killed the tween.
  bool Begin() {
    // The step is stored before the start callback runs, so a Kill with `complete` inside that
    // callback finds the tween begun and does not begin it twice.
    if (step) return true;
    step = begin();
    if (onStart) onStart();
    return target != nullptr;
  }

  void Show(int play, float t) const {
    if (loopType == LoopType::Yoyo && play % 2 == 1) t = 1 - t;
    step(curve.empty() ? Evaluate(ease, t) : Evaluate(curve, t));
  }

  void Complete() {
    // An endless tween counts as one play here and lands on its end value. A yoyo of 2 plays
    // finishes on play 1, where Show turns 1 into 0, so it ends where it started.
    Show(std::max(plays, 1) - 1, 1);
    // Emptied before the callback, which thus sees an ended tween and can't complete it again.
    target = nullptr;
    if (const Action action = std::exchange(onComplete, nullptr)) action();
  }
};

void Tweener::Update() {
  // Callbacks may add tweens and make the list reallocate, hence the index and the count taken
  // beforehand: new ones wait for the next frame. Nothing is erased until the loop is over.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& tween = *running[i];
    const float seconds = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // While time stands still, only tweens with neither duration nor delay go on, and they can
    // still complete.
    if (tween.target && (seconds > 0 || tween.duration + tween.delay <= 0)) {
      Guarded("a tween", [&] { tween.Advance(seconds); });
    }
  }
  std::erase_if(running, [](const auto& tween) { return !tween->target; });
}

namespace {

// Moves one of an object's vectors; `axes` holds 1 for each axis that takes part.
Tween Change(SceneObject& target, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2), Vec2 to,
             float duration, Vec2 axes = {1, 1}) {
  return Tween::Custom(&target, duration, [=, &target] {
    return [=, &target, from = (target.*get)()](float t) {
      // The last step uses `to` itself, since the sum could miss it by a rounding error.
      const Vec2 value = t == 1 ? to : from + (to - from) * t;
      // The axis that takes no part is read afresh each time, so MoveLocalX and MoveLocalY can run
      // together on one object.
      const Vec2 now = (target.*get)();
      (target.*set)({axes.x != 0 ? value.x : now.x, axes.y != 0 ? value.y : now.y});
    };
  });
}

}  // namespace

void Tween::SetDefaultUnscaled(bool unscaled) { Tweener::Get().defaultUnscaled = unscaled; }

bool Tween::DefaultUnscaled() { return Tweener::Get().defaultUnscaled; }

Tween Tween::Custom(const Tracked* target, float duration, std::function<Step()> begin) {
  Tween tween;
  tween.state = std::make_shared<TweenState>();
  tween.state->target = target;
  tween.state->begin = std::move(begin);
  tween.state->duration = std::max(0.f, duration);
  tween.state->unscaled = DefaultUnscaled();
  Tweener::Get().running.push_back(tween.state);
  return tween;
}

Tween Tween::Move(SceneObject& target, Vec2 to, float duration) {
  return Change(target, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween Tween::MoveLocal(SceneObject& target, Vec2 to, float duration) {
  return Change(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Tween::MoveLocalX(SceneObject& target, float to, float duration) {
  return Change(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, {to, 0}, duration, {1, 0});
}

Tween Tween::MoveLocalY(SceneObject& target, float to, float duration) {
  return Change(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, {0, to}, duration, {0, 1});
}

Tween Tween::MoveLocalBy(SceneObject& target, Vec2 offset, float duration) {
  return Custom(&target, duration, [&target, offset] {
    return [&target, offset, from = target.LocalPosition()](float t) { target.SetLocalPosition(from + offset * t); };
  });
}

Tween Tween::Scale(SceneObject& target, Vec2 to, float duration) {
  return Change(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Tween::Shake(SceneObject& target, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  // Half a second at 10 a second gives 5 swings and 6 points. The first and last point stay zero,
  // which brings the object back to its place; the 4 between fade by 1, 0.8, 0.6 and 0.4.
  const int swings = std::max(2, FloorToInt(static_cast<float>(vibrato) * duration));
  List<Vec2> path(swings + 1);
  float angle = Random::Range(0.f, 360.f);
  for (int i = 1; i < swings; ++i) {
    angle += 180 + Random::Range(-randomness, randomness);
    path[i] = Vec2::FromAngle(angle) * strength * (fadeOut ? 1 - static_cast<float>(i - 1) / swings : 1);
  }
  const auto begin = [&target, path, swings] {
    return [&target, path, swings, from = target.LocalPosition()](float t) {
      const float position = Clamp01(t) * swings;
      // At the end the position equals `swings`, and the cap keeps swing + 1 inside the path.
      const int swing = std::min(FloorToInt(position), swings - 1);
      target.SetLocalPosition(from + Lerp(path[swing], path[swing + 1], position - swing));
    };
  };
  return Custom(&target, duration, begin).SetEase(Ease::Linear);
}

void Tween::KillAll(const Tracked* target) {
  for (const auto& tween : Tweener::Get().running) {
    // Only marked, not erased, because a callback may call this while Update is going through the
    // list.
    if (tween->target == target) tween->target = nullptr;
  }
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (state) state->curve = std::move(curve);
  // Show prefers the curve, so this ease matters only if the curve is empty.
  return SetEase(Ease::Linear);
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = std::max(0.f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state) return *this;
  state->plays = count == 0 ? 1 : count;
  state->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (state) state->unscaled = unscaled;
  return *this;
}

Tween Tween::SetStartAction(Action action) const {
  if (state) state->onStart = std::move(action);
  return *this;
}

Tween Tween::SetCompleteAction(Action action) const {
  if (state) state->onComplete = std::move(action);
  return *this;
}

bool Tween::IsRunning() const { return state && state->target; }

void Tween::Kill(bool complete) {
  // The local pointer keeps the state alive through the callbacks, even if they drop other handles
  // to it.
  const auto tween = std::exchange(state, nullptr);
  if (!tween || !tween->target) return;
  // A tween still in its delay begins first, since Complete needs its step; its start callback
  // runs too.
  if (complete && tween->Begin()) tween->Complete();
  tween->target = nullptr;
}

}  // namespace vosk
