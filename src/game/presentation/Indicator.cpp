/*
 * Keeps pooled HUD markers over a target. SetTarget stores an object or a fixed point, then Attach
 * sorts, places and shows the marker; each late frame places it again while it has a target
 * object. Close hides it and returns it to the pool. The message marker measures its frame first,
 * because the size decides how near the edge it may come.
 */
#include "game/presentation/Indicator.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(Indicator, Component) {
  SETTINGS(alwaysScreen, lifeTime, size, offset, isRotate, uprightObj, screenSize, isDebug);
  HANDLERS(Close);
}
COMPONENT(TimeIndicator, Indicator) { SETTINGS(timeImage); }
COMPONENT(MessageIndicator, Indicator) { SETTINGS(messageText1, messageText2, textFrame); }

void Indicator::SetTarget(SceneObject* target, Camera* camera) {
  targetObj = target;
  Attach(camera);
}

void Indicator::SetTarget(Vec2 worldPoint, Camera* camera) {
  // Without a target object OnLateFrame does not move the marker, so it keeps the place worked out
  // here.
  targetObj = nullptr;
  targetPosition = worldPoint;
  Attach(camera);
}

void Indicator::Attach(Camera* camera) {
  cam = camera;
  const PopupManager& popups = PopupManager::Instance();
  if (Object().Parent() == &popups.Object()) {
    // Moving to the end first keeps the index right. With the marker at 2 and uiTransform at 5,
    // the move drops uiTransform to 4, and inserting at 4 puts the marker just before it; using 5
    // directly would put it after.
    Object().SetAsLastSibling();
    if (camera == Camera::Main()) Object().SetSiblingIndex(popups.uiTransform->SiblingIndex());
  }
  // Placed before it is shown, so a reused marker does not appear at its old spot.
  CalculatePosition();
  SetActive(true);
}

void Indicator::Close() {
  SetActive(false);
  Hud().PutIndicator(this);
}

Routine Indicator::CheckLifeTime(float time) {
  for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) co_await EndOfFrame();
  Close();
}

void Indicator::OnEnable() {
  // Runs at each activation, so a marker reused from the pool gets its full time again.
  if (lifeTime > 0) Start(CheckLifeTime(lifeTime));
}

void Indicator::OnLateFrame() {
  if (targetObj) CalculatePosition();
}

Vec2 Indicator::CanvasPoint(Vec2 world, Camera* camera) {
  // Without a camera the point is taken as screen coordinates already.
  return GameManager::Instance().ScreenToCanvas(camera ? camera->WorldToScreen(world) : world);
}

void Indicator::PlaceAt(Vec2 canvasPoint) { SetPosition(canvasPoint * Object().Root().LocalScale()); }

void Indicator::CalculatePosition() {
  const Vec2 world = targetObj ? targetObj->Position() : targetPosition;
  const Vec2 wanted = CanvasPoint(world, cam) + offset;
  Vec2 point = wanted;
  if (alwaysScreen) {
    // Leaves room for the margin and half the marker: a half width of 640, a margin of 20 and a
    // size of 100 give 570, so a wanted x of 700 becomes 570.
    const Vec2 limit = GameManager::Instance().HalfScreen() - screenSize - size / 2;
    point = Rect::Between(-limit, limit).ClosestPoint(wanted);
  }
  PlaceAt(point);
  // The points differ only if clamping moved the marker; otherwise it stays unturned. The upright
  // picture is reset afterwards, since turning the marker turns it too.
  if (isRotate) Object().SetRotation(point == wanted ? 0 : Util::GetAngle(point, wanted) + 90);
  if (uprightObj) uprightObj->SetRotation(0);
  if (isDebug) Util::Debug(world, "//", cam ? cam->WorldToScreen(world) : world);
}

void TimeIndicator::SetTime(float time) {
  // Two fillings at once would both write the same image.
  filling.Stop();
  filling = Start(CheckTime(time));
}

Routine TimeIndicator::CheckTime(float time) {
  // On another component, the routine may outlive this marker.
  const Ref<TimeIndicator> self = this;
  // A time of 0 never enters the loop, so the division below is never by zero.
  for (float elapsed = 0; elapsed < time && self && IsActive(); elapsed += Time::Delta()) {
    if (timeImage) timeImage->fillAmount = elapsed / time;
    co_await EndOfFrame();
  }
}

void MessageIndicator::SetData(const std::string& message, SceneObject* target, Camera* targetCamera, float duration) {
  SetActive(true);
  Object().SetAsLastSibling();
  messageText1->SetActive(!message.empty());
  messageText1->text = message;
  if (messageText2) messageText2->text = message;
  Start(Follow(target, targetCamera));
  // With a duration of 0 no countdown is started here.
  if (duration > 0) Start(CheckLifeTime(duration));
}

void MessageIndicator::SetData(const std::string& message, const std::string& targetPath, Camera* targetCamera) {
  SetData(message, SceneObject::Find(targetPath), targetCamera, 0);
}

Routine MessageIndicator::Follow(Ref<SceneObject> target, Ref<Camera> targetCamera) {
  // By then the text has laid out its frame.
  co_await EndOfFrame();
  // Set before SetTarget, whose clamping uses the size.
  size = textFrame->Object().Size();
  if (target) SetTarget(target, targetCamera);
}

}  // namespace vosk
