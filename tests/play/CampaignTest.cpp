// The balance of the whole game, as the campaign player finds it. The long runs are switched off in the ordinary suite:
// tools/campaign plays them.
#include <fmt/format.h>
#include <sys/resource.h>

#include <ctime>

#include "game/units/CharacterManager.h"
#include "play/campaign/CampaignPlayer.h"
#include "play/campaign/Chores.h"
#include "support/RecordTest.h"
#include "support/TutorialPlayer.h"

namespace vosk::campaign {
namespace {

constexpr int kShortestCampaign = 30;
constexpr int kLongestCampaign = 90;
// Counted in played days. The long campaign may go this many days in a row without progress, and
// RuinTest gives a ruined town the same number of days to clear a wave.
constexpr int kLongestStandstill = 3;

// Processor time of this process, not time on the wall, so a busy machine hardly distorts the
// measured speed.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 512000 becomes 500. It is the highest value since the
  // process started, so it includes tests that ran earlier in the same process.
  return usage.ru_maxrss / 1024;
}

void Say(const std::string& line) {
  // Flushed at once, so that a long run shows its progress even when the output goes to a pipe or
  // a file.
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

// The parameter is the seed.
class CampaignTest : public RecordTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.seed = GetParam();
    options.now = "2030-01-31T08:00:00";
  }

  // The argument chooses how the tutorial ends, by playing it through or by skipping it; Begin
  // comes first either way.
  void PlayTutorial(void (TutorialPlayer::*finish)() = &TutorialPlayer::PlayToEnd) {
    Launch({"TUTORIAL=true"});
    TutorialPlayer newcomer(*game);
    newcomer.Begin();
    (newcomer.*finish)();
    game->Wait(1);
  }

  // How many times faster than real time the town runs.
  double TownSpeed() {
    // Seconds of game time. If waiting them out costs 1.5 seconds of processor time, the result is
    // 200. The call moves the game on by these five minutes.
    constexpr double kSeconds = 300;
    const double before = ProcessorSeconds();
    game->Wait(kSeconds);
    return kSeconds / (ProcessorSeconds() - before);
  }
};

TEST_P(CampaignTest, WaveFiveFallsWithinHalfAnHourOfTheTutorial) {
  PlayTutorial();
  CampaignPlayer player(*game);
  player.PlayDay();
  Say(player.Report());
  // Must stop the test here, since at(5) throws when the wave was not cleared.
  ASSERT_TRUE(player.clearedAfter.contains(5));
  Say(fmt::format("wave 5 after {} seconds", player.clearedAfter.at(5)));
  EXPECT_LE(player.clearedAfter.at(5), 30 * DateTime::kMinute);
}

// Skipping leaves four survivors, an empty warehouse and nothing researched.
TEST_P(CampaignTest, WhoeverSkipsTheTutorialClearsWaveFiveInTheFirstSittingToo) {
  PlayTutorial(&TutorialPlayer::Skip);
  CampaignPlayer player(*game);
  player.Sit(30);
  EXPECT_TRUE(player.clearedAfter.contains(5)) << player.Report();
}

TEST_P(CampaignTest, ALineThatIsNeverImprovedFallsByWaveEight) {
  PlayTutorial();
  Hands hands(*game);
  hands.ClosePopups();
  do {
    HealWounded(hands);
    // A win moves currentWaves on, so a line that beats wave 8 comes round again with 9 and fails
    // here. Each pass heals the wounded but builds and researches nothing.
    ASSERT_LE(Record().currentWaves, 8);
    GoToLine(hands);
    ManLine(hands);
  } while (FightWave(hands));
  Say(fmt::format("lost at wave {}", Record().currentWaves));
  EXPECT_GE(Record().currentWaves, 3) << "a newcomer needs a few easy days";
}

