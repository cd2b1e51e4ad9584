// A plain tracker outside the HUD's pool, which comes in from the edge when its target is off screen; and the chat
// bubble built on it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vosk {

class Camera;
class Collider;
class Image;
class Text;

class IndicatorObject : public Component {
 public:
  Ref<Image> sprite;
  Vec2 spriteSize;  // pixels kept to the edge
  Vec2 offset;      // pixels

  // Follows until the object is hidden.
  void SetTarget(SceneObject* target, Camera* camera);

 private:
  Routine Follow(Ref<SceneObject> target, Ref<Camera> camera);

  RoutineHandle following;
};

class ChatObject : public IndicatorObject {
 public:
  using ChatCallback = Action;

  Ref<Text> messageLabel;
  float defaultShowDuration = 3;
  Ref<Collider> eventCollider;
  float speechSpeed = 0.06125f;

  void SetMessage(const std::string& message, float duration, ChatCallback done, bool eventEnable);
  void SetMessage(const std::string& message, ChatCallback done);
  void SetMessage(const std::string& message, bool eventEnable = true);
  // A tap: the first finishes the typing, the next hides the bubble.
  void Complete();

 private:
  Routine Speak();
  void CompleteSpeech();
  Routine HideLater();

  RoutineHandle typing;
  RoutineHandle hiding;
  ChatCallback callback;
  std::string currentMessage;
  float currentDuration = 0;
};

}  // namespace vosk
