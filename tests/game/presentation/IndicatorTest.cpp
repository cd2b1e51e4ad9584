/*
 * Checks the markers, flights and bubbles that tie a message or picture to a place in the scene.
 * The fixture enters the town and keeps one target object, which MoveTarget places in canvas units
 * and follows with a frame so that markers can catch up. Markers are built from inline YAML where
 * sizes matter, or taken from the HUD's pool where reuse matters. Timing tests wait to just before
 * and just after a limit, and the expected places are worked out from half the canvas width or
 * height.
 */
#include "PresentationTest.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/IndicatorObject.h"
#include "game/presentation/MessageTooltip.h"

namespace vosk {

namespace {

class IndicatorTest : public PresentationTest {
 protected:
  void SetUp() override {
    // The town has to be entered first, since MoveTarget needs the running game's main camera. The
    // empty vector puts the target in the middle of the screen.
    EnterTown();
    target = SceneObject::Create("target");
    MoveTarget({});
  }
  // Counted in canvas units from the middle of the screen.
  void MoveTarget(Vec2 point) {
    const GameManager& manager = GameManager::Instance();
    const Vec2 rate = manager.CurrentScreenRate();
    // Adding half the screen moves the origin from the middle to the corner, and dividing by the
    // rate turns canvas units into pixels for the camera. The horizontal rate serves both axes.
    target->SetPosition(Camera::Main()->ScreenToWorld((point + manager.HalfScreen()) / rate.x));
    game->Frames(1);
  }

