/*
 * Checks how the game gets its time over HTTP, from a local server that hands out prepared
 * answers, and how it carries on from there. Await drives both sides: it sleeps in real time for
 * the server and runs frames for the game.
 */
#include <thread>

#include "game/presentation/PopupManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/LoopbackServer.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

const std::string kGoodAnswer = "HTTP/1.1 200 OK\r\nDate: Sat, 01 Jun 2041 10:00:00 GMT";
// The same moment as the Date in kGoodAnswer, so the two have to change together.
constexpr TimeStamp kServerTime = 2253693600;

class ClockTest : public RecordTest {
 protected:
  // The server answers in real time, which frames do not take.
  bool Await(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 5000 && !condition(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game->Frames(1);
    }
    return condition();
  }
  bool AwaitTime() {
    return Await([] { return !Rules().IsGetNetworkTime(); });
  }
  bool AwaitComplaint() {
    return Await([] { return PopupManager::Instance().HasPopup(); }) && Says("connection_failed");
  }
  static bool IsLoading() { return PopupManager::Instance().loadingObject->IsActive(); }
};

TEST_F(ClockTest, TimeComesFromTheServerAndRunsOn) {
  const LoopbackServer server({kGoodAnswer});
  Launch({"NOCONNECT=false", "timeUrl=" + server.Url()});
  ASSERT_TRUE(AwaitTime());
  EXPECT_FALSE(IsLoading());
  const TimeStamp start = Platform::Get().clock->ToLocal(kServerTime);
  EXPECT_EQ(Util::CurrentTime(), start);
  // Only whole seconds count: 0.9 changes nothing, and 60.9 in all gives 60.
  game->Skip(0.9);
  EXPECT_EQ(Util::CurrentTime(), start);
  game->Skip(60);
  EXPECT_EQ(Util::CurrentTime(), start + 60);
}

TEST_F(ClockTest, EveryFailureIsRetriedHoweverItsMessageGoes) {
  const LoopbackServer server({"HTTP/1.1 503 Busy\r\nDate: Sat, 01 Jun 2041 10:00:00 GMT", "HTTP/1.1 200 OK",
                               "HTTP/1.1 200 OK\r\nDate: tomorrow", kGoodAnswer});
  Launch({"NOCONNECT=false", "timeUrl=" + server.Url()});
  const Action dismissals[] = {[&] { Tap("Close"); }, [&] { game->Back(); },
                               [] { PopupManager::Instance().CloseAll(); }};
  // Starts at 1 for the request made by the launch. Pausing and resuming behind the message must
  // not ask again; each dismissal has to ask exactly once, so the third brings request 4 and the
  // good answer.
  for (int failures = 1; const Action& dismiss : dismissals) {
    ASSERT_TRUE(AwaitComplaint());
    game->Pause();
    game->Resume();
    game->Wait(1);
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(server.Requests(), failures);
    dismiss();
    ++failures;
    ASSERT_TRUE(Await([&] { return server.Requests() == failures; }));
  }
  ASSERT_TRUE(AwaitTime());
  EXPECT_FALSE(IsLoading());
}

}  // namespace
}  // namespace vosk
