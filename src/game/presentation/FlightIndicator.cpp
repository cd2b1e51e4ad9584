/*
 * Flies a marker between two canvas points by tweening its local x and y separately, so two
 * different eases bend the path. The public entry points turn scene objects and their cameras into
 * canvas points and share one flight routine. Disabling the marker kills its tweens, and the
 * pending action goes with them.
 */
#include "game/presentation/FlightIndicator.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/town/TownManager.h"

namespace vosk {

COMPONENT(ResourceUseIndicator, Indicator) { SETTINGS(resourceImage, resourceText); }
COMPONENT(ChargeCoinIndicator, Indicator) { SETTINGS(durationMin, durationMax, easeY, easeX); }

void FlightIndicator::Fly(Vec2 from, Vec2 to, Path path, Action action) {
  SceneObject& object = Object();
  SetActive(true);
  // Placed at the target first only to read its local position, which the tweens need, and then
  // put back at the start.
  PlaceAt(to);
  const Vec2 end = object.LocalPosition();
  PlaceAt(from);
  Tween::MoveLocalY(object, end.y, path.duration).SetEase(path.easeY);
  // Both tweens last equally long, so the callback sits on one of them and the action runs once.
  Tween::MoveLocalX(object, end.x, path.duration).SetEase(path.easeX).OnComplete(this, [this, action] {
    if (action) action();
    Close();
  });
}

void FlightIndicator::OnDisable() { Tween::KillAll(&Object()); }

void ResourceUseIndicator::SetData(Resource::Type type, int use, SceneObject* from, SceneObject* target,
                                   Camera* fromCamera, Camera* targetCamera, Action action) {
  const Sprite* picture = TownManager::HasInstance() ? TownManager::Instance().GetResourceSprite(type) : nullptr;
  resourceImage->sprite = picture ? picture : GameManager::GetResourceSprite(type);
  // A use of zero or less flies the picture without a number.
  resourceText->SetActive(use > 0);
  resourceText->text = Util::GroupDigits(use);
  Fly(CanvasPoint(Ref(from)->Position(), fromCamera), CanvasPoint(Ref(target)->Position(), targetCamera), {},
      std::move(action));
}

void ChargeCoinIndicator::SetData(SceneObject* from, SceneObject* target, Camera* fromCamera, Camera* targetCamera,
                                  Action action) {
  Fly(CanvasPoint(Ref(from)->Position(), fromCamera), CanvasPoint(Ref(target)->Position(), targetCamera),
      {Random::Range(durationMin, durationMax), easeX, easeY}, std::move(action));
}

// Flights lie over the popups, where a halted coin would hang in front of the pause screen.
void ChargeCoinIndicator::OnLateFrame() {
  Indicator::OnLateFrame();
  GetComponent<Image>()->SetEnabled(Time::Scale() > 0);
}

}  // namespace vosk
