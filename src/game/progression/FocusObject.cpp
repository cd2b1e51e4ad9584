#include "game/progression/FocusObject.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Util.h"
#include "game/presentation/FieldInteractiveObject.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"

namespace vosk {
namespace {

// With less than this to the screen's edge, the hand comes from another side.
constexpr float kHandRoom = 70;

Ref<Camera> CameraOf(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  return canvas && canvas->camera ? canvas->camera : Camera::Main();
}

bool IsPopupClosing() { return std::ranges::any_of(PopupManager::Instance().CurrentPopups(), &Popup::IsClosing); }

// Whether the building still has a build, or a research, that a tap would finish once it is due. A clock set back
// can leave one unfinished after the lesson has waited it out.
bool IsAtWork(const Ref<SceneObject>& object) {
  const Ref<BuildingObject> building = object ? object->GetComponent<BuildingObject>() : nullptr;
  const auto data = building ? BuildingManager::Instance().GetData(building->type) : nullptr;
  if (!data) return false;
  const Building::State state = data->currentData->state;
  return state == Building::State::BUILDING ||
         (state == Building::State::PRODUCING && building->type == Building::Type::FACTORY);
}

}  // namespace

COMPONENT(FocusObject, Component) { SETTINGS(arrowIndicator, touchIndicator, frame, hand, handInset, nameTagRoom); }

void FocusObject::SetData(const TutorialStep& data) {
  Clear();
  SetActive(true);
  SetNext(data.dontNext);
  step = data;
  Start(FindTarget(data));
}

Routine FocusObject::FindTarget(TutorialStep data) {
  // The HUD ignores taps while the camera is on its way, and a building while a popup is still going.
  const GameUIManager& hud = Hud();
  while (true) {
    if (!hud.IsCameraFocusing() && !IsPopupClosing()) {
      if (const Ref<SceneObject> found = SceneObject::Find(data.targetPath)) {
        SetTarget(*found, data);
        co_return;
      }
      // The tap that was to bring it up may have done something else, such as completing a build.
      const Ref<SceneObject> opener = SceneObject::Find(data.opener);
      if (opener && opener != target) PointAt(*opener, data);
    }
    co_await EndOfFrame();
  }
}

void FocusObject::SetTarget(SceneObject& object, const TutorialStep& data) {
  Release();
  SetActive(true);
  Object().SetAsLastSibling();
  if (data.interaction == InteractionType::ALL) return;
  Show(object, data);
  const List<Ref<SceneObject>> usable =
      data.interaction == InteractionType::ONE ? Tappables(data) : List<Ref<SceneObject>>();
  TutorialManager::Instance().AllDisableInteration(usable);
  for (const Ref<SceneObject>& each : usable) Hook(*each, true);
}

// Its taps do not end the step: they only bring the target back.
void FocusObject::PointAt(SceneObject& opener, const TutorialStep& data) {
  Release();
  SetActive(true);
  Object().SetAsLastSibling();
  Show(opener, {.interaction = InteractionType::ONE, .targetCamera = data.targetCamera, .hand = data.hand});
  const List<Ref<SceneObject>> usable = Tappables({});
  TutorialManager::Instance().AllDisableInteration(usable);
  for (const Ref<SceneObject>& each : usable) Hook(*each, false);
}

void FocusObject::Show(SceneObject& object, const TutorialStep& data) {
  target = &object;
  camera = data.targetCamera ? data.targetCamera : CameraOf(object);
  handSide = data.hand;
  const bool tappable = data.interaction == InteractionType::ONE;
  (tappable ? arrowIndicator : touchIndicator)->SetActive(false);
  FitTarget();
  (tappable ? touchIndicator : arrowIndicator)->SetTarget(target, camera);
}

List<Ref<SceneObject>> FocusObject::Tappables(const TutorialStep& data) const {
  List<Ref<SceneObject>> objects{target};
  if (const Ref<SceneObject> second = SceneObject::Find(data.targetpath2)) objects.push_back(second);
  // A building's countdown marker takes taps on its behalf.
  for (const Ref<Indicator>& marker : FindComponents<Indicator>()) {
    if (marker->Target() == target && marker->GetComponent<Button>()) objects.push_back(&marker->Object());
  }
  return objects;
}

void FocusObject::Hook(SceneObject& object, bool completes) {
  hooked.push_back(&object);
  if (const Ref<Button> button = object.GetComponent<Button>()) {
    if (&object == target && TownManager::HasInstance()) TownManager::Instance().RemoveAllTargetCamera();
    if (completes) button->onClick.AddOnce(this, &FocusObject::Complete);
  }
  if (const auto field = object.GetComponent<FieldInteractiveObject>()) {
    if (TownManager::HasInstance()) TownManager::Instance().SetTargetCamera(&object);
    if (completes) field->clickEvent.AddOnce(this, &FocusObject::Complete);
  }
}

void FocusObject::Complete() {
  // That tap only showed the building's countdown: the next one may finish it.
  if (IsAtWork(target) && step) return SetTarget(*target, *step);
  Clear();
  TutorialManager& tutorial = TutorialManager::Instance();
  tutorial.AllEnableInteration();
  if (tutorial.isTutorial && !dontNext) tutorial.Next();
}

void FocusObject::Clear() {
  Release();
  step.reset();
  arrowIndicator->SetActive(false);
  touchIndicator->SetActive(false);
  SetActive(false);
}

void FocusObject::Release() {
  for (const Ref<SceneObject>& object : std::exchange(hooked, {})) {
    if (!object) continue;
    if (const Ref<Button> button = object->GetComponent<Button>()) button->onClick.RemoveAll(this);
    if (const auto field = object->GetComponent<FieldInteractiveObject>()) {
      field->RemoveEvent(this, &FocusObject::Complete);
      if (TownManager::HasInstance()) TownManager::Instance().RemoveTargetCamera(object);
    }
  }
  target = nullptr;
}

std::optional<Rect> FocusObject::TargetArea() const {
  if (!target || !camera) return std::nullopt;
  const Ref<Collider> collider = target->GetComponent<Collider>();
  const Rect world = collider ? collider->Bounds()
                              : Rect::Between(target->ToWorld()(target->LocalRect().Min()),
                                              target->ToWorld()(target->LocalRect().Max()));
  return Rect::Between(camera->WorldToScreen(world.Min()), camera->WorldToScreen(world.Max()));
}

void FocusObject::OnLateFrame() { FitTarget(); }

// The hand touches the target's edge, so that it covers none of its words.
void FocusObject::FitTarget() {
  const std::optional<Rect> area = TargetArea();
  if (!area) return;
  const GameManager& game = GameManager::Instance();
  const Vec2 below{0, target->GetComponent<BuildingObject>() ? nameTagRoom : 0};
  const Vec2 middle = game.ScreenToCanvas(area->Center()) - below / 2;
  const Vec2 size = area->Size() * game.CurrentScreenRate() + below;
  const Vec2 fromPivot = middle - game.ScreenToCanvas(camera->WorldToScreen(target->Position()));
  touchIndicator->SetOffset(fromPivot);
  arrowIndicator->SetOffset(fromPivot + Vec2{0, size.y / 2});
  frame->SetSize(size);

  const Vec2 reach = size / 2 - Vec2{handInset, handInset};
  const Vec2 tip = middle + reach * handSide;
  const Vec2 limit = game.HalfScreen() - Vec2{kHandRoom, kHandRoom};
  const Vec2 side{tip.x * handSide.x > limit.x ? 0 : handSide.x,
                  tip.y * handSide.y > limit.y ? -handSide.y : handSide.y};
  hand->SetLocalPosition(reach * side);
  hand->SetLocalRotation(Util::GetAngle({}, side) + 90);
}

}  // namespace vosk
