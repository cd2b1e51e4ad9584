/*
 * Checks how AdvertiseManager answers a request for a reward video: who is paid, when, how often
 * and what the player is told. Five of the tests swap both video sources for fakes that store the
 * callbacks they are given, then raise those callbacks in the order under test. EnterWithFakes has
 * to run first, because the fake pointers are null until then, and StartClient has to precede
 * FinishLoading.
 */
#include <thread>

#include "game/services/AdvertiseManager.h"
#include "platform/Platform.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

struct FakeVideoAds : VideoAds {
  bool IsReady(const std::string&) const override { return ready; }
  void Show(const std::string&, std::function<void(Result)> done) override { finish = done; }

  bool ready = false;
  std::function<void(Result)> finish;
};

struct FakeClient : RewardedAds {
  struct Ad : RewardedAd {
    explicit Ad(FakeClient& client) : client(client) {}
    void Load() override { ++client.loads; }
    bool IsLoaded() const override { return client.loaded; }
    // Showing uses the ad up, so a later request can play through the client only after
    // FinishLoading has set the flag again.
    void Show() override { client.loaded = false; }
    FakeClient& client;
  };

  void Initialize(std::function<void(std::vector<Adapter>)> done) override { becomeReady = done; }
  std::unique_ptr<RewardedAd> Create(const std::string&, RewardedAd::Events wanted) override {
    events = wanted;
    return std::make_unique<Ad>(*this);
  }

  std::function<void(std::vector<Adapter>)> becomeReady;
  RewardedAd::Events events;
  bool loaded = false;
  int loads = 0;
};

class VideoTest : public RecordTest {
 protected:
  void EnterWithFakes() {
    // The platform takes ownership of both fakes; the fixture's raw pointers only borrow them. The
    // hook must be in place before EnterTown starts the game.
    adjustPlatform = [this](Platform& platform) {
      platform.videoAds.reset(videos = new FakeVideoAds);
      platform.rewardedAds.reset(client = new FakeClient);
    };
    EnterTown();
  }
  void Raise(const auto& event, auto... arguments) {
    // The event runs on a thread of its own and is joined, so the test never races with it. The
    // frame that follows lets the main thread act on what was reported.
    std::thread(event, arguments...).join();
    game->Frames(1);
  }
  void StartClient() { Raise(client->becomeReady, std::vector<RewardedAds::Adapter>()); }
  void FinishLoading() {
    // Set before the event, so that IsLoaded already agrees when the handler hears of the load.
    client->loaded = true;
    Raise(client->events.loaded);
  }
  void Request() {
    AdvertiseManager::Instance().ShowRewardVideo([this](bool earned) { answers.push_back(earned); });
  }

  FakeVideoAds* videos = nullptr;
  FakeClient* client = nullptr;
  std::vector<bool> answers;
};

TEST_F(VideoTest, BothSourcesPlayTheClipAndPayOnlyAtItsEnd) {
  for (const bool viaClient : {false, true}) {
    SCOPED_TRACE(viaClient);
    EnterTown({viaClient ? "TESTMODE=true" : "TESTMODE=false"});
    answers.clear();
    Request();
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(game->CanTap("ClickOption"));
    Tap("skip");
    EXPECT_EQ(Says("fail_advertise"), !viaClient) << "the client's closing may yet bring the reward";
    ClosePopups();

    Request();
    game->Wait(7);
    // Counts only the true answers, because the skipped request may already have left a false one.
    EXPECT_EQ(std::ranges::count(answers, true), 0);
    game->Wait(2);
    EXPECT_EQ(answers, (viaClient ? std::vector{true} : std::vector{false, true}));
    EXPECT_TRUE(game->CanTap("ClickOption"));
  }
}

TEST_F(VideoTest, WithoutAVideoThePlayerIsToldAndAFailedOneAnswersNo) {
  EnterWithFakes();
  Request();
  EXPECT_TRUE(Says("no_advertise")) << "before the client is ready";
  ClosePopups();
  StartClient();
  Request();
  EXPECT_TRUE(Says("no_advertise")) << "while it loads";
  ClosePopups();
  // Having no video is told by a popup alone; the callback is not called.
  EXPECT_TRUE(answers.empty());

  videos->ready = true;
  Request();
  videos->finish(VideoAds::Result::Failed);
  EXPECT_TRUE(Says("fail_advertise")) << "as for one that was skipped";
  EXPECT_EQ(answers, std::vector{false});
}

