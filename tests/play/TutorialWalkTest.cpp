// Plays the tutorial in each shape of window and each language, and asks of each step that no text is cut off or too
// small, that nothing lies over what can be tapped, and that the skip button hides nothing the step is about.
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/explore/ExploreCheckPoint.h"
#include "game/explore/ExploreManager.h"
#include "game/progression/FocusObject.h"
#include "game/progression/TutorialManager.h"
#include "support/RecordTest.h"
#include "support/TripPilot.h"
#include "support/TutorialPlayer.h"
#include "support/WindowShapes.h"

namespace vosk {
namespace {

using Place = TutorialPlayer::Place;

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

// In screen pixels from the bottom left, as the marker's target is.
Rect ScreenArea(const SceneObject& object, const Camera& camera) {
  const Rect local = object.LocalRect();
  return Rect::Between(camera.WorldToScreen(object.ToWorld()(local.Min())),
                       camera.WorldToScreen(object.ToWorld()(local.Max())));
}

class TutorialWalk : public RecordTest, public testing::WithParamInterface<WindowShape> {
 protected:
  void SetUp() override { PlayIn(GetParam(), options); }

  // The marker over its own target is the point of the step.
  static Json Covered(const Json& state) {
    const std::string marker = Tutorial().focus->Object().Path();
    Json covered = Json::array();
    for (const Json& each : state["covered"]) {
      const std::string line = each;
      if (line.find(" < " + marker) == std::string::npos) covered.push_back(each);
    }
    return covered;
  }

  // What the step points at, and on a trip the cages, which are its goal.
  static std::vector<Rect> Goals() {
    std::vector<Rect> goals;
    if (const std::optional<Rect> target = Tutorial().focus->TargetArea()) goals.push_back(*target);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return goals;
    for (const Ref<ExploreCheckPoint>& point : FindComponents<ExploreCheckPoint>()) {
      if (!point->cageObj || !point->cageObj->IsActive()) continue;
      const Rect bounds = point->GetComponent<Collider>()->Bounds();
      goals.push_back(Rect::Between(camera->WorldToScreen(bounds.Min()), camera->WorldToScreen(bounds.Max())));
    }
    return goals;
  }

  static bool IsOnFoot() {
    return ExploreManager::HasInstance() && ExploreManager::Instance().GetState() == ExploreManager::State::RUNNING;
  }

  void Look(Place place) {
    SCOPED_TRACE(TutorialPlayer::Describe(place));
    // Screens open with a bounce.
    game->Wait(0.7);
    const Json state = game->State();
    EXPECT_EQ(Covered(state), Json::array());
    EXPECT_EQ(state["clipped"], Json::array());
    EXPECT_EQ(state["tiny"], Json::array());

    ExpectSkipButtonHidesNothing();
    // On foot the map moves under the button.
    TripPilot pilot(*game);
    for (int look = 0; look < 600 && TutorialPlayer::Here() == place && IsOnFoot(); ++look) {
      if (pilot.Play(0.5)) break;
      ExpectSkipButtonHidesNothing();
    }
  }

  void ExpectSkipButtonHidesNothing() {
    const SceneObject& skip = *Tutorial().skipButtonObj;
    if (!skip.IsActive()) return;
    const Camera& camera = *skip.GetComponentInParent<Canvas>()->camera;
    const Rect area = ScreenArea(skip, camera);
    for (const Rect& goal : Goals()) EXPECT_FALSE(area.Overlaps(goal)) << "the skip button hides the goal";
    // The step may have switched a button off, but the player still looks for it, as for the way out of a screen.
    const Vec2 screen = Engine::Get().ScreenSize();
    for (const Ref<Button>& button : skip.Parent()->GetComponentsInChildren<Button>()) {
      const Rect other = ScreenArea(button->Object(), camera);
      if (button->Object().IsWithin(&skip) || other.width * other.height >= screen.x * screen.y / 2) continue;
      EXPECT_FALSE(area.Overlaps(other)) << "the skip button hides " << button->Object().Path();
    }
  }
};

TEST_P(TutorialWalk, NothingIsCutOffOrLiesOverAControl) {
  Launch({"TUTORIAL=true"});
  TutorialPlayer player(*game);
  player.Begin();
  player.onStep = [&](Place place) { Look(place); };
  player.PlayToEnd();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialWalk, testing::ValuesIn(EveryWindowShape()),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
}  // namespace vosk
