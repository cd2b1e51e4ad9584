#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "RoughTest.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ZombieManager.h"
#include "game/explore/ExploreCheckPoint.h"
#include "game/explore/ExploreDrop.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreMap.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/screens/PopupPackage.h"
#include "game/town/BuildingManager.h"
#include "game/units/Character.h"
#include "platform/Platform.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/RandomPlayer.h"
#include "support/TripPilot.h"
#include "support/WatchedPreferences.h"

namespace vosk {
namespace {

// Each victim is a fork of a game that stands in its town, which spares it the loading. It opens the preferences as the
// last one left them, takes up their record, and numbers its saves in the record's id.
class KillTest : public RoughTest {
 protected:
  ~KillTest() override { munmap(lastSave, sizeof *lastSave); }

  [[noreturn]] void PlayAndSave(int seed) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The inherited ones stay open: closing them would touch the parent's file.
    const auto inherited = std::exchange(Platform::Get().preferences, std::make_unique<SqlitePreferences>(file));
    Rules().SetPlayerData(SaveManager::Instance().LoadData());
    if (!HoldsLastSave()) _exit(1);
    RandomPlayer player(*game, seed);
    for (int number = *lastSave + 1;; ++number) {
      Record().id = std::to_string(number);
      Rules().SaveGame();
      *lastSave = number;
      if (number % 8 != 0) continue;
      Rules().InitGameData();
      player.Act();
    }
  }

  // The kill may have come between a save and the word of it.
  bool HoldsLastSave() const {
    const int number = Util::ParseInt(Record().id).value_or(-1);
    return number == *lastSave || number == *lastSave + 1;
  }

