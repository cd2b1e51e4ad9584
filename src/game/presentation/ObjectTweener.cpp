/*
 * Turns steps written in content into tweens of scale, position or alpha. Both classes go through
 * `PlayStep`, which kills the running step, starts the next and attaches what follows to a tween's
 * completion. The single tweener repeats the same step when it loops; the list walks through
 * `events` and then loops as a whole. They share `currentLoopCount`, which plain `Play()` and
 * pointer events reset and each repeat raises.
 */
#include "game/presentation/ObjectTweener.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vosk {

RECORD(ObjectTweener::Data) { SETTINGS(type, init, initValue, targetValue, duration, ease, delay); }
COMPONENT(ObjectTweener, Component) {
  SETTINGS(downEvent, upEvent, defaultEvent, loop, loopCount, realTime, completeEvent);
  // `auto` is a C++ keyword, so the field needs a name different from its key in content.
  c.Setting<&ObjectTweener::autoPlay>("auto");
  // `Play` is overloaded; the lambda picks the one without arguments.
  c.Handler("Play", [](ObjectTweener& self) { self.Play(); });
}
COMPONENT(ObjectListTweener, ObjectTweener) { SETTINGS(events); }

namespace {

template <class T>
void AddFade(List<Tween>& tweens, const Ref<T>& target, const ObjectTweener::Data& data, bool init) {
  if (!target) return;
  if (init) target->color.a = data.initValue.x;
  tweens.push_back(Tween::Fade(*target, data.targetValue.x, data.duration));
}

}  // namespace

// Moves are offsets from this place, so repeated plays do not drift: from (10, 0), a target of (0,
// 5) leads to (10, 5) each time.
void ObjectTweener::OnCreate() { defaultPosition = Object().LocalPosition(); }

void ObjectTweener::OnEnable() {
  if (autoPlay) Play();
}

void ObjectTweener::Play() {
  currentLoopCount = 0;
  Play(defaultEvent);
}

void ObjectTweener::Play(const Data& data) {
  if (!Enabled()) return;
  // The step is copied into the callback, so a loop repeats the step that was played, be it the
  // default one or that of a press.
  PlayStep(data, [this, data] {
    completeEvent();
    // Checked after the event, since a listener may have switched the object off or changed
    // `loop`.
    if (!loop || !IsActive()) return;
    ++currentLoopCount;
    Play(data);
  });
}

void ObjectTweener::SetCompleteEvent(Action action) {
  completeEvent.Clear();
  if (action) completeEvent.Add(this, std::move(action));
}

void ObjectTweener::PlayStep(const Data& data, Action done) {
  KillTweens();
  // With `loopCount` 2 the counts 0, 1 and 2 play and 3 stops here: three plays in all.
  if (loop && loopCount >= 1 && currentLoopCount > loopCount) return;

  SceneObject& object = Object();
  if (data.type == Type::SCALE) {
    if (data.init) object.SetLocalScale(data.initValue);
    tweens.push_back(Tween::Scale(object, data.targetValue, data.duration));
  } else if (data.type == Type::MOVING) {
    if (data.init) object.SetLocalPosition(defaultPosition + data.initValue);
    tweens.push_back(Tween::MoveLocal(object, defaultPosition + data.targetValue, data.duration));
  } else if (data.type == Type::FADE) {
    StartFade(data);
  }

  for (const Tween& tween : tweens) {
    tween.SetEase(data.ease).SetDelay(data.delay);
    if (realTime) tween.SetUnscaled();
  }
  // One tween carries `done`, so a fade of both image and text reports its end once. The tweens of
  // a step share duration and delay. A step that made no tween does not call `done`.
  if (!tweens.empty()) tweens.back().OnComplete(this, std::move(done));
}

void ObjectTweener::StartFade(const Data& data) {
  AddFade(tweens, GetComponent<Image>(), data, data.init);
  AddFade(tweens, GetComponent<Text>(), data, data.init);
}

void ObjectTweener::KillTweens() {
  for (Tween& tween : tweens) tween.Kill();
  tweens.clear();
}

void ObjectTweener::OnPointerDown(const PointerEvent&) {
  // Noted even without a `downEvent`, since the release may still have a step to play.
  isDown = true;
  if (!downEvent) return;
  currentLoopCount = 0;
  Play(*downEvent);
}

void ObjectTweener::Release() {
  // Both leaving and lifting the pointer arrive here; clearing the flag lets just the first of
  // them count after a press.
  if (!std::exchange(isDown, false) || !upEvent) return;
  currentLoopCount = 0;
  Play(*upEvent);
}

void ObjectListTweener::Play() {
  currentLoopCount = 0;
  currentIdx = 0;
  if (!events.empty()) Play(events.front());
}

void ObjectListTweener::Play(const Data& data) {
  PlayStep(data, [this] { NextStep(); });
}

void ObjectListTweener::StartFade(const Data& data) {
  // Here `init` sets the starting alpha of the text alone; image and sprite fade from the alpha
  // they have.
  AddFade(tweens, GetComponent<Image>(), data, false);
  AddFade(tweens, GetComponent<Text>(), data, data.init);
  AddFade(tweens, GetComponent<SpriteRenderer>(), data, false);
}

void ObjectListTweener::NextStep() {
  // Raised before the test: with two steps, index 1 plays the second and index 2 ends the pass.
  if (events.HasIndex(++currentIdx)) return Play(events[currentIdx]);
  completeEvent();
  if (!loop || !IsActive() || events.empty()) return;
  currentIdx = 0;
  ++currentLoopCount;
  Play(events.front());
}

}  // namespace vosk
