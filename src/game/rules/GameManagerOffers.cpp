#include "game/foundation/PrefsKey.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupReward.h"
#include "game/town/TownManager.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

constexpr char kCheckInPopup[] = "daily_check";

std::string StartKey(const SalePackageData& package) { return Util::Format(PrefsKey::PACKAGE_START_TIME, package.id); }

std::string SkipKey(const std::string& id) { return Util::Format(PrefsKey::PACKAGE_SKIP, id); }

// Negative once it is over.
int SecondsLeft(TimeStamp start, int duration) {
  return ClampToInt(static_cast<double>(start) + duration - static_cast<double>(Util::CurrentTime()));
}

int CoolDown(TimeStamp lastVideo, int term) { return lastVideo <= 0 ? 0 : std::max(SecondsLeft(lastVideo, term), 0); }

// False while it is running already.
bool StartPackage(const GameManager& game, const SalePackageData& package) {
  if (game.GetPackageRemainTime(package) > 0) return false;
  Preferences::Get().SetString(StartKey(package), std::to_string(Util::CurrentTime()));
  return true;
}

bool IsOpen(const std::string& name) {
  return std::ranges::any_of(PopupManager::Instance().CurrentPopups(), [&](const Ref<Popup>& popup) {
    return popup && popup->Object().Name() == name && !popup->IsClosing();
  });
}

}  // namespace

// ---- Sale packages

int GameManager::GetPackageRemainTime(const SalePackageData& package) const {
  const std::optional<TimeStamp> start = Util::ParseLong(Preferences::Get().GetString(StartKey(package)));
  return start ? SecondsLeft(*start, package.duration) : 0;
}

void GameManager::OpenBeginnerPackage() {
  if (StartPackage(*this, beginnerPackage)) gameUIManager->UpdatePackageList();
}

void GameManager::OpenLevelupPackage() { StartPackage(*this, levelupPackage); }

void GameManager::OpenRepairPackage() { StartPackage(*this, repairPackage); }

const SalePackageData* GameManager::GetPackageData(const SalePackageData& package) const {
  return !GetPlayerData().buyPackages.Contains(package.id) && GetPackageRemainTime(package) > 0 ? &package : nullptr;
}

List<SalePackageData> GameManager::GetCurrentSalePackageData() const {
  List<SalePackageData> running;
  for (const SalePackageData* package : {&beginnerPackage, &levelupPackage, &repairPackage}) {
    if (GetPackageData(*package)) running.push_back(*package);
  }
  return running;
}

bool GameManager::IsPackageSkip(const std::string& id) const {
  return Preferences::Get().GetString(SkipKey(id)) == Util::GetToday();
}

void GameManager::SkipPackageToggle(const std::string& id) {
  if (IsPackageSkip(id)) {
    Preferences::Get().DeleteKey(SkipKey(id));
  } else {
    Preferences::Get().SetString(SkipKey(id), Util::GetToday());
  }
}

void GameManager::BuyPackage(const std::string& id) {
  List<std::string>& taken = GetPlayerData().buyPackages;
  for (const SalePackageData* package : {&beginnerPackage, &levelupPackage, &repairPackage}) {
    if (package->id != id || taken.Contains(package->id)) continue;
    SaveOnce([&] {
      taken.push_back(package->id);
      ShowRewards(TextManager::Format("success_purchase", TextManager::Get(package->name)), package->rewardDatas);
      for (const RewardItemData& reward : package->rewardDatas) ChargeReward(reward, true);
    });
    break;
  }
  gameUIManager->UpdatePackageList();
  if (TownManager::HasInstance()) TownManager::Instance().UpdateCharacters();
}

// ---- Videos

int GameManager::GetCoinRewardRemainTime() const {
  return CoolDown(GetPlayerData().coinRewardAdTime, coinRewardAdvertiseTerm);
}

int GameManager::GetBoostingRewardRemainTime() const {
  return CoolDown(GetAdRewardTime(), boostingRewardAdvertiseTerm);
}

int GameManager::GetBuildingRewardRemainTime() const {
  return CoolDown(GetPlayerData().buildingAdRewardTime, buildingRewardAdvertiseTerm);
}

void GameManager::SetBuildingAdReawrdTime() { GetPlayerData().buildingAdRewardTime = Util::CurrentTime(); }

int GameManager::GetCoinRewardCurrentCount() const { return GetPlayerData().coinRewardAdCount; }

int GameManager::GetBoostingRewardCurrentCount() const { return GetPlayerData().adRewardViewCount; }

int GameManager::GetCoinRewardCurrentCoin() const {
  return coinRewardAdvertise[std::min(GetCoinRewardCurrentCount(), coinRewardAdvertise.Count() - 1)];
}

int GameManager::GetBoostringRewardCurrent() const {
  return coinRewardAdvertise.HasIndex(GetCoinRewardCurrentCount()) ? GetCoinRewardCurrentCoin() : 0;
}

