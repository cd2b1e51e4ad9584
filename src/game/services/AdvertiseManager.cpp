/*
 * Shows rewarded videos from two sources and limits how many views a term allows. ShowRewardVideo
 * stores the caller's callback and starts a video; the outcome comes back through HandleShowResult
 * or HandleUserEarnedReward, and both end in Answer. Events of the rewarded-ads client pass
 * through the inbox, which OnFrame empties, so their handlers can use the manager's fields without
 * locks. The allowance is read from the player's record, with rewardStamp as a second clock for
 * this run.
 */
#include "game/services/AdvertiseManager.h"

#include <mutex>

#include "engine/content/Describe.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "platform/Platform.h"

namespace vosk {

struct AdvertiseManager::Inbox {
  void Put(Action call) {
    const std::scoped_lock lock(mutex);
    calls.push_back(std::move(call));
  }
  // Hands over the whole batch and releases the lock before any call runs, so a handler may cause
  // another Put without a deadlock; that call waits for the next Take.
  std::vector<Action> Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(calls, {});
  }

  std::mutex mutex;
  std::vector<Action> calls;
};

COMPONENT(AdvertiseManager, Component) { SETTINGS(rewardPlacementId, liveAdUnit, testAdUnit, rewardCoin, rewardTerm); }

template <class... Args>
std::function<void(Args...)> AdvertiseManager::OnMainThread(void (AdvertiseManager::*handler)(Args...)) {
  // Only the manager empties its inbox, so a call that comes after its end is never run.
  return [this, handler, inbox = inbox](Args... args) { inbox->Put([=, this] { (this->*handler)(args...); }); };
}

void AdvertiseManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
  // Must exist before OnStart, because OnMainThread copies this pointer into the handlers it
  // wraps.
  inbox = std::make_shared<Inbox>();
}

void AdvertiseManager::OnStart() {
  Platform::Get().rewardedAds->Initialize(OnMainThread(&AdvertiseManager::HandleInitialized));
}

void AdvertiseManager::OnFrame() {
  for (const Action& call : inbox->Take()) Guarded("an event of the rewarded-ads client", call);
}

void AdvertiseManager::ShowRewardVideo(AdvertiseCompleteCallback caller) {
  VideoAds& videos = *Platform::Get().videoAds;
  if (Util::IsDebug()) Util::Debug("ShowRewardVideo   ", videos.IsReady(rewardPlacementId));
  // Test mode skips the video-ads service, so that videos come from the rewarded-ads client with
  // its test unit. The callback is stored before Show, ready for an early answer, and a request
  // that finds no video leaves an earlier pending callback in place.
  if (!GameManager::Instance().TESTMODE && videos.IsReady(rewardPlacementId)) {
    callback = std::move(caller);
    videos.Show(rewardPlacementId, Bind(this, &AdvertiseManager::HandleShowResult));
  } else if (rewardedAd && rewardedAd->IsLoaded()) {
    callback = std::move(caller);
    rewardedAd->Show();
  } else {
    PopupManager::Instance().MessageDialogue(TextManager::Get("no_advertise"));
  }
}

void AdvertiseManager::Answer(bool earned) {
  if (earned) rewardStamp = Time::RealSinceStart();
  // The exchange empties the field before the call: a second event finds nothing to answer, and
  // the caller may ask for another video from within its callback.
  if (const AdvertiseCompleteCallback caller = std::exchange(callback, {})) caller(earned);
}

void AdvertiseManager::HandleShowResult(VideoAds::Result result) {
  if (result == VideoAds::Result::Finished) {
    Util::Debug("Video completed - Offer a reward to the player");
    return Answer(true);
  }
  Answer(false);
  if (Util::IsDebug()) {
    if (result == VideoAds::Result::Skipped) Log::Warning("Video was skipped - Do NOT reward the player");
    if (result == VideoAds::Result::Failed) Log::Error("Video failed to show");
  }
  PopupManager::Instance().MessageDialogue(TextManager::Get("fail_advertise"));
}

// ---- The rewarded-ads client

