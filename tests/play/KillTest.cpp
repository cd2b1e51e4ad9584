#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "RoughTest.h"
#include "platform/Platform.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/RandomPlayer.h"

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

}  // namespace
}  // namespace vosk