// Someone new: they build and research what the town can pay for, put every defence they have on the line, and come
// back an hour after each defeat, but they do not shop, train, make trips or move the workers about.
TEST_P(CampaignTest, ANewcomerClearsEachOfTheFirstNineDaysWithinTwoTries) {
  constexpr int kLastDay = 9;
  PlayTutorial();
  Hands hands(*game);
  OrderedMap<int, int> losses;
  // Only a win moves the day on; after a defeat the same day comes round again. Within a pass,
  // each piece of research or building is finished before the next is asked for, until nothing
  // more can be started.
  while (Record().currentWaves <= kLastDay) {
    hands.ClosePopups();
    ClaimQuests(hands);
    HealWounded(hands);
    while (Research(hands)) FinishWork(hands);
    while (campaign::Build(hands)) FinishWork(hands);
    GoToLine(hands);
    ArrangeLine(hands);
    const int day = Record().currentWaves;
    if (FightWave(hands)) continue;
    // Counts defeats for each day apart: the first makes 1 and passes, the second makes 2 and ends
    // the test.
    ASSERT_LT(++losses[day], 2) << "day " << day << " was lost twice";
    // The hour passes while the game is paused, as it does for a player who has put it away.
    game->Pause();
    game->Skip(DateTime::kHour);
    game->Resume();
    game->Wait(1.5);
  }
}

TEST_P(CampaignTest, DISABLED_TheWholeGameTakesOneToThreeMonthsAndNeverStandsStill) {
  PlayTutorial();
  // The end is reached only when all three parts match: the headquarters level, the exploration
  // and the number of waves.
  const Progress end{GameManager::maxHqLevel, Rules().exploreMax, Rules().gameData->zombieWaveData.Count()};
  CampaignPlayer player(*game);
  int standstill = 0, longestStandstill = 0;
  while (Progress::Now() != end && player.daysPlayed < kLongestCampaign) {
    const Progress before = Progress::Now();
    player.PlayDay();
    // Days with progress, none, none and progress give 0, 1, 2 and 0, so the longest standstill is
    // 2.
    standstill = Progress::Now() == before ? standstill + 1 : 0;
    longestStandstill = std::max(longestStandstill, standstill);
    Say(fmt::format("seed {}, {}", GetParam(), player.Report()));
  }
  game->ClosePopups();
  Say(fmt::format(
      "seed {}: {} days, at most {} without progress; peak memory {} MB; the town runs at {:.0f} times real time",
      GetParam(), player.daysPlayed, longestStandstill, PeakMegabytes(), TownSpeed()));
  Say(fmt::format("seed {}: {}", GetParam(), player.BattleReport(5, 15)));
  // The loop also stops when the days run out, so reaching the end has to be checked separately.
  EXPECT_TRUE(Progress::Now() == end);
  EXPECT_GE(player.daysPlayed, kShortestCampaign);
  EXPECT_LE(longestStandstill, kLongestStandstill);
}

INSTANTIATE_TEST_SUITE_P(Seed, CampaignTest, testing::Values(1, 2, 3), testing::PrintToStringParamName());

using RuinTest = RecordTest;

TEST_F(RuinTest, PlayGoesOnWithNoCoinsNoStockAndEveryoneDown) {
  // A town at its very start and one well under way, since the wave to be beaten differs as much
  // as the means to beat it.
  for (const auto& [level, wave] : {std::pair{1, 1}, {8, 12}}) {
    SCOPED_TRACE(level);
    Json record = TownAt(level);
    record.update({{"coin", 0}, {"currentWaves", wave}});
    for (int id = 101; id <= 104; ++id)
      record["characterDatas"][std::to_string(id)] = {{"id", id}, {"level", 1}, {"currentHp", 0}};
    EnterTownWith(record);
    // Bound by reference, so this empties the stocks of the live record, after the town has been
    // entered.
    for (auto& [type, held] : Record().hasResources) held = 0;
    Record().hasSkill.clear();
    // Makes sure of the ruin: if anyone could still build, the test would prove nothing.
    ASSERT_TRUE(CharacterManager::Instance().GetBuildAvailableCharacters().empty());
    CampaignPlayer player(*game);
    while (player.clearedAfter.empty() && player.daysPlayed < kLongestStandstill) player.PlayDay();
    EXPECT_FALSE(player.clearedAfter.empty()) << player.Report();
  }
}

}  // namespace
}  // namespace vosk::campaign
