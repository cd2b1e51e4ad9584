/*
 * Starts coroutines on a Probe and reads from its log how far each has got. The routines of the
 * fixture leave a mark before and after a wait, or count the waits that have ended, and the tests
 * move time on in frames, sixty to the second.
 */
#include "engine/Probe.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    probe = MakeProbe();
    game->Frames(1);
    // Empties the log of the probe's own create, enable and start, so that a test reads only what
    // it caused.
    probe->Take();
  }

  // Takes its arguments by value: they are copied into the coroutine and so outlast the call that
  // made them.
  Routine Twice(Wait wait, std::string name) {
    probe->Note(name + "1");
    co_await wait;
    probe->Note(name + "2");
  }
  Routine Count(Wait wait, int* count) {
    while (true) {
      co_await wait;
      ++*count;
    }
  }
  Routine Nested() {
    co_await Twice(Seconds(1), "inner");
    probe->Note("outer");
  }
  Routine Instant() { co_return; }

  Ref<Probe> probe;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  EXPECT_FALSE(probe->Start(Instant()));
  const RoutineHandle handle = probe->Start(Nested());
  EXPECT_EQ(probe->Take(), "inner1");
  game->Frames(59);
  EXPECT_TRUE(handle.IsRunning());
  game->Frames(1);
  EXPECT_EQ(probe->Take(), "inner2 outer");
  // The handle stays true after the end, unlike that of a routine that never waited; only
  // IsRunning tells that it is over.
  EXPECT_TRUE(handle && !handle.IsRunning());
}

TEST_F(RoutineTest, OnlyWaitsInGameSecondsStandStillAtTimeScaleZero) {
  int seconds = 0, real = 0, ends = 0, frames = 0;
  probe->Start(Count(Seconds(0), &seconds));
  probe->Start(Count(RealSeconds(0.5f), &real));
  probe->Start(Count(EndOfFrame(), &ends));
  probe->Start(Count(NextFrame(), &frames));
  Time::SetScale(0);
  game->Frames(60);
  // Half a real second ends twice in sixty frames, but even zero game seconds do not pass while
  // the scale is zero.
  EXPECT_EQ((std::array{seconds, real, ends, frames}), (std::array{0, 2, 60, 60}));
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponentsSwitch) {
  probe->Start(Twice(NextFrame(), "a"));
  probe->SetEnabled(false);
  game->Frames(1);
  EXPECT_EQ(probe->Take(), "a1 disable a2");

  probe->Start(Nested());
  probe->SetActive(false);
  // Nothing starts on an inactive object, so "never1" is missing from the log below.
  EXPECT_FALSE(probe->Start(Twice(NextFrame(), "never")));
  probe->SetActive(true);
  game->Wait(2);
  EXPECT_EQ(probe->Take(), "inner1");
}

TEST_F(RoutineTest, MayEndItselfInEveryWay) {
  RoutineHandle handle;
  const Action endings[] = {[&] { handle.Stop(); }, [&] { probe->StopAllRoutines(); },
                            [&] { probe->SetActive(false), probe->SetActive(true); },
                            [&] { probe->Object().Destroy(); }};
  for (const Action& ending : endings) {
    int rounds = 0;
    // What the loop needs comes as parameters, because captures would stay in the lambda and not
    // move into the coroutine.
    const auto loop = [](Action end, int* count) -> Routine {
      while (true) {
        co_await EndOfFrame();
        end();
        // Still runs after the ending, up to the next wait; hence one round and not none.
        ++*count;
      }
    };
    handle = probe->Start(loop(ending, &rounds));
    game->Frames(3);
    EXPECT_EQ(rounds, 1);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(RoutineTest, AFailureDeepInsideEndsThatRoutineAlone) {
  // Using an empty Ref throws. The probe notes "inner2" before it reacts, so that mark stays and
  // "outer" is lost.
  probe->on["inner2"] = [] { Ref<Probe>()->Take(); };
  probe->Start(Nested());
  probe->Start(Twice(Seconds(1), "other"));
  game->Wait(2);
  EXPECT_EQ(probe->Take(), "inner1 other1 inner2 other2");
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationButNotCancellingOrTheirOwner) {
  std::string calls;
  probe->CallAfter(1, [&] { calls += "cancelled "; });
  probe->CancelDelayedCalls();
  probe->CallAfter(1, [&] { calls += "made", probe->Destroy(); });
  probe->CallAfter(2, [&] { calls += " orphaned"; });
  probe->SetActive(false);
  game->Wait(3);
  EXPECT_EQ(calls, "made");
}

}  // namespace
}  // namespace vosk