TEST_F(VideoTest, TheLastCallerIsPaidOnceAndOnTheMainThread) {
  EnterWithFakes();
  StartClient();
  FinishLoading();
  AdvertiseManager::Instance().ShowRewardVideo([](bool) { ADD_FAILURE() << "a replaced caller was answered"; });
  // The first request spent the loaded ad, so the second needs a fresh one to be shown.
  FinishLoading();
  Request();
  Raise(client->events.closed);
  // No frame is run here, so an answer at this point would have come from the reporting thread.
  std::thread(client->events.earnedReward, 1, "view").join();
  EXPECT_TRUE(answers.empty());
  Raise(client->events.earnedReward, 1, "view");
  EXPECT_EQ(answers, std::vector{true});
}

TEST_F(VideoTest, ARewardThatComesLongAfterTheCloseIsPaidOnce) {
  EnterWithFakes();
  StartClient();
  FinishLoading();
  Request();
  Raise(client->events.closed);
  game->Wait(5);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Popups().empty()) << "no word while the reward may still come";
  Raise(client->events.earnedReward, 1, "view");
  Raise(client->events.earnedReward, 1, "view");
  EXPECT_EQ(answers, std::vector{true});
}

TEST_F(VideoTest, HoweverAnAdEndsOneNewAdIsRequested) {
  EnterWithFakes();
  StartClient();
  const Action endings[] = {[&] { Raise(client->events.closed); }, [&] { Raise(client->events.failedToShow, "no"); },
                            [&] {
                              Raise(client->events.earnedReward, 1, "view");
                              Raise(client->events.closed);
                            }};
  for (const Action& end : endings) {
    FinishLoading();
    Request();
    // Read after the request, so that only loads caused by the ending are counted. The third
    // ending raises two events and must still add just one.
    const int before = client->loads;
    end();
    EXPECT_EQ(client->loads, before + 1);
  }
}

TEST_F(VideoTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  EnterWithFakes();
  StartClient();
  const auto delayAfterFailure = [&] {
    const int before = client->loads;
    const double start = Time::Unscaled();
    Raise(client->events.failedToLoad, "no fill");
    // The limit lies above the longest expected delay of 8, so a missing retry ends the wait and
    // fails the comparison.
    game->WaitUntil([&] { return client->loads > before; }, 20);
    return RoundToInt(Time::Unscaled() - start);
  };
  for (const int seconds : {2, 4, 8}) EXPECT_EQ(delayAfterFailure(), seconds);
  FinishLoading();
  Request();
  Raise(client->events.closed);
  // The successful load in between resets the delay, which would otherwise have gone on from 8.
  EXPECT_EQ(delayAfterFailure(), 2);
}

TEST_F(VideoTest, TheAllowanceLocksForATermOnceItsViewsAreUsed) {
  EnterTown();
  AdvertiseManager& ads = AdvertiseManager::Instance();
  const int views = ads.rewardCoin.Count();
  // One view short of the limit nothing is locked. With all views used, one second before the term
  // ends leaves 1, and at the full term the query itself sets the count back to 0.
  const struct {
    int count, ago, remain, countAfter;
  } cases[] = {{views - 1, 1, 0, views - 1}, {views, ads.rewardTerm - 1, 1, views}, {views, ads.rewardTerm, 0, 0}};
  for (const auto& [count, ago, remain, countAfter] : cases) {
    Record().adRewardViewCount = count;
    Record().adRewardTime = Util::CurrentTime() - ago;
    EXPECT_EQ(ads.GetRemainRewardTime(), remain) << ago;
    EXPECT_EQ(Record().adRewardViewCount, countAfter) << ago;
  }

  Request();
  game->WaitUntil([&] { return !answers.empty(); });
  game->Wait(2.5);
  Record().adRewardViewCount = views;
  EXPECT_EQ(ads.GetRemainRewardTime(), ads.rewardTerm - 2) << "a reward of this run holds over the record";
}

}  // namespace
}  // namespace vosk