  Ref<SceneObject> target;
};

TEST_F(IndicatorTest, FollowsItsTargetAndPointsAtItFromTheEdge) {
  // On a canvas 640 wide, 1080 pixels give a rate of 640 / 1080, so 2400 pixels become about 1422
  // units, half of which is 711. A marker stops its half size of 20 and the margin of 10 short of
  // the edge: 320 - 30 = 290 sideways and 711 - 30 = 681 upwards.
  game->Resize({1080, 2400});
  game->Wait(1);
  const auto marker =
      Make<Indicator>("Indicator: {alwaysScreen: true, isRotate: true, size: [40, 40], screenSize: [10, 10]}");
  marker->SetTarget(target, Camera::Main());
  // A target beyond the left edge turns the marker to 270, one above the screen to 180. One in
  // view at (100, 50) is marked right where it is, unturned.
  const struct {
    Vec2 target;
    Vec2 place;
    float rotation;
  } cases[] = {{{-900, 0}, {-290, 0}, 270}, {{100, 50}, {100, 50}, 0}, {{0, 2000}, {0, 681}, 180}};
  for (const auto& [point, place, rotation] : cases) {
    MoveTarget(point);
    EXPECT_LT(Distance(marker->Object().LocalPosition(), place), 1);
    // Angles are compared as directions, so that 359.99 and 0 count as close.
    EXPECT_LT(Distance(Vec2::FromAngle(marker->Object().Rotation()), Vec2::FromAngle(rotation)), 0.01);
  }
  // Losing the target must not take the marker along: it is still active two frames later.
  target->Destroy();
  game->Frames(2);
  EXPECT_TRUE(marker->IsActive());
}

TEST_F(IndicatorTest, WorldMarkersLieBelowTheHudAndOthersOnTop) {
  const Ref<Indicator> marker = Hud().GetIndicator("arrow");
  marker->SetTarget(target, PopupStack().popupCamera);
  // A later sibling is drawn over an earlier one, so the last child of the popup stack lies on
  // top. With the main camera the same marker moves to the place just before the HUD.
  EXPECT_EQ(marker->Object().SiblingIndex(), PopupStack().Object().ChildCount() - 1);
  marker->SetTarget(target, Camera::Main());
  EXPECT_EQ(marker->Object().SiblingIndex(), Hud().Object().SiblingIndex() - 1);
}

TEST_F(IndicatorTest, LivesOnGameTimeAndReturnsToThePoolOnce) {
  const Ref<Indicator> marker = Hud().GetIndicator("cri");
  marker->SetTarget(Vec2{}, Camera::Main());
  // With the scale at zero, two seconds of waiting use up none of the lifetime. The marker then
  // needs its full lifeTime, plus a little slack, to go.
  Time::SetScale(0);
  game->Wait(2);
  EXPECT_TRUE(marker->IsActive());
  Time::SetScale(1);
  game->Wait(marker->lifeTime + 0.1);
  EXPECT_FALSE(marker->IsActive());

  // The marker has already closed itself, so this second Close must not put it into the pool
  // again. If it did, both requests below would get the same marker and two users would share it.
  marker->Close();
  EXPECT_EQ(Hud().GetIndicator("cri"), marker);
  EXPECT_NE(Hud().GetIndicator("cri"), marker);
}

TEST_F(IndicatorTest, ARingFillsAndLeavesTheClosingToItsOwner) {
  const auto ring = Hud().GetIndicator<TimeIndicator>("reloading");
  ring->SetTarget(target, Camera::Main());
  ring->SetTime(3);
  // Half of the three seconds fills half the ring. The later wait brings the total to 3.5, past
  // the end, and the ring must still be there for its owner to close.
  game->Wait(1.5);
  EXPECT_NEAR(ring->timeImage->fillAmount, 0.5, 0.02);
  game->Wait(2);
  EXPECT_TRUE(ring->IsActive());
}

TEST_F(IndicatorTest, AFlightIsCreditedExactlyOnceHoweverItEnds) {
  // Each ending cuts in while the coin and the wood are still on their way. Arrival does nothing,
  // which leaves the flight to finish by itself.
  const std::pair<const char*, Action> endings[] = {
      {"arrival", [] {}},
      {"reset", [] { Hud().ResetCurrentIndicators(); }},
      {"pause", [this] { game->Pause(), game->Resume(); }},
      {"scene change", [] { GameManager::Instance().GoScene(GameManager::Scene::TOWN); }},
      {"quit", [this] { ComeBack(); }},
  };
  for (const auto& [name, end] : endings) {
    const int coins = Record().coin;
    const int wood = Record().hasResources[Resource::Type::WOOD];
    const Ref<SceneObject> source = SceneObject::Create("source");
    Hud().ChargeCoin(source);
    Hud().ChargeResource(Resource::Type::WOOD, 7, source, Camera::Main());
    // After 0.2 seconds the flight is under way but not yet credited, so the ending really does
    // interrupt something.
    game->Wait(0.2);
    EXPECT_EQ(Record().coin, coins) << name;
    EXPECT_TRUE(Hud().IsChargingResource()) << name;

    end();
    // The next flight reuses a marker that was cut short.
    Hud().ChargeCoin(SceneObject::Create("next"));
    game->Wait(4);
    // One coin comes from the interrupted flight and one from the next. A total of 1 would mean a
    // lost coin, 3 one credited twice.
    EXPECT_EQ(Record().coin, coins + 2) << name;
    EXPECT_EQ(Record().hasResources[Resource::Type::WOOD], wood + 7) << name;
    EXPECT_FALSE(Hud().IsChargingResource()) << name;
    ClosePopups();
  }
}

TEST_F(IndicatorTest, GivingBackTheCoinsCountsThoseStillInTheAir) {
  Record().coin = 0;
  Hud().ChargeCoin(target);
  // The coin is given back before it lands, so its later arrival must not leave the player one
  // coin up.
  Hud().ReturnGetCoin();
  game->Wait(2);
  EXPECT_EQ(Record().coin, 0);
  EXPECT_FALSE(PopupStack().HasPopup());
}

TEST_F(IndicatorTest, AMessageKeepsItsWholeFrameOnScreenAndClosesInTime) {
  const auto marker = Make<MessageIndicator>(R"(
MessageIndicator: {alwaysScreen: true, messageText1: text, textFrame: frame}
/frame: {size: [200, 60], Image: {}}
/text: {Text: {}})");
  // The frame is 200 wide, so its middle stops 100 units short of the edge at 320, which gives the
  // 220 below. The message lasts one second: it is seen at 0.5 and gone at 1.1.
  MoveTarget({900, 0});
  marker->SetData("Over here", target, Camera::Main(), 1);
  game->Wait(0.5);
  EXPECT_TRUE(game->Shows("Over here"));
  EXPECT_NEAR(marker->Object().LocalPosition().x, 220, 0.1);
  game->Wait(0.6);
  EXPECT_FALSE(marker->IsActive());
}

TEST_F(IndicatorTest, APlainTrackerComesInFromTheEdge) {
  const auto tracker = Make<IndicatorObject>("IndicatorObject: {spriteSize: [30, 30]}");
  tracker->SetTarget(target, Camera::Main());
  // The target is out of sight at 500, so the tracker stops 30 units, its sprite's width, inside
  // the edge at 320. The height of 100 is on screen and stays as it is.
  MoveTarget({500, 100});
  EXPECT_LT(Distance(tracker->Object().LocalPosition(), {290, 100}), 1);
}

TEST_F(IndicatorTest, AChatBubbleFinishesItsTextOnTheFirstTapAndHidesByItself) {
  const auto chat = Make<ChatObject>("Text: {}\nChatObject: {messageLabel: .}");
  int calls = 0;
  chat->SetMessage("over here", [&] { ++calls; });
  EXPECT_EQ(chat->messageLabel->text, "o");
  // Typing has only reached the first letter, and Complete shows the rest at once. The bubble then
  // stays about three seconds, which the checks at 2.9 and 3.1 enclose, and calls back once.
  chat->Complete();
  EXPECT_EQ(chat->messageLabel->text, "over here");
  game->Wait(2.9);
  EXPECT_TRUE(chat->IsActive());
  game->Wait(0.2);
  EXPECT_FALSE(chat->IsActive());
  EXPECT_EQ(calls, 1);
}

TEST_F(IndicatorTest, ATooltipCanShowTheNextFromItsCompletion) {
  const auto tooltip = Make<MessageTooltip>(R"(
Text: {}
MessageTooltip: {messageText1: ., tweener: .}
ObjectListTweener: {events: [{type: SCALE, targetValue: 1, duration: 0.5}], completeEvent: CloseComplete})");
  int calls = 0;
  // The callback refills the very tooltip that is finishing, so finishing "one" must not hide
  // "two" or drop its callback. Each showing takes 0.5 seconds: "two" is up at 0.7 and done by
  // 1.4.
  tooltip->SetData("one", [&] { tooltip->SetData("two", [&] { ++calls; }); });
  game->Wait(0.7);
  EXPECT_TRUE(game->Shows("two"));
  game->Wait(0.7);
  EXPECT_FALSE(tooltip->IsActive());
  EXPECT_EQ(calls, 1);
}

}  // namespace

}  // namespace vosk
