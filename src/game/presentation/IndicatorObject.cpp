/*
 * Follows a target on screen frame by frame, and types out chat messages letter by letter. A
 * message passes through Speak, CompleteSpeech and HideLater to Complete, which hides the bubble
 * and runs the callback. A tap enters the same path through Complete, so the typing and hiding
 * handles decide what it does.
 */
#include "game/presentation/IndicatorObject.h"

#include "engine/Engine.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Letters.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(IndicatorObject, Component) { SETTINGS(sprite, spriteSize, offset); }
COMPONENT(ChatObject, IndicatorObject) {
  SETTINGS(messageLabel, defaultShowDuration, eventCollider, speechSpeed);
  HANDLERS(Complete);
}

namespace {

// Only values outside the screen are moved: with an extent of 1920 and a margin of 50, 2000
// becomes 1870 and -10 becomes 50, while 1900 stays.
float BringInside(float value, float extent, float margin) {
  if (value > extent) return extent - margin;
  return value < 0 ? margin : value;
}

}  // namespace

void IndicatorObject::SetTarget(SceneObject* target, Camera* camera) {
  following.Stop();
  following = Start(Follow(target, camera));
}

Routine IndicatorObject::Follow(Ref<SceneObject> target, Ref<Camera> camera) {
  // Ends by itself once the target or the camera is gone.
  while (target && camera) {
    const Vec2 screen = Engine::Get().ScreenSize();
    const Vec2 point = camera->WorldToScreen(target->Position()) + offset;
    Object().SetLocalPosition(GameManager::Instance().ScreenToCanvas(
        {BringInside(point.x, screen.x, spriteSize.x), BringInside(point.y, screen.y, spriteSize.y)}));
    if (sprite) sprite->Object().SetRotation(0);
    co_await EndOfFrame();
  }
}

void ChatObject::SetMessage(const std::string& message, float duration, ChatCallback done, bool eventEnable) {
  if (eventCollider) eventCollider->SetEnabled(eventEnable);
  // Replaces the callback of a message still showing, which is then never called. Both routines
  // are stopped below, so the old message can neither type on nor hide the new one.
  callback = std::move(done);
  currentMessage = message;
  currentDuration = duration;
  SetActive(true);
  hiding.Stop();
  typing.Stop();
  typing = Start(Speak());
}

void ChatObject::SetMessage(const std::string& message, ChatCallback done) {
  SetMessage(message, defaultShowDuration, std::move(done), true);
}

void ChatObject::SetMessage(const std::string& message, bool eventEnable) {
  SetMessage(message, defaultShowDuration, {}, eventEnable);
}

void ChatObject::Complete() {
  if (typing.IsRunning()) return CompleteSpeech();
  hiding.Stop();
  SetActive(false);
  // Taken out before the call, so it runs once, and a new message set by it keeps its own
  // callback.
  if (const ChatCallback done = std::exchange(callback, {})) done();
}

Routine ChatObject::Speak() {
  for (std::size_t length = 0; length < currentMessage.size();) {
    const bool isSpace = currentMessage[length] == ' ';
    length = NextLetter(currentMessage, length);
    messageLabel->text = currentMessage.substr(0, length);
    // Spaces cost no time: "a b" takes two pauses, 0.1225 seconds at the default speed.
    if (!isSpace) co_await RealSeconds(speechSpeed);
  }
  CompleteSpeech();
}

// Reached by the end of typing or by a tap. The hiding time starts here, so it counts from the
// full text.
void ChatObject::CompleteSpeech() {
  typing.Stop();
  messageLabel->text = currentMessage;
  hiding.Stop();
  hiding = Start(HideLater());
}

Routine ChatObject::HideLater() {
  co_await Seconds(currentDuration);
  Complete();
}

}  // namespace vosk
