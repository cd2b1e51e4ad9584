/*
 * Drives a camera rig with targets, rooms, shakes and fingers, and checks where it stands after
 * some game time. The fixture builds one object with the rig, pan and room components, in a first
 * room 20 by 14 units around the origin. Tests change the rig or report input, let `game` run
 * frames, and then compare positions. The aspect test starts an engine of its own for each screen
 * size, since the options must be set before the start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "engine/camera/CameraPanZoom.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraRooms.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rig = Build(R"(
tag: MainCamera
Camera: {}
CameraRig: {}
CameraPanZoom: {}
CameraRooms: {rooms: [{area: [-10, -7, 20, 14]}, {area: [20, -7, 20, 14], size: 4, duration: 1}]}
)")
              ->GetComponent<CameraRig>();
    target = SceneObject::Create("target");
  }
  void ExpectAt(Vec2 expected) {
    EXPECT_NEAR(rig->Position().x, expected.x, 0.01f);
    EXPECT_NEAR(rig->Position().y, expected.y, 0.01f);
  }

  Ref<CameraRig> rig;
  Ref<SceneObject> target;
};

class CameraAspectTest : public DrivenTest {};

TEST_F(CameraAspectTest, AViewKeepsItsWidthOnScreensNarrowerOrWiderThanItAllows) {
  const struct {
    int width, height;
    Vec2 view;
  } cases[] = {{640, 1136, {6.4f, 11.36f}}, {320, 1136, {5.68f, 20.17f}}, {1136, 640, {9.09f, 5.12f}}};
  // A size of 5.68 is half the height. At 320x1136 the aspect of 0.28 is below 0.5, so the width
  // is held at 11.36 * 0.5 = 5.68 and the height grows to 20.17. At 1136x640 the width stops at
  // 11.36 * 0.8 = 9.09 and the height shrinks.
  for (const auto& [width, height, view] : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    options.width = width;
    options.height = height;
    StartEngine();
    Camera& camera = *Build("Camera: {size: 5.68, minAspect: 0.5, maxAspect: 0.8}")->GetComponent<Camera>();
    EXPECT_NEAR(camera.ViewSize().x, view.x, 0.01f);
    EXPECT_NEAR(camera.ViewSize().y, view.y, 0.01f);
  }
}

TEST_F(CameraTest, FollowsWithinItsRoomAndBoundariesAndOutlivesItsTarget) {
  target->SetPosition({50, 1});
  rig->AddTarget(target, {1, 1}, 0.5f);
  game->Wait(2);
  // The view is 6.4 wide, so its middle stays 3.2 inside the room's right edge at 10, though the
  // target is at 50.
  ExpectAt({10 - 3.2f, 1});
  rig->rightBoundary = 5;
  game->Frames(1);
  ExpectAt({5 - 3.2f, 1});

  target->Destroy();
  game->Wait(1);
  EXPECT_FALSE(rig->FirstTarget());
  ExpectAt({5 - 3.2f, 1});
}

TEST_F(CameraTest, ReportsEachRoomTransitionEvenIntoTheCurrentRoom) {
  CameraRooms& rooms = *rig->GetComponent<CameraRooms>();
  std::vector<std::string> events;
  rooms.onStartedTransition.Add(&rooms, [&](int to, int from) { events.push_back(fmt::format("{}>{}", from, to)); });
  rooms.onFinishedTransition.Add(&rooms, [&](int to, int) { events.push_back(fmt::format("in {}", to)); });
  target->SetPosition({30, 0});
  rig->AddTarget(target);

  rooms.EnterRoom(0);
  rooms.EnterRoom(1);
  game->Wait(0.5);
  // Halfway through the second of transition from x = 0 to x = 30.
  EXPECT_NEAR(rig->Position().x, 15, 1);
  game->Wait(0.6);
  ExpectAt({30, 0});
  EXPECT_EQ(rig->GameCamera().size, 4);
  rooms.EnterRoom(1);
  game->Wait(1.1);
  // Room 0 is left before its transition ends, so there is no "in 0". Entering room 1 again still
  // reports a start and an end.
  EXPECT_THAT(events, testing::ElementsAre("-1>0", "0>1", "in 1", "1>1", "in 1"));
}

TEST_F(CameraTest, ShakesAndEndsWhereItBegan) {
  rig->Shake(0.5f, {1, 1});
  game->Wait(0.1);
  EXPECT_GT(rig->Position().Length(), 0.3f);
  // Begins while the first shake has the camera displaced. That displaced spot must not become the
  // place to return to.
  rig->Shake(0.5f, {1, 1});
  game->Wait(0.6);
  ExpectAt({0, 0});
}

TEST_F(CameraTest, PansWithAFingerThatBeganOnTheWorldWhileEnabled) {
  Build("Canvas: {}\n/bar: {anchor: fill_top, pivot: top, size: [0, 100], Image: {raycastTarget: true}}");
  // Starts on the bar, which takes the finger, so leaving the bar later does not pan.
  game->Drag({320, 50}, {120, 500});
  ExpectAt({0, 0});

  game->Press({320, 500});
  game->Move({120, 500});
  // 640 pixels show 6.4 units, so 200 pixels to the left move the camera 2 to the right.
  ExpectAt({2, 0});
  const Ref<CameraPanZoom> pan = rig->GetComponent<CameraPanZoom>();
  // Switching off lets go of the held finger. Its later move and release neither pan nor leave the
  // camera drifting.
  pan->SetEnabled(false);
  pan->SetEnabled(true);
  game->Move({20, 500});
  game->Release();
  game->Wait(0.2);
  ExpectAt({2, 0});
}

TEST_F(CameraTest, PinchesAboutTheFingersAndNeverZoomsOutOfItsRoom) {
  Camera& camera = rig->GameCamera();
  const Vec2 middle{400, 600};
  const Vec2 held = camera.ScreenToWorld(middle);
  // Both fingers report before the frame runs. Their distance grows from 200 to 250 pixels, a zoom
  // of 1.25 about the point between them.
  for (const auto& [phase, reach] : {std::pair{Touch::Phase::Began, 100.f}, {Touch::Phase::Moved, 125.f}}) {
    Input::Get().Report({1, phase, middle - Vec2{reach, 0}});
    Input::Get().Report({2, phase, middle + Vec2{reach, 0}});
    game->Frames(1);
  }
  EXPECT_NEAR(camera.size, 5.68f / 1.25f, 0.01f);
  EXPECT_LT(Distance(camera.ScreenToWorld(middle), held), 0.01f);

  Input::Get().ReportWheel(-30);
  game->Frames(1);
  // Half the room's height of 14, however far the wheel turns.
  EXPECT_NEAR(camera.size, 7, 0.01f);
}

}  // namespace
}  // namespace vosk
