/*
 * Turns the player's intentions into presses on the screen. Both forms of Tap build a test for
 * controls and leave the search to TapFirst, which retries while things open, move or scroll into
 * view. Each wait here has a limit, after which GiveUp throws with what the screen showed, so a
 * caller that gets control back may take it that the step was done.
 */
#include "play/campaign/Hands.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/ScrollView.h"
#include "game/town/BuildingObject.h"
#include "game/units/Character.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

constexpr double kBreath = 0.35;  // after each tap: long enough for a popup to open or close
// With a breath after each, thirty tries last 10.5 seconds.
constexpr int kTries = 30;
constexpr float kLongestSwipe = 250;

Vec2 MiddleOnScreen(const SceneObject& widget) {
  const Vec2 point = PopupManager::Instance().popupCamera->WorldToScreen(widget.ToWorld()(widget.LocalRect().Center()));
  // The camera counts y from the bottom and the driver from the top: on a screen 1920 high, 500
  // becomes 1420.
  return {point.x, Engine::Get().ScreenSize().y - point.y};
}

}  // namespace

void Hands::Tap(const std::string& name) {
  // The slash makes the name match a whole last part of the path: "Buy" finds "shelf/Buy" but not
  // "shelf/QuickBuy".
  TapFirst(name, [&](const auto& control) { return control.handler == name || control.path.ends_with("/" + name); });
}

void Hands::Tap(const SceneObject& object) {
  const std::string path = object.Path();
  const auto isWithin = [&](const auto& control) {
    // Without the slash, "list/row1" would also claim the controls of "list/row10".
    return control.path == path || control.path.starts_with(path + "/");
  };
  TapFirst(path, isWithin, &object);
}

void Hands::TapFirst(const std::string& what, const std::function<bool(const Driver::Control&)>& matches,
                     const SceneObject* scrollTo) {
  for (int tries = 0; tries < kTries; ++tries) {
    // Fetched anew on each try, because a swipe or an opening screen moves the points to tap.
    const std::vector<Driver::Control> controls = game.Controls();
    if (const auto found = std::ranges::find_if(controls, matches); found != controls.end()) {
      game.Tap(found->point);
      return game.Wait(kBreath);
    }
    if (scrollTo) ScrollTowards(*scrollTo);
    game.Wait(kBreath);
  }
  GiveUp("cannot reach " + what);
}

void Hands::ScrollTowards(const SceneObject& object) {
  const Ref<ScrollView> view = object.GetComponentInParent<ScrollView>();
  if (!view) return;
  const Vec2 from = MiddleOnScreen(view->Object());
  // Points from the object to the middle of the view, the way the finger has to pull the list. An
  // object 400 pixels away gets a swipe of 250, and a later try covers the rest.
  const Vec2 way = from - MiddleOnScreen(object);
  const Vec2 swipe = way.Normalized() * std::min(Distance(way, {}), kLongestSwipe);
  // Within 50 pixels of the middle no swipe is made, and TapFirst just waits for the control to
  // appear.
  if (Distance(swipe, {}) < kLongestSwipe / 5) return;
  game.Press(from);
  game.Move(from + swipe / 2);
  game.Move(from + swipe);
  game.Wait(kBreath);  // or the list would glide on
  game.Release();
}

void Hands::TapBuilding(Building::Type type) { Tap(Site(type).obj->Object()); }

void Hands::OpenScreen(Building::Type type) {
  TapBuilding(type);
  // A building that is counting down offers its screen too.
  Tap("ClickBuilding");
}

void Hands::DragKit(const SceneObject& button, const Character& unit) {
  game.Press(MiddleOnScreen(button));
  // The point is worked out again for each move, as the unit may be walking.
  for (int frame = 0; frame < 3; ++frame) game.Move(game.PointOf(unit.Position() + Vec2{0, 0.3f}));
  game.Release();
}

void Hands::ClosePopups(const Popup* keep) {
  const PopupManager& popups = PopupManager::Instance();
  for (int tries = 0; popups.HasPopup() && popups.GetCurrentPopup().Get() != keep; ++tries) {
    if (tries == kTries) GiveUp("a popup does not close");
    // A popup that is already closing gets no second Back, which could otherwise reach the one
    // beneath it.
    if (!popups.GetCurrentPopup()->IsClosing()) game.Back();
    game.Wait(kBreath);
  }
}

void Hands::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
  if (!game.WaitUntil(condition, seconds)) GiveUp("waited in vain for " + what);
}

void Hands::GiveUp(const std::string& what) const {
  std::string message = what + "\nthe screen reads:";
  for (const std::string& text : game.Texts()) message += " | " + text;
  message += "\nand offers:";
  for (const Driver::Control& control : game.Controls()) message += "\n  " + control.path;
  throw std::runtime_error(message);
}

}  // namespace vosk::campaign
