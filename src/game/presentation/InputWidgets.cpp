/*
 * Turns taps and presses into actions: TimeCountButton counts taps within a time window, and
 * TouchControl passes a pressed point to its listener on the next frame.
 */
#include "game/presentation/InputWidgets.h"

#include "engine/Input.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "game/presentation/Effect.h"
#include "game/units/Character.h"
#include "game/units/CharacterMove.h"

namespace vosk {

COMPONENT(CheckScrollDragging, Component) {}
COMPONENT(TimeCountButton, Component) {
  SETTINGS(showCount, checkTime, showObj);
  HANDLERS(ClickButton);
}
COMPONENT(TouchControl, Component) {
  SETTINGS(battleCam, touchEffect, eventListener);
  HANDLERS(Touch, TouchEnd);
}

void TimeCountButton::ClickButton() {
  // The first tap opens the window; later ones only raise the count, which CountTaps checks each
  // frame.
  if (window.IsRunning()) {
    ++currentClick;
    return;
  }
  currentClick = 1;
  window = Start(CountTaps());
}

Routine TimeCountButton::CountTaps() {
  for (float timer = 0; timer < checkTime; timer += Time::Delta()) {
    co_await EndOfFrame();
    if (currentClick >= showCount) co_return showObj->SetActive(true);
  }
}

void TouchControl::SetEventListener(Character* player) {
  // Cleared first, so a former unit stops receiving points; a null player leaves no listener.
  eventListener.Clear();
  if (player) eventListener.Add(player->Move().Get(), &CharacterMove::Moving);
}

void TouchControl::OnFrame() {
  // Consumes the press, so holding the finger sends one point. A TouchEnd before this frame
  // cancels it.
  if (!std::exchange(isPress, false)) return;
  const Vec2 point = battleCam->ScreenToWorld(Input::Get().PointerPosition());
  eventListener(point);
  if (!touchEffect) return;
  touchEffect->SetPosition(point);
  touchEffect->Init({});
}

}  // namespace vosk