  TemporaryFolder victims;
  const std::string file = victims.Path() + "/preferences.db";
  std::atomic<int>* lastSave =
      new (mmap(nullptr, sizeof *lastSave, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          std::atomic<int>(0);
};

TEST_F(KillTest, TheGameStartsAgainFromItsLastSave) {
  Launch();
  Store(BusyTown(6));
  game->EnterTown();
  Record().id = "0";
  Rules().SaveGame();
  SqlitePreferences(file).SetString(PrefsKey::PLAYERDATA, Preferences::Get().GetString(PrefsKey::PLAYERDATA));

  std::minstd_rand chance(FromEnvironment("VOSK_SEED", 1));
  for (int round = 0; round < 200; ++round) {
    // With no save to wait for, the kill falls into the opening of the file.
    const int awaited = *lastSave + static_cast<int>(chance() % 6);
    const pid_t victim = fork();
    ASSERT_GE(victim, 0);
    if (victim == 0) PlayAndSave(round);
    int status = 0;
    while (*lastSave < awaited) {
      ASSERT_EQ(waitpid(victim, &status, WNOHANG), 0) << "the last save was lost before round " << round;
      usleep(1000);
    }
    usleep(chance() % 2000);
    kill(victim, SIGKILL);
    waitpid(victim, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
  }

  options.dataFolder = victims.Path();
  EnterTown();
  EXPECT_TRUE(HoldsLastSave());
  EXPECT_FALSE(Preferences::Get().HasKey(PrefsKey::PLAYERDATA_UNREADABLE));
}

// ---- Rewards and their claims

// How much a record holds of what a reward gives; for a boost, when it ends.
std::int64_t Held(const PlayerData& record, const RewardItemData& reward) {
  switch (reward.type) {
    case RewardType::COIN: return record.coin;
    case RewardType::CHARACTER: return record.characterDatas.contains(reward.id);
    case RewardType::CHARACTER_ITEM:
      return record.hasCharacterItems.ValueOr(static_cast<CharacterItemType>(reward.id)).ValueOr(reward.level);
    case RewardType::SKILL: return record.hasSkill.ValueOr(static_cast<SkillType>(reward.id));
    case RewardType::RESOURCE:
      if (reward.IsBoost()) return record.boostingFinishTime;
      return record.hasResources.ValueOr(static_cast<Resource::Type>(reward.id));
    case RewardType::BUILDING_BOOSTER: return record.hasBuildingBooster.ValueOr(reward.level);
    default: return 0;
  }
}

enum class Share { NONE, PART, ALL };

// How much of `rewards` the second record has over the first. A negative amount is a price.
Share Given(const PlayerData& before, const PlayerData& after, const List<RewardItemData>& rewards) {
  // Summed by what they give, since two of them may give the same thing.
  std::map<std::tuple<RewardType, int, int>, std::pair<RewardItemData, std::int64_t>> sums;
  for (const RewardItemData& reward : rewards) {
    sums.try_emplace({reward.type, reward.id, reward.level}, reward, 0).first->second.second += reward.amount;
  }
  bool all = true;
  bool any = false;
  for (const auto& [key, sum] : sums) {
    const auto& [reward, amount] = sum;
    const std::int64_t gain = Held(after, reward) - Held(before, reward);
    all = all && (reward.IsBoost() || reward.type == RewardType::CHARACTER ? gain > 0 : gain == amount);
    any = any || gain != 0;
  }
  return all ? Share::ALL : any ? Share::PART : Share::NONE;
}

// Forks of a game that stands just before it takes a reward. Each fork takes it on a copy of the saved preferences,
// and is killed once it has stored a given number of writes, or at once when it has taken it all.
class RewardKillTest : public RoughTest {
 protected:
  ~RewardKillTest() override { munmap(tookAll, sizeof *tookAll); }

  // One folder for each write that `take` makes, and one for the kill after it, each as the kill left it. The first
  // folder is the untouched copy.
  std::vector<std::unique_ptr<TemporaryFolder>> KillWhileTaking(const std::function<void()>& take,
                                                                const Names& keys = {}) {
    now = ClockText();
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    folders.push_back(CopyPreferences(keys));
    for (int killAt = 1; !*tookAll; ++killAt) {
      if (killAt > 50) {
        ADD_FAILURE() << "the reward never ends";
        break;
      }
      folders.push_back(CopyPreferences(keys));
      const pid_t victim = fork();
      if (victim == 0) TakeAndDie(folders.back()->Path() + "/preferences.db", killAt, take);
      int status = 0;
      waitpid(victim, &status, 0);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed at write " << killAt;
    }
    return folders;
  }

  // Starts again from each folder, and finds the claim and the rewards saved together or not at all, and both saved
  // by the kill after the reward was taken.
  void ExpectAllOrNothing(const std::vector<std::unique_ptr<TemporaryFolder>>& folders,
                          const std::function<bool(const PlayerData&)>& claimed, List<RewardItemData> rewards) {
    StartAgain(*folders.front());
    const std::shared_ptr<PlayerData> before = Rules().playerData;
    ASSERT_FALSE(claimed(*before));
    for (std::size_t i = 1; i < folders.size(); ++i) {
      const bool afterwards = i + 1 == folders.size();
      SCOPED_TRACE(afterwards ? std::string("killed after it all") : fmt::format("killed at write {}", i));
      StartAgain(*folders[i]);
      const bool claim = claimed(Record());
      EXPECT_EQ(Given(*before, Record(), rewards), claim ? Share::ALL : Share::NONE) << "claimed: " << claim;
      if (afterwards) EXPECT_TRUE(claim);
    }
  }

  // Into the town with this record as its save, rich and on today's day, with the greeting popups closed.
  void StandInTown(Json record) {
    Launch();
    record.update({{"coin", 100000}, {"updateDay", Util::GetToday()}, {"shopUpdateDay", Util::GetToday()}});
    Store(record);
    game->EnterTown();
  }

 private:
  [[noreturn]] void TakeAndDie(const std::string& file, int killAt, const std::function<void()>& take) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int writes = 0;
    // The inherited ones stay open: closing them would touch the parent's file.
    const auto inherited = std::exchange(
        Platform::Get().preferences,
        std::make_unique<WatchedPreferences>(std::make_unique<SqlitePreferences>(file), [&writes, killAt] {
          if (++writes == killAt) raise(SIGKILL);
        }));
    take();
    *tookAll = true;
    raise(SIGKILL);
    _exit(1);
  }

  std::unique_ptr<TemporaryFolder> CopyPreferences(const Names& keys) const {
    auto folder = std::make_unique<TemporaryFolder>();
    SqlitePreferences copy(folder->Path() + "/preferences.db");
    for (const std::string& key : keys) copy.SetString(key, Preferences::Get().GetString(key));
    copy.SetString(PrefsKey::PLAYERDATA, Preferences::Get().GetString(PrefsKey::PLAYERDATA));
    return folder;
  }

  void StartAgain(const TemporaryFolder& folder) {
    options.dataFolder = folder.Path();
    options.now = now;
    GameTest::EnterTown();
  }

  std::string now;
  bool* tookAll =
      new (mmap(nullptr, sizeof *tookAll, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) bool(false);
};

TEST_F(RewardKillTest, TheCheckInsChestIsSavedWithAllThatItHolds) {
  Launch();
  Json record = TownAt(3);
  record.update(
      {{"dailyCheckCount", Rules().dailyCheckRewards.Count()}, {"dailyCheckRewardLastDay", Util::GetToday()}});
  StandInTown(record);
  Tap("ClickDailyCheck");

  const auto folders = KillWhileTaking([&] {
    Tap("ClickTotalReward");
    game->WaitUntil([] { return !Record().dailyCheckTotalRewardDay.empty(); });
  });
  ExpectAllOrNothing(
      folders, [](const PlayerData& saved) { return saved.dailyCheckTotalRewardDay == Util::GetToday(); },
      Rules().dailyCheckTotalReward.rewards);
}

TEST_F(RewardKillTest, ASalePackageIsSavedWithAllThatItHolds) {
  Launch();
  const std::string started = Util::Format(PrefsKey::PACKAGE_START_TIME, Rules().beginnerPackage.id);
  Preferences::Get().SetString(started, std::to_string(Util::CurrentTime()));
  StandInTown(TownAt(3));
  ClosePopups();
  PopupManager::Instance().Open<PopupPackage>("sale_package")->SetData(Rules().beginnerPackage);
  game->Wait(1);

  const auto folders = KillWhileTaking([&] { Tap("Buy"); }, {started});
  ExpectAllOrNothing(
      folders, [](const PlayerData& saved) { return saved.buyPackages.Contains(Rules().beginnerPackage.id); },
      Rules().beginnerPackage.rewardDatas);
}

TEST_F(RewardKillTest, AShopOfferOfEveryResourceIsSavedWithItsPriceAndMark) {
  Launch();
  Json record = TownAt(3);
  record["currentShopResourceItems"] = {
      {{"id", 0}, {"type", "RESOURCE"}, {"resourceType", "PRODUCT"}, {"amount", 100}, {"tab", "RESOURCE"}}};
  StandInTown(record);
  const ShopItemData offer = Rules().GetShopResourceItemData().at(0);
  const int amount = Rules().GetProductResourceAmount(Resource::Type::PRODUCT, offer.amount);
  ASSERT_GT(amount, 0);

  const auto folders = KillWhileTaking([&] { Rules().BuyShopItem(offer); });
  const auto resource = [&](Resource::Type type) {
    return RewardItemData{RewardType::RESOURCE, static_cast<int>(type), 0, amount};
  };
  ExpectAllOrNothing(folders, [](const PlayerData& saved) { return saved.currentShopBuyResourceItems.Contains(0); },
                     {{RewardType::COIN, 0, 0, -offer.GetCost()},
                      resource(Resource::Type::FOOD),
                      resource(Resource::Type::WOOD),
                      resource(Resource::Type::IRON)});
}

TEST_F(RewardKillTest, AVideosCoinsAreSavedWithTheViewThatPaidForThem) {
  StandInTown(TownAt(3));
  const int coins = Rules().GetCoinRewardCurrentCoin();
  const auto folders = KillWhileTaking([&] { Rules().SetCoinRewardAdTime(Util::CurrentTime()); });
  ExpectAllOrNothing(folders, [](const PlayerData& saved) { return saved.coinRewardAdCount == 1; },
                     {{RewardType::COIN, 0, 0, coins}});
}

TEST_F(RewardKillTest, AnOrderIsCollectedInTheSaveThatHoldsWhatItMade) {
  Launch();
  const TimeStamp now = Util::CurrentTime();
  Json record = TownAt(3);
  record["buildingDatas"]["2"].update(
      {{"state", Building::State::PRODUCING}, {"startTime", now - 600}, {"finishTime", now - 1}, {"amount", 30}});
  StandInTown(record);

  // The product flies to its counter, and a kill may come before it lands.
  const auto folders = KillWhileTaking(
      [&] { BuildingManager::Instance().CoinComplete(*BuildingManager::Instance().GetData(Building::Type::FARM)); });
  ExpectAllOrNothing(
      folders, [](const PlayerData& saved) { return saved.buildingDatas.at(2)->state != Building::State::PRODUCING; },
      {{RewardType::RESOURCE, static_cast<int>(Resource::Type::FOOD), 0, 30}});
}

TEST_F(RewardKillTest, AWavesClearIsSavedWithTheCoinsOfItsLastZombies) {
  StandInTown(TownAt(3));
  Record().dragTutorial = true;
  Tap("ClickBattle");
  game->Wait(1);
  game->Tap("ClickBattle");
  ZombieManager& zombies = *BattleManager::Instance().zombieManager;
  ASSERT_TRUE(BattleManager::Instance().isStartGame);
  // Only the zombies of the test are left. When the last body goes, the coins of the first are in the air and the
  // last one's still hop.
  zombies.GameOver();
  zombies.Init();
  zombies.remainZombieCount = 4;
  const int wave = Record().currentWaves;
  // What the result screen counted, told by the fork that took it all; every fork plays the same.
  int* counted = new (mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) int(0);
  const auto fell = [&](const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) zombies.SpawnZombie(kind, {12, 0}, FaceDirection::LEFT);
    for (const Ref<Character>& zombie : zombies.currentZombies) {
      if (zombie->Alive()) zombie->GetHPObj()->Damage(zombie->GetHPObj()->currentHP);
    }
  };

  const auto folders = KillWhileTaking([&] {
    fell("zombie_normal", 2);
    game->Wait(0.6);
    fell("zombie_fat", 2);
    game->WaitUntil([] { return !BattleManager::Instance().isStartGame; });
    game->Wait(3);
    *counted = Hud().GetBattleGetCoin();
  });
  ASSERT_GT(*counted, 0) << "no coin fell";
  ExpectAllOrNothing(folders, [wave](const PlayerData& saved) { return saved.clearWaves == wave; },
                     {{RewardType::COIN, 0, 0, *counted}});
  munmap(counted, sizeof(int));
}

TEST_F(RewardKillTest, ARepairIsSavedWithTheKitItSpends) {
  Json record = TownAt(3);
  record["hasResources"] = {{"REPAIR_KIT", 2}, {"MECHANIC", 1}};
  record["obstacleDatas"] = {{{"id", 0}, {"modelId", 411}, {"currentHp", 100}, {"maxHp", 100}, {"deploy", "1_0"}}};
  record["currentDeck"]["1_0"] = {{"id", "1_0"}, {"row", 1}, {"column", 0}, {"type", 2}, {"deployId", 0}};
  StandInTown(record);
  Tap("ClickBattle");
  game->Wait(1);
  const OrderedMap<std::string, std::shared_ptr<DeployData>> line = Record().currentDeck;
  game->Tap("ClickBattle");
  ASSERT_TRUE(BattleManager::Instance().isStartGame);
  // Everything on the line falls before a single zombie comes.
  BattleManager::Instance().zombieManager->GameOver();
  BattleManager::Instance().zombieManager->Init();
  for (const auto& units : {DeployManager::Instance().GetCharacters(), DeployManager::Instance().GetMechanics()}) {
    for (const Ref<Character>& unit : units) unit->GetHPObj()->Damage(unit->GetHPObj()->currentHP);
  }
  BattleManager::Instance().FailWave(true);
  game->Wait(1);

  const auto folders = KillWhileTaking([&] { Tap("ClickRepair"); });
  const auto whole = [&line](const PlayerData& saved) {
    return std::ranges::all_of(line, [&](const auto& entry) {
      const DeployData& cell = *entry.second;
      const auto now = saved.currentDeck.ValueOr(entry.first);
      if (cell.type == DeployType::NONE) return true;
      if (!now || !now->Holds(cell.type, cell.deployId)) return false;
      if (cell.type == DeployType::CHARACTER) return saved.characterDatas.at(cell.deployId)->currentHp > 0;
      return std::ranges::any_of(saved.obstacleDatas,
                                 [&](const auto& item) { return item->id == cell.deployId && item->currentHp > 0; });
    });
  };
  ExpectAllOrNothing(folders, whole, {{RewardType::RESOURCE, static_cast<int>(Resource::Type::REPAIR_KIT), 0, -1}});
}

TEST_F(RewardKillTest, AnAutomaticTripIsSavedWithItsTicketAndAllThatItFound) {
  Json record = TownAt(3);
  record.update({{"clearExplores", {1}}, {"clearExploreTimes", {{"1", 1}}}});
  record["hasResources"] = {{"FOOD", 500}, {"AUTO_TICKET", 2}};
  StandInTown(record);
  // Every find is wood, and each saves.
  Rules().GetExplorePointData(1)->dropItems = {{1, CheckPointType::RESOURCE, "2", 10, 100}};
  List<RewardItemData> finds = ExploreDrop::GetAutoReward(*Rules().GetExplorePointData(1));
  ASSERT_GE(finds.Count(), 2);
  Tap("ClickExplore");

  const auto folders = KillWhileTaking([&] { Tap("ClickAutoExplore"); });
  finds.push_back({RewardType::RESOURCE, static_cast<int>(Resource::Type::AUTO_TICKET), 0, -1});
  ExpectAllOrNothing(
      folders, [](const PlayerData& saved) { return saved.hasResources.ValueOr(Resource::Type::AUTO_TICKET) == 1; },
      finds);
}

TEST_F(RewardKillTest, ATripsClearIsSavedWithAllThatItFound) {
  StandInTown(TownAt(3));
  // Every box holds an item, whose grant saves, but the last, which holds a survivor to rescue.
  Rules().GetExplorePointData(1)->dropItems = {{1, CheckPointType::CHARACTER_ITEM, "1_1", 1, 100}};
  TripPilot(*game).SetOut(1, {101, 102});
  for (const auto& unit : ExploreManager::Instance().Map().Object().GetComponentsInChildren<Character>(true)) {
    if (unit->GetSide() == Side::ZOMBIE) unit->Object().Destroy();
  }
  game->Wait(1);
  List<RewardItemData> finds;
  for (const auto& point : FindComponents<ExploreCheckPoint>()) {
    finds.push_back(ExploreDrop::GetRewardItemData(point->GetData()));
  }
  ASSERT_EQ(finds.back().type, RewardType::CHARACTER);

  const auto folders = KillWhileTaking([&] {
    TripPilot(*game).Play();
    game->WaitUntil([] { return ExploreManager::Instance().GetState() == ExploreManager::State::CLEARED; });
  });
  for (const auto& folder : folders) {
    const SqlitePreferences saved(folder->Path() + "/preferences.db");
    const auto record = SaveManager::Decode(saved.GetString(PrefsKey::PLAYERDATA, {}));
    EXPECT_TRUE(!saved.HasKey(PrefsKey::CHARACTER_RESCUE) || record->characterDatas.contains(finds.back().id))
        << "the town would greet a survivor who is not there";
  }
  ExpectAllOrNothing(
      folders, [](const PlayerData& saved) { return saved.clearExplores.Contains(1); }, finds);
}

// ---- A save that cannot be read now

// A kill leaves the newest save in the log, which a folder that has lost its write permission keeps from being
// applied. Whether the game can read the save then or not, it never writes a new game over it.
TEST_F(RewardKillTest, AClaimLeftInTheLogOfAReadOnlyFolderIsNeverWrittenOver) {
  namespace fs = std::filesystem;
  StandInTown(TownAt(3));
  const int coins = Record().coin + Rules().GetCoinRewardCurrentCoin();
  const std::string now = ClockText();
  const auto folders = KillWhileTaking([&] { Rules().SetCoinRewardAdTime(Util::CurrentTime()); });
  const std::string killed = folders.back()->Path() + "/preferences.db";
  ASSERT_GT(fs::file_size(killed + "-wal"), 0u) << "the kill left no log";

  struct Case {
    const char* files;
    fs::perms mode;
  };
  for (const Case& shut : {Case{"read-only", fs::perms::owner_read}, Case{"unreadable", fs::perms::none}}) {
    SCOPED_TRACE(shut.files);
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/preferences.db";
    const auto setModes = [&](fs::perms files, fs::perms itself) {
      for (const char* ending : {"", "-wal"}) fs::permissions(file + ending, files);
      fs::permissions(folder.Path(), itself);
    };
    for (const char* ending : {"", "-wal"}) fs::copy_file(killed + ending, file + ending);
    {
      const AsOrdinaryUser player;
      setModes(shut.mode, fs::perms::owner_read | fs::perms::owner_exec);
      options.dataFolder = folder.Path();
      options.now = now;
      GameTest::EnterTown();
      if (shut.mode == fs::perms::none) {
        EXPECT_EQ(Preferences::Get().Unread(), Preferences::Failure::READ_ONLY);
      } else {
        EXPECT_EQ(Record().coinRewardAdCount, 1) << "the claim was not read";
      }
      setModes(fs::perms::owner_read | fs::perms::owner_write, fs::perms::owner_all);
      Rules().ChargeCoin(1);
      game->Quit();
    }
    Log::TakeErrors();
    Launch();
    const auto saved = SaveManager::Decode(Preferences::Get().GetString(PrefsKey::PLAYERDATA));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coinRewardAdCount, 1);
    EXPECT_EQ(saved->coin, shut.mode == fs::perms::none ? coins : coins + 1);
  }
}

// A game started while its folder could not be written holds no lock. A second copy started on the same folder once it
// can be takes the lock and plays on; the first never writes over what the second saved, and says why.
TEST_F(RewardKillTest, ACopyStartedReadOnlyNeverWritesOverTheProgressOfASecondCopy) {
  namespace fs = std::filesystem;
  StandInTown(TownAt(3));
  const std::string now = ClockText();
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/preferences.db";
  SqlitePreferences(file).SetString(PrefsKey::PLAYERDATA, Preferences::Get().GetString(PrefsKey::PLAYERDATA));
  const auto setModes = [&](fs::perms files, fs::perms itself) {
    fs::permissions(file, files);
    fs::permissions(folder.Path(), itself);
  };
  {
    const AsOrdinaryUser player;
    setModes(fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_exec);
    options.dataFolder = folder.Path();
    options.now = now;
    GameTest::EnterTown();
    setModes(fs::perms::owner_read | fs::perms::owner_write, fs::perms::owner_all);
  }
  const int coins = Record().coin;

  // The second copy claims the check-in, and quits when told.
  int toSecond[2], fromSecond[2];
  ASSERT_EQ(pipe(toSecond), 0);
  ASSERT_EQ(pipe(fromSecond), 0);
  const pid_t second = fork();
  if (second == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The first copy's own are left as they are: they are never this copy's to write.
    (void)Platform::Get().preferences.release();
    Platform::Get().preferences = std::make_unique<SqlitePreferences>(file);
    Rules().SetPlayerData(SaveManager::Instance().LoadData());
    Rules().RewardDailyCheck();
    const bool saved = Record().dailyCheckRewardLastDay == Util::GetToday() &&
                       Preferences::Get().Unstored() == Preferences::Failure::NONE;
    char quit = 0;
    if (write(fromSecond[1], "c", 1) != 1 || read(toSecond[0], &quit, 1) != 1) _exit(2);
    Platform::Get().preferences.reset();
    _exit(saved ? 0 : 1);
  }
  char claimed = 0;
  ASSERT_EQ(read(fromSecond[0], &claimed, 1), 1);

  const auto started = std::chrono::steady_clock::now();
  Rules().ChargeResource(Resource::Type::HP_KIT, 1);
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_LT(waited, std::chrono::milliseconds(3000)) << "the lock was waited for more than once";
  EXPECT_TRUE(Says("save_failed", TextManager::Get("save_failed_in_use")));
  EXPECT_TRUE(ShowsText("save_failed_in_use"));
  Tap("Close");

  ASSERT_EQ(write(toSecond[1], "q", 1), 1);
  int status = -1;
  waitpid(second, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy did not save its claim";
  Rules().ChargeResource(Resource::Type::HP_KIT, 1);
  EXPECT_TRUE(Says("saved_elsewhere"));
  game->Quit();
  Log::TakeErrors();

  Launch();
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dailyCheckRewardLastDay, Util::GetToday());
  EXPECT_GT(saved->coin, coins) << "the second copy's coins were lost";
}

}  // namespace
}  // namespace vosk
