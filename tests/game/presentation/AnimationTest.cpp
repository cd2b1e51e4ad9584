/*
 * Runs tweeners, sprite animations, effects, sprite overlays, a countdown and a gauge inside a
 * launched game. Each test builds its components from a few lines of YAML, starts them, lets game
 * time pass and compares the state they leave. Many waits are far longer than the durations in the
 * YAML, so a repeat too many or a late callback would show. Others are cut short on purpose, to
 * catch a component halfway. Two tests change the time scale, which the measured times then depend
 * on.
 */
#include "PresentationTest.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/presentation/Countdown.h"
#include "game/presentation/Effect.h"
#include "game/presentation/GaugeObject.h"
#include "game/presentation/Motion.h"
#include "game/presentation/ObjectTweener.h"
#include "game/presentation/SpriteDepth.h"
#include "game/presentation/SpriteOverlays.h"
#include "game/presentation/SpriteRendererShadow.h"
#include "game/presentation/UI2DSpriteAnimation.h"

namespace vosk {

namespace {

class AnimationTest : public PresentationTest {
 protected:
  void SetUp() override { Launch(); }
};

// A loopCount of 2 means two repeats after the first play, three completions in all. The movement
// is relative, from x = 10 to 15, and each repeat starts from the original place; if they added
// up, the object would end at 25.
TEST_F(AnimationTest, ALoopPlaysOnceMoreThanItsCount) {
  const char* const tweeners[] = {
      "ObjectTweener: {loop: true, loopCount: 2, defaultEvent: {type: MOVING, targetValue: [5, 0], duration: 0.1}}",
      "ObjectListTweener: {loop: true, loopCount: 2, events: [{type: FADE, targetValue: 0, duration: 0.1},"
      " {type: MOVING, targetValue: [5, 0], duration: 0.1}]}",
  };
  for (const char* yaml : tweeners) {
    const auto tweener = Make<ObjectTweener>(std::string("position: [10, 0]\nImage: {}\nText: {}\n") + yaml);
    int completions = 0;
    tweener->SetCompleteEvent([&] { ++completions; });
    tweener->Play();
    // Three rounds take at most 0.6 seconds, so a fourth would have time to be counted.
    game->Wait(2);
    EXPECT_EQ(completions, 3) << yaml;
    EXPECT_EQ(tweener->Object().LocalPosition(), (Vec2{15, 0})) << yaml;
  }
}

TEST_F(AnimationTest, APressedWidgetComesBackOnceWhenTheFingerSlidesOff) {
  const auto tweener = Make<ObjectTweener>(R"(
size: [100, 100]
Button: {}
ObjectTweener:
  downEvent: {type: SCALE, targetValue: 0.5, duration: 0.05}
  upEvent: {type: SCALE, targetValue: 1, duration: 0.05})");
  int steps = 0;
  tweener->SetCompleteEvent([&] { ++steps; });
  game->Press({320, 568});
  game->Wait(0.2);
  EXPECT_EQ(tweener->Object().LocalScale().x, 0.5f);
  // The finger leaves the widget while still down, and this alone has to bring the size back.
  game->Move({10, 10});
  game->Wait(0.2);
  game->Release();
  game->Wait(0.2);
  EXPECT_EQ(tweener->Object().LocalScale().x, 1);
  // One step for the press and one for the way back. If the release outside played upEvent again,
  // there would be three.
  EXPECT_EQ(steps, 2);
}

// A movement that took its current, displaced position for its resting place would wander off a
// little further at each interruption. Both components must return to where they were built.
TEST_F(AnimationTest, InterruptedMovementsDoNotDrift) {
  const auto shake = Make<ShakeObject>("position: [3, 4]\nShakeObject: {duration: 0.5, strength: 9}");
  const auto bounce = Make<BounceTransform>("position: [3, 4]\nBounceTransform: {duration: 0.3, height: 9}");
  for (int i = 0; i < 3; ++i) {
    shake->Shake();
    bounce->SetActive(true);
    // Shorter than both durations, 0.5 and 0.3, so each round stops in the middle of the movement.
    game->Wait(0.17);
    bounce->SetActive(false);
  }
  // Nothing stops the last shake, so it needs time to run out before its place is compared.
  game->Wait(1);
  EXPECT_LT(Distance(shake->Object().LocalPosition(), {3, 4}), 0.001);
  EXPECT_EQ(bounce->Object().LocalPosition(), (Vec2{3, 4}));
}

TEST_F(AnimationTest, APanelThatStartsHiddenSlidesToItsPlaceAndBack) {
  const auto panel =
      Make<MovingUIObject>("position: [0, 9]\nMovingUIObject: {initShow: false, hidePosition: 50, tweenDuration: 0.2}");
  // The panel is built active and has to hide itself because of initShow.
  game->Frames(2);
  EXPECT_FALSE(panel->IsActive());
  panel->Show(true);
  game->Wait(0.3);
  // The place in the YAML is the shown one; hidePosition must not have replaced it while the panel
  // was hidden.
  EXPECT_EQ(panel->Object().LocalPosition(), (Vec2{0, 9}));
  panel->Show(false);
  game->Wait(0.3);
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(AnimationTest, FramesStepWrapAndStop) {
  const struct {
    const char* settings;
    std::vector<int> frames;
    // Whether it still counts as playing at the end. One that stands still, for a rate of 0 or a
    // stopped clock, does.
    bool playsOn;
  } cases[] = {
      {"framerate: 10", {0, 1, 2, 0, 1}, true},
      {"framerate: -10", {0, 2, 1, 0, 2}, true},
      {"framerate: 10, loop: false", {0, 1, 2}, false},
      {"framerate: 0", {0}, true},
      {"framerate: 10, ignoreTimeScale: false", {0}, true},
  };
  // With the clock stopped, the animations advance on unscaled time, except the one that sets
  // ignoreTimeScale to false, which stays on its first frame.
  Time::SetScale(0);
  for (const auto& [settings, frames, playsOn] : cases) {
    const auto ani = Make<UI2DSpriteAnimation>(
        fmt::format("SpriteRenderer: {{}}\nUI2DSpriteAnimation: {{frames: Graphics/Icon/speed_*, {}}}", settings));
    std::vector<int> shown;
    for (int frame = 0; frame < 30; ++frame) {
      game->Frames(1);
      const int index = ani->frames.IndexOf(ani->GetComponent<SpriteRenderer>()->sprite);
      // Records changes of image, not frames: repeats in a row are left out.
      if (shown.empty() || shown.back() != index) shown.push_back(index);
    }
    EXPECT_EQ(shown, frames) << settings;
    EXPECT_EQ(ani->isPlaying(), playsOn) << settings;
    ani->Play();
    // Play on a running animation keeps its current frame, while one that has ended starts again
    // from 0.
    EXPECT_EQ(ani->frameIndex, playsOn ? frames.back() : 0) << settings;
  }
}

// Init is given {2, 3} and {7, 8}. Effect moves from the first point by both its values: {2, 3} +
// {1, 0} + {0, 1} = {3, 4}. EffectTween moves to the second point plus finishValue, {8, 8}, and a
// jump lands on that point with no trace of its height. Fades and sprite animations stay at the
// first.
TEST_F(AnimationTest, AnEffectEndsOnceAndTheSameAtEveryUse) {
  const struct {
    const char* yaml;
    Vec2 end;
  } cases[] = {
      {"Effect: {tweenData: {type: MOVE, targetValue: [1, 0], initDuration: 0.1, finishValue: [0, 1]}}", {3, 4}},
      {"EffectTween: {tweenData: {type: MOVE, finishValue: [1, 0], initDuration: 0.2}}", {8, 8}},
      {"EffectTween: {tweenData: {type: JUMP, targetValue: 20, initDuration: 0.1, finishDuration: 0.1}}", {7, 8}},
      {"EffectTween: {tweenData: {type: FADE_OUT, initDuration: 0.2}}", {2, 3}},
      {"EffectSpriteAnimation: {}\nUI2DSpriteAnimation: {frames: Graphics/Icon/coin_*, loop: false}", {2, 3}},
      {"EffectSpriteAnimation: {duration: 0.2}\nUI2DSpriteAnimation: {frames: Graphics/Icon/coin_*}", {2, 3}},
  };
  for (const auto& [yaml, end] : cases) {
    const auto effect = Build(std::string("active: false\nSpriteRenderer: {}\n") + yaml)->GetComponent<Effect>();
    int completions = 0;
    // The second use shows that nothing of the first, such as its position or its callback,
    // carries over.
    for (int use = 1; use <= 2; ++use) {
      effect->Init({2, 3}, {7, 8}, [&] { ++completions; });
      // Still within the shortest duration of 0.1, so the effect must be active here, though it
      // was built inactive.
      game->Wait(0.05);
      EXPECT_TRUE(effect->IsActive()) << yaml;
      game->Wait(1);
      EXPECT_FALSE(effect->IsActive()) << yaml;
      EXPECT_EQ(completions, use) << yaml;
      EXPECT_LT(Distance(effect->Position(), end), 0.01) << yaml;
    }
  }
}

TEST_F(AnimationTest, DepthShadowAndMirrorKeepUpWithTheirSprite) {
  // The YAML holds no unit/shadow; the SpriteRendererShadow of the unit adds it.
  const Ref<SceneObject> world = Build(R"(
SpriteDepthOrder: {}
/unit: {SpriteRenderer: {sprite: Graphics/Icon/coin}, SpriteDepth: {}, SpriteRendererShadow: {}}
/outline: {SpriteRenderer: {}, SpriteRendererSyncer: {syncSprite: unit}})");
  const auto renderer = [&](const char* path) { return world->FindChild(path)->GetComponent<SpriteRenderer>(); };
  // Set after building, so the shadow and the outline have to pick it up while running.
  renderer("unit")->flipX = true;
  game->Frames(2);
  EXPECT_EQ(world->GetComponent<SpriteDepthOrder>()->GetDepth(-7), 1);
  EXPECT_EQ(renderer("unit")->sortingOrder, 501);
  EXPECT_EQ(renderer("unit")->maskInteraction, MaskInteraction::INSIDE);
  // Unit and shadow share the order 501 but have opposite mask settings. The outline comes one
  // above them.
  EXPECT_EQ(renderer("unit/shadow")->maskInteraction, MaskInteraction::OUTSIDE);
  for (const auto& [path, order] : {std::pair{"unit/shadow", 501}, {"outline", 502}}) {
    EXPECT_EQ(renderer(path)->sortingOrder, order);
    EXPECT_EQ(renderer(path)->sprite, renderer("unit")->sprite);
    EXPECT_TRUE(renderer(path)->flipX);
  }
}

TEST_F(AnimationTest, ACountdownDoesNotFallBehindWhenFramesDoNotDivideASecond) {
  // At this scale 9.8 seconds are 68.6 of the countdown's. The 1.4 left are rounded up and shown
  // as 2, and another 0.25 seconds add 1.75, which passes the end. A countdown that waited a whole
  // second afresh each time would lose part of a frame at every step and lag behind.
  Time::SetScale(7);
  int shown = -1;
  bool done = false;
  Hud().Start(CountSecondsDown(
      70, [&](int left) { shown = left; }, [&] { done = true; }));
  game->Wait(9.8);
  EXPECT_EQ(shown, 2);
  game->Wait(0.25);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(done);
}

TEST_F(AnimationTest, ABlinkAndAnOutlineLeaveTheSpriteAsTheyFoundIt) {
  const Ref<SceneObject> object =
      Build("SpriteRenderer: {}\nSpriteOutline: {}\nBlingSprite: {duration: 0.2, color2: '#000000'}");
  const Ref<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>();
  game->Wait(0.38);
  EXPECT_LT(sprite->color.r, 0.5f);
  EXPECT_EQ(sprite->properties.GetInt("_Outline"), 1);
  // Switched off while the sprite is dark, so the original colour has to be put back by the
  // switching off, not by the blink reaching its end.
  object->SetActive(false);
  game->Wait(1);
  EXPECT_EQ(sprite->color.r, 1);
  EXPECT_EQ(sprite->properties.GetInt("_Outline"), 0);
}

// Hiding and showing happen while the text is grey. If it noted its own colour again at that
// point, it would note the grey, and red would be lost.
TEST_F(AnimationTest, AGreyedTextGetsItsOwnColourBackAlsoAfterBeingHidden) {
  const auto text = Make<Text>("Text: {color: '#ff0000'}\nTextGrayscale: {}");
  GameManager::Instance().SetScreenColor(1);
  EXPECT_EQ(text->color.r, text->color.g);
  text->SetActive(false);
  text->SetActive(true);
  GameManager::Instance().SetScreenColor(0);
  EXPECT_EQ(text->color.r, 1);
  EXPECT_EQ(text->color.g, 0);
}

TEST_F(AnimationTest, ASegmentLightsOnlyOnceItIsFilled) {
  const auto gauge = Make<GaugeObject>("GaugeObject: {gauges: [a, b], fullObj: full}\n/a: {}\n/b: {}\n/full: {}");
  // The share is spread over two segments and rounded down: 0.99 fills 1.98 of them and lights
  // one, 0.49 fills 0.98 and lights none. fullObj goes on with the last segment.
  for (const auto& [share, lit] : {std::pair{1.f, 2}, {0.99f, 1}, {0.49f, 0}}) {
    gauge->SetPercent(share);
    EXPECT_EQ(std::ranges::count_if(gauge->gauges, &SceneObject::ActiveSelf), lit) << share;
    EXPECT_EQ(gauge->fullObj->ActiveSelf(), lit == 2) << share;
  }
}

}  // namespace

}  // namespace vosk