void AdvertiseManager::HandleInitialized(std::vector<RewardedAds::Adapter> adapters) {
  Log::Plain("Rewarded ads initialised");
  for (const auto& [name, state] : adapters) Log::Plain(name + "//" + state);
  rewardedAd = Platform::Get().rewardedAds->Create(
      GameManager::Instance().TESTMODE ? testAdUnit : liveAdUnit,
      {.loaded = OnMainThread(&AdvertiseManager::HandleRewardedAdLoaded),
       .failedToLoad = OnMainThread(&AdvertiseManager::HandleRewardedAdFailedToLoad),
       .opening = OnMainThread(&AdvertiseManager::HandleRewardedAdOpening),
       .failedToShow = OnMainThread(&AdvertiseManager::HandleRewardedAdFailedToShow),
       .closed = OnMainThread(&AdvertiseManager::HandleRewardedAdClosed),
       .earnedReward = OnMainThread(&AdvertiseManager::HandleUserEarnedReward)});
  // Comes last because RequestAd dereferences rewardedAd, which is null until the lines above have
  // created it.
  RequestAd();
}

void AdvertiseManager::RequestAd() {
  // Handlers may call this freely: when closing and reward both ask for an ad, the second request
  // ends here while the first is loading or loaded.
  if (isLoading || rewardedAd->IsLoaded()) return;
  isLoading = true;
  rewardedAd->Load();
}

Routine AdvertiseManager::RetryLoad(float delay) {
  co_await RealSeconds(delay);
  // Calls Load directly, since isLoading is still true during the wait and RequestAd would return
  // at once.
  rewardedAd->Load();
}

void AdvertiseManager::HandleRewardedAdLoaded() {
  Log::Plain("HandleRewardedAdLoaded event received");
  isLoading = false;
  retryDelay = kFirstRetry;
}

void AdvertiseManager::HandleRewardedAdFailedToLoad(std::string error) {
  Log::Plain("HandleRewardedAdFailedToLoad event received with message: " + error);
  // isLoading stays true so that no other request cuts in before the retry. The waits run 2, 4, 8
  // and so on to 256 seconds, then stay at 300 until a load succeeds and resets them.
  Start(RetryLoad(retryDelay));
  retryDelay = std::min(retryDelay * 2, kLongestRetry);
}

void AdvertiseManager::HandleRewardedAdOpening() { Log::Plain("HandleRewardedAdOpening event received"); }

void AdvertiseManager::HandleRewardedAdFailedToShow(std::string error) {
  Log::Plain("HandleRewardedAdFailedToShow event received with message: " + error);
  RequestAd();
}

// The caller stays pending, however long after: a client may report the reward after the closing.
void AdvertiseManager::HandleRewardedAdClosed() {
  Log::Plain("HandleRewardedAdClosed event received");
  RequestAd();
}

void AdvertiseManager::HandleUserEarnedReward(int amount, std::string type) {
  Log::Plain(Util::Format("HandleRewardedAdRewarded event received for {0} {1}", amount, type));
  Answer(true);
  RequestAd();
}

// ---- The allowance of views

int AdvertiseManager::GetRemainRewardTime() {
  // A reference into the player's record, so the reset below changes the record itself. With three
  // entries in rewardCoin, counts 0 to 2 allow a view at once and 3 starts the check of the term.
  int& views = GameManager::Instance().GetPlayerData().adRewardViewCount;
  if (views < rewardCoin.Count()) return 0;
  if (const int remain = GetAdRemainTime(); remain > 0) return remain;
  // This run's own clock holds even if the record's says that the term has passed.
  const double sinceReward = Time::RealSinceStart() - rewardStamp;
  // Cutting off the fraction rounds the wait up: 100.5 seconds after a reward, 21600 - 100 gives
  // 21500. A stamp of 0 means no reward in this run, so the record's time alone decides.
  if (rewardStamp > 0 && sinceReward < rewardTerm) return rewardTerm - static_cast<int>(sinceReward);
  views = 0;
  return 0;
}

int AdvertiseManager::GetRewardCoin() const {
  // The count of views so far is the index, so it must be below the list's size. A 0 from
  // GetRemainRewardTime ensures that, provided the list has entries.
  return rewardCoin[GameManager::Instance().GetPlayerData().adRewardViewCount];
}

int AdvertiseManager::GetAdRemainTime() const {
  const TimeStamp last = GameManager::Instance().GetAdRewardTime();
  const TimeStamp now = Util::CurrentTime();
  Util::Debug("AdvertiseManager.GetAdRemainTime   ", last, "//", now);
  // With a term of 21600 seconds and a last reward 3600 seconds ago, 18000 remain; from 21600 on
  // the result is 0.
  return now - last < rewardTerm ? ClampToInt(static_cast<double>(rewardTerm - (now - last))) : 0;
}

}  // namespace vosk
