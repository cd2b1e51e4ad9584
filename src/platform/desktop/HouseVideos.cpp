/*
 * Plays the game's own clip wherever a video is asked for. One path answers with a single result;
 * the other raises events, each on a thread that is joined before the code goes on. Without sheets
 * to play on, both report failure.
 */
#include "platform/desktop/HouseVideos.h"

#include <thread>
#include <utility>

#include "platform/Platform.h"
#include "platform/Sheets.h"

namespace vosk {
namespace {

// From a thread of its own, as a network's client would. It is waited for, so that a scripted run stays the same.
void Raise(const auto& event, auto... arguments) { std::thread(event, arguments...).join(); }

class HouseAd final : public RewardedAd {
 public:
  explicit HouseAd(Events events) : events(std::move(events)) {}

  void Load() override {
    loaded = true;
    Raise(events.loaded);
  }

  bool IsLoaded() const override { return loaded; }

  void Show() override {
    Sheets* sheets = Platform::Get().sheets;
    // The exchange spends the load even when the showing fails, so each Show needs a Load of its
    // own before it.
    if (!std::exchange(loaded, false) || !sheets) return Raise(events.failedToShow, "there is nothing to show");
    Raise(events.opening);
    // The callback holds its own copy of the events, so it needs nothing from this ad once the
    // clip ends. The reward is told before the closing.
    sheets->PlayClip([events = events](bool watched) {
      if (watched) Raise(events.earnedReward, 1, "view");
      Raise(events.closed);
    });
  }

 private:
  const Events events;
  bool loaded = false;
};

}  // namespace

bool HouseVideoAds::IsReady(const std::string&) const { return Platform::Get().sheets != nullptr; }

void HouseVideoAds::Show(const std::string& placement, std::function<void(Result)> done) {
  if (!IsReady(placement)) return done(Result::Failed);
  Platform::Get().sheets->PlayClip([done](bool watched) { done(watched ? Result::Finished : Result::Skipped); });
}

void HouseRewardedAds::Initialize(std::function<void(std::vector<Adapter>)> done) {
  Raise(done, std::vector<Adapter>{{"house", "ready"}});
}

std::unique_ptr<RewardedAd> HouseRewardedAds::Create(const std::string&, RewardedAd::Events events) {
  return std::make_unique<HouseAd>(std::move(events));
}

}  // namespace vosk
