/*
 * Runs tweens on plain scene objects and reads back positions and scales after a known time, to
 * settle when a tween begins, which clock it follows and what ends it. The last test evaluates the
 * easing curves alone, without a game.
 */
#include "engine/tween/Tween.h"

#include "engine/Probe.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, BeginsAfterItsDelayFromWhereTheValueIsThenAlsoWhileInactive) {
  const auto object = SceneObject::Create("a");
  int completions = 0;
  Tween::MoveLocalX(*object, 10, 1).SetEase(Ease::Linear).SetDelay(1).OnComplete(object.Get(), [&] { ++completions; });
  game->Wait(0.5);
  object->SetLocalPosition({2, 7});
  object->SetActive(false);
  game->Wait(1);
  // After 1.5 seconds the tween is half way from 2, where the object was when the delay ended, to
  // 10. A start read at creation would give 5.
  EXPECT_NEAR(object->LocalPosition().x, 6, 1e-3);
  game->Wait(1);
  EXPECT_EQ(object->LocalPosition(), (Vec2{10, 7}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessTheDefaultSaidOtherwiseWhenItWasMade) {
  const auto object = SceneObject::Create("a");
  Tween::MoveLocalX(*object, 1, 0.5f);
  Tween::SetDefaultUnscaled(true);
  Tween::MoveLocalY(*object, 1, 0.5f);
  // The default is shared by all tweens, so it is put back at once; the second tween keeps what it
  // was made with.
  Tween::SetDefaultUnscaled(false);
  Time::SetScale(0);
  game->Wait(1);
  EXPECT_EQ(object->LocalPosition(), (Vec2{0, 1}));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndNeverCallsADeadOwner) {
  const auto target = SceneObject::Create("target");
  const auto owner = SceneObject::Create("owner");
  const auto bystander = SceneObject::Create("bystander");
  Tween::Scale(*target, {}, 1).OnComplete(bystander.Get(), [] { ADD_FAILURE(); });
  Tween::Scale(*bystander, {}, 1).OnComplete(owner.Get(), [] { ADD_FAILURE(); });
  target->Destroy();
  owner->Destroy();
  game->Wait(2);
  // The tween itself runs to its end; only the call to its dead owner is dropped.
  EXPECT_EQ(bystander->LocalScale(), Vec2{});
}

TEST_F(TweenTest, ACompletionMayKillItsOwnTweenAndStartOthers) {
  const auto object = SceneObject::Create("a");
  int rounds = 0;
  Tween tween;
  const Action again = [&] {
    // Runs inside the completion of this very tween, and must not set off that completion again.
    tween.Kill(true);
    if (++rounds < 100) tween = Tween::Move(*object, {1, 1}, 0).OnComplete(object.Get(), again);
  };
  again();
  game->Frames(10);
  // One round from the call above and one for each of ten frames: a tween of no length still waits
  // for a frame. The limit of 100 stops a runaway.
  EXPECT_EQ(rounds, 11);
  tween.Kill();
  game->Frames(10);
  EXPECT_EQ(rounds, 11);
}

TEST_F(TweenTest, LoopsAndShakesEndWhereTheyShould) {
  const auto object = SceneObject::Create("a");
  Tween::MoveLocalX(*object, 4, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  game->Wait(1.25);
  // A quarter second into the way back from 4.
  EXPECT_NEAR(object->LocalPosition().x, 3, 1e-3);
  game->Wait(1);
  Tween shake = Tween::Shake(*object, 1, {5, 0});
  game->Wait(0.25);
  EXPECT_NE(object->LocalPosition().x, 0);
  EXPECT_EQ(object->LocalPosition().y, 0);
  // Killing with true puts the object at the tween's end, which for a shake is the place where it
  // began.
  shake.Kill(true);
  EXPECT_EQ(object->LocalPosition(), Vec2{});
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int value = 0; value <= static_cast<int>(Ease::InOutBounce); ++value) {
    for (int i = 0; i < 1000; ++i) {
      const auto at = [&](int step) { return Evaluate(static_cast<Ease>(value), static_cast<float>(step) / 1000); };
      // A thousandth of the way may move the value by 0.06 at most, enough for a steep curve but
      // not for a break.
      ASSERT_NEAR(at(i), at(i + 1), 0.06) << value << " at " << i;
    }
  }
  // A curve of keys meets its middle key exactly, even above 1.
  EXPECT_FLOAT_EQ(Evaluate(Curve{{0, 0}, {0.5f, 2}, {1, 1}}, 0.5f), 2);
}

}  // namespace
}  // namespace vosk
