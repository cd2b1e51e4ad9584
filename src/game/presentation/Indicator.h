// Markers: pieces of interface on the canvas that stay over something in the world.
// They come from `GameUIManager::GetIndicator` and go back through `Close`.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vosk {

class Camera;
class Image;
class Text;

// A subclass that overrides `OnEnable` or `OnLateFrame` calls this one's too.
class Indicator : public Component {
 public:
  bool alwaysScreen = false;
  float lifeTime = 0;  // above 0 the marker closes itself that long after it is shown
  Vec2 size;
  Vec2 offset;
  bool isRotate = false;        // points at its target while it is held at the screen's edge
  Ref<SceneObject> uprightObj;  // optional: a picture in it that does not turn along
  Vec2 screenSize;              // the margin kept free along the edges
  bool isDebug = false;

  // Both place the marker at once and show it.
  void SetTarget(SceneObject* target, Camera* camera);
  void SetTarget(Vec2 worldPoint, Camera* camera);
  void SetOffset(Vec2 newOffset) { offset = newOffset; }
  Ref<SceneObject> Target() const { return targetObj; }
  virtual void Close();
  // Writes its words again, in the language just chosen.
  virtual void UpdateTexts() {}
  Routine CheckLifeTime(float time);

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

  // Where `camera` shows a point of the world, counted from the middle of the canvas.
  static Vec2 CanvasPoint(Vec2 world, Camera* camera);
  void PlaceAt(Vec2 canvasPoint);
  void CalculatePosition();

  Ref<SceneObject> targetObj;
  Vec2 targetPosition;
  Ref<Camera> cam;

 private:
  void Attach(Camera* camera);
};

// A ring that fills as time passes. Its owner closes it.
class TimeIndicator : public Indicator {
 public:
  Ref<Image> timeImage;

  void SetTime(float time);
  // May run on the owner's component instead.
  Routine CheckTime(float time);

 private:
  RoutineHandle filling;
};

// A line of text in a frame.
class MessageIndicator : public Indicator {
 public:
  Ref<Text> messageText1;
  Ref<Text> messageText2;
  Ref<Image> textFrame;

  void SetData(const std::string& message, SceneObject* target, Camera* targetCamera, float duration);
  void SetData(const std::string& message, const std::string& targetPath, Camera* targetCamera);

 private:
  Routine Follow(Ref<SceneObject> target, Ref<Camera> targetCamera);
};

}  // namespace vosk