void GameManager::SetCoinRewardAdTime(TimeStamp time) {
  const int coins = GetCoinRewardCurrentCoin();
  ShowRewards(TextManager::Get("success_rewarded_advertise"), {{.type = RewardType::COIN, .amount = coins}});
  playerData->coinRewardAdTime = time;
  ++playerData->coinRewardAdCount;
  ChargeCoin(coins);
  SaveGame();
}

void GameManager::SetBoostingRewardAdTime(TimeStamp time) {
  ShowRewards(TextManager::Get("success_rewarded_advertise"), {advertiseRewardData});
  SetAdRewardTime(time);
  ++playerData->adRewardViewCount;
  UseBoosting(advertiseRewardData.level, advertiseRewardData.amount);
  SaveGame();
}

void GameManager::UpdateCoinRewardAdvertise() {
  PlayerData& record = GetPlayerData();
  const std::string today = Util::GetToday();
  if (record.coinRewardAdLastDay == today) return;
  Util::Debug("UpdateCoinRewardAdvertise   ", record.coinRewardAdLastDay, "//", today);
  record.coinRewardAdLastDay = today;
  record.coinRewardAdTime = record.adRewardTime = 0;
  record.coinRewardAdCount = record.adRewardViewCount = 0;
}

TimeStamp GameManager::GetAdRewardTime() const { return GetPlayerData().adRewardTime; }

void GameManager::SetAdRewardTime(TimeStamp time) { GetPlayerData().adRewardTime = time; }

TimeStamp GameManager::GetPlayerGameStartTime() const { return GetPlayerData().gameStartTime; }

// ---- The daily check-in

void GameManager::UpdateDailyCheckCount() {
  PlayerData& record = GetPlayerData();
  if (record.dailyCheckRewardLastDay.empty()) {
    record.dailyCheckCount = 0;
    return;
  }
  const DateTime last = Util::GetDateTime(record.dailyCheckRewardLastDay);
  const auto days = (Util::GetDateTime(Util::GetToday()).seconds - last.seconds) / DateTime::kDay;
  if (days > 1 || (days == 1 && record.dailyCheckCount >= dailyCheckRewards.Count())) record.dailyCheckCount = 0;
}

void GameManager::CheckDailyCheck() {
  if (TutorialManager::Instance().isTutorial) return;
  UpdateDailyCheckCount();
  if (IsRewardDailyCheck()) return gameUIManager->UpdatePackagePopup();
  // At each set-up of the town while today's rung waits, but never a second time over itself.
  if (IsOpen(kCheckInPopup)) return PopupManager::Instance().UpdateAllPopup();
  PopupManager::Instance().Open(kCheckInPopup);
}

bool GameManager::IsRewardDailyCheck() const { return GetPlayerData().dailyCheckRewardLastDay == Util::GetToday(); }

bool GameManager::IsRewardTotalDailyCheck() const {
  return GetCurrentDailyCheckCount() < dailyCheckRewards.Count() ||
         playerData->dailyCheckTotalRewardDay == Util::GetToday();
}

int GameManager::GetCurrentDailyCheckCount() const { return GetPlayerData().dailyCheckCount; }

void GameManager::RewardDailyCheck() {
  if (IsRewardDailyCheck()) return;
  PlayerData& record = *playerData;
  // The day may have changed, either way, since the screen was opened.
  UpdateDailyCheckCount();
  if (!dailyCheckRewards.HasIndex(record.dailyCheckCount)) record.dailyCheckCount = 0;

  SaveOnce([&] {
    const List<RewardItemData>& rewards = dailyCheckRewards[record.dailyCheckCount++].rewards;
    record.dailyCheckRewardLastDay = Util::GetToday();
    for (const RewardItemData& reward : rewards) ChargeReward(reward, false);
    ShowRewards(TextManager::Format("reward_daily_check_message", record.dailyCheckCount), rewards)
        ->SetCompleteAction(Bind(gameUIManager.Get(), &GameUIManager::UpdatePackagePopup));
  });
  gameUIManager->DailyCheckNew(!IsRewardTotalDailyCheck());
}

void GameManager::RewardTotalDailyCheck() {
  // Without the day check, a screen left open past midnight would pay the total a second time.
  UpdateDailyCheckCount();
  if (IsRewardTotalDailyCheck()) return;
  SaveOnce([this] {
    playerData->dailyCheckTotalRewardDay = Util::GetToday();
    for (const RewardItemData& reward : dailyCheckTotalReward.rewards) ChargeReward(reward, false);
    ShowRewards(TextManager::Get("reward_message"), dailyCheckTotalReward.rewards);
  });
  gameUIManager->DailyCheckNew(!IsRewardDailyCheck());
}

void GameManager::TestRewardDay() {
  PlayerData& record = GetPlayerData();
  Util::Debug("TestRewardDay    ", record.dailyCheckRewardLastDay);
  const DateTime dayBefore = Util::GetDateTime(record.dailyCheckRewardLastDay).AddDays(-1);
  record.dailyCheckRewardLastDay = record.dailyCheckTotalRewardDay = Util::GetDayString(dayBefore);
  Util::Debug("TestRewardDay    ", record.dailyCheckRewardLastDay);
  InitGameData();
}

}  // namespace vosk
