// The tutorial's marker: it waits for a step's target, points at it, and goes on when the target is tapped. While a
// step's target is not there, it points at what brings it up, if the step names that.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/progression/TutorialScript.h"

namespace vosk {

class Indicator;

class FocusObject : public Component {
 public:
  Ref<Indicator> arrowIndicator;
  Ref<Indicator> touchIndicator;
  Ref<SceneObject> frame;  // both belong to the touch marker
  Ref<SceneObject> hand;
  float handInset = 16;    // how far the fingertip reaches into the target
  float nameTagRoom = 34;  // a building's frame reaches this much lower, to take in its name

  void SetData(const TutorialStep& data);
  void SetTarget(SceneObject& object, const TutorialStep& data);
  void SetNext(bool stay) { dontNext = stay; }
  void Complete();
  // Lets go of the target and hides.
  void Clear();

  // Empty while nothing is pointed at.
  Ref<SceneObject> Target() const { return target; }
  // Where the target is, in pixels from the bottom left.
  std::optional<Rect> TargetArea() const;

 private:
  void OnLateFrame() override;
  Routine FindTarget(TutorialStep data);
  void PointAt(SceneObject& opener, const TutorialStep& data);
  void Show(SceneObject& object, const TutorialStep& data);
  List<Ref<SceneObject>> Tappables(const TutorialStep& data) const;
  // A tap on the object completes the step, or only passes.
  void Hook(SceneObject& object, bool completes);
  // Lets go of the target, and stays.
  void Release();
  void FitTarget();

  std::optional<TutorialStep> step;  // whose target is looked for or shown
  Ref<SceneObject> target;
  Ref<Camera> camera;
  Vec2 handSide;
  List<Ref<SceneObject>> hooked;
  bool dontNext = false;
};

}  // namespace vosk
