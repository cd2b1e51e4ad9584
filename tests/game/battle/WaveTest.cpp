/*
 * Plays whole waves by taps and simulated seconds and then reads what they left in the record, the
 * scene, the pools and the files on disk. A round opens the line, starts a wave, ends it by
 * fighting or by a direct call, and goes back to town before the next line is opened. The battle,
 * the zombies and the record are reached through shared accessors, so loops within a test put the
 * wave number and the field back themselves. Quiet waves serve where a test wants to bring its own
 * zombies.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "game/battle/DecoyPigs.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/battle/ReplayManager.h"
#include "game/battle/Turret.h"
#include "game/battle/Weapon.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/progression/TutorialManager.h"
#include "game/town/TownZombieManager.h"

namespace vosk {
namespace {

class WaveTest : public BattleFixture {};

// Counts the object itself and, by recursion, everything below it: an object without children
// gives 1, one with two such children gives 3.
int CountObjects(const SceneObject& object) {
  int count = 1;
  for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.Child(i));
  return count;
}

TEST_F(WaveTest, TheFirstFourWinTheFirstWaveAndItIsSaved) {
  EnterTown();
  // Read before the fight, because winning moves the current wave on to 2 and the lookup takes no
  // wave number.
  const int zombies = Rules().GetZombieWaveData()->TotalCount();
  const int coins = Record().coin;
  OpenLine();
  StartWave();
  FinishWave();
  EXPECT_EQ(Record().comulativeKills, zombies);
  Tap("ClickTown");
  EXPECT_GT(Record().coin, coins);

  EnterTown();
  EXPECT_EQ(Record().clearWaves, 1);
  EXPECT_EQ(Record().currentWaves, 2);
}

TEST_F(WaveTest, ALostWaveIsRepairedAndFoughtAgain) {
  EnterRichTown();
  Record().currentWaves = 90;
  OpenLine();
  PlaceNew(311, "3_3");
  StartWave();
  FinishWave();
  // The lost wave 90 adds nothing to the number of cleared waves.
  EXPECT_EQ(Record().clearWaves, 11);
  EXPECT_FALSE(Battle().townBarricade->Alive());
  ASSERT_FALSE(UnitOn("3_3")->Alive());
  ASSERT_GT(DeployManager::Instance().GetDeadCharacterCount(), 0);

  // A single kit must cover the barricade, the dead survivors and the turret, hence the exact
  // count after one tap.
  const int kits = Held(Resource::Type::REPAIR_KIT);
  Tap("ClickRepair");
  game->Wait(2);
  EXPECT_EQ(Held(Resource::Type::REPAIR_KIT), kits - 1);
  EXPECT_TRUE(Zombies().currentZombies.empty());
  EXPECT_TRUE(Battle().townBarricade->Alive());
  EXPECT_EQ(DeployManager::Instance().GetCharacterCount(), 6);
  EXPECT_FALSE(DeployManager::Instance().IsDestroyedDeploy());

  StartQuietWave();
  const Ref<Character> target = Dummy({12, -0.24f});
  game->Wait(1);
  EXPECT_GT(Lost(*target), 0) << "the repaired turret fires again";
}

TEST_F(WaveTest, TheSameSeedGivesTheSameRecord) {
  // Both runs get a folder of their own, so the second cannot start from what the first saved. The
  // record is copied out before the game is destroyed, and the game is destroyed before the folder
  // goes out of scope.
  const auto play = [&] {
    const TemporaryFolder folder;
    options.dataFolder = folder.Path();
    EnterRichTown();
    OpenLine();
    StartWave();
    game->Wait(15);
    Tap("air_drop");
    FinishWave();
    const auto record = game->State()["record"];
    game.reset();
    return record;
  };
  // Set before either run, since the lambda reads the options by reference. With the seed and the
  // clock fixed, a difference between the records must come from the play itself.
  options.seed = 7;
  options.now = "2030-01-31T12:00:00";
  EXPECT_EQ(play(), play());
}

// A pool grows only while it is empty, so it never holds more than was in use at once. Whatever else a wave left behind
// would be a leak.
TEST_F(WaveTest, TwentyWavesLeaveNothingOutsideThePools) {
  // Empties the pools first, so what they keep for reuse is not counted, then lets a frame pass
  // before counting the scene. What remains should be the same however many waves were fought.
  const auto countUnpooled = [&] {
    BattleManager& battle = Battle();
    for (ObjectPoolerBase* pool : std::initializer_list<ObjectPoolerBase*>{
             &battle.effectPooler, &battle.projectilePooler, &battle.flamePooler, &battle.itemPooler,
             &battle.missilePooler, &battle.decoyPigs->pigPooler, &Zombies().zombiePooler,
             &ObstacleManager::Instance().obstaclePooler, &Rules().gameUIManager->indicatorPooler}) {
      pool->Clear();
    }
    game->Frames(1);
    return CountObjects(SceneRoot());
  };
  EnterRichTown();
  SceneRoot().GetComponentInChildren<TownZombieManager>()->StopAllRoutines();  // strays come by the clock
  OpenLine();
  for (int row = 0; row < 4; ++row) PlaceNew(311 + 10 * row, Util::Format("{0}_3", row + 2));

  int settled = 0;
  for (int round = 1; round <= 20; ++round) {
    // Set back in each round, so that a won wave does not lead to a different one in the next.
    Record().currentWaves = 12;
    StartWave();
    for (const auto& kind : Rules().gameData->zombieDatas) Spawn(kind->path, {11, 0});
    for (const SkillType skill : {SkillType::PIG, SkillType::AIR_DROP, SkillType::GROUND_FLAME}) Battle().Skill(skill);
    // Each ends at another moment of the fight, with shots, bombs, burns and coins under way.
    game->Wait(2 + 0.3 * round);
    // Odd rounds are won and even ones lost. The baseline is taken after round 2, when both
    // endings have happened once, so what a first win or a first defeat creates for good is
    // already in it.
    round % 2 ? Battle().ClearWave() : Battle().FailWave(true);
    DeployManager::Instance().Repair();
    ObstacleManager::Instance().Repair();
    Tap("ClickTown");
    game->Wait(7);
    ClosePopups();
    OpenLine();
    if (round == 2) settled = countUnpooled();
  }
  EXPECT_EQ(countUnpooled(), settled);
}

TEST_F(WaveTest, EveryKindThatIsLeftAloneBreaksThroughToTheTown) {
  EnterRichTown();
  for (const auto& kind : Rules().gameData->zombieDatas) {
    OpenLine();
    Record().currentWaves = 60;
    StartQuietWave();
    // With so little strength left, the barricade falls to a zombie that merely gets there, and
    // the test is about the way, not the fight.
    Battle().townBarricade->GetHPObj()->SetHP(20, 1);
    // At the road's edges, and beyond them, where knock-backs may leave one.
    Spawn(kind->path, {10, kind->id % 2 ? -3.f : 3.6f});
    // Either outcome will do: the wave has ended, or the zombie is gone from the field. What fails
    // is one that is still somewhere on the road after 90 seconds.
    EXPECT_TRUE(game->WaitUntil([] { return !Battle().isStartGame || Zombies().currentZombies.empty(); }, 90))
        << kind->path;
    Battle().FailWave(true);
    DeployManager::Instance().Repair();
    Tap("ClickTown");
    game->Wait(1.5);
    ClosePopups();
  }
}

TEST_F(WaveTest, ASummonerCannotWaitOutOfReachWhileItsBroodIsShot) {
  EnterRichTown();
  OpenLine();
  PlaceNew(411, "0_3");
  PlaceNew(341, "0_2");
  StartQuietWave();
  // It covers those who bite the sandbags, and no more.
  UnitOn("0_2")->GetComponentInChildren<Turret>()->SetAttackData(kDummyHp, 1.4f, 0.05f);
  const Ref<Character> summoner = Spawn("zombie_H", {13, 2.4f});
  EXPECT_TRUE(game->WaitUntil([&] { return !summoner->Alive(); }, 60));
}

// Decoys wander beyond the guns, where a spitter that stopped for them would miss them for minutes.
TEST_F(WaveTest, ADecoyCannotHoldASpitterOutOfReach) {
  StageQuietWave();
  // The decoys get a second to spread before the spitter appears, so it has them to choose from
  // the start.
  Battle().decoyPigs->GoPigs();
  game->Wait(1);
  const Ref<Character> spitter = Spawn("zombie_F", {15.5f, 0});
  // The line's foremost rank stands at x = 9.8.
  EXPECT_TRUE(game->WaitUntil([&] { return spitter->Position().x < 11; }, 30)) << spitter->Position().x;
}

TEST_F(WaveTest, NoStenchHurtsAnyoneOnceTheWaveIsOver) {
  EnterRichTown();
  // The second round repeats the first with a zombie that has been used before, which shows
  // whether the stench still works, and still stops, after a return to the pool.
  for (int round = 0; round < 2; ++round) {
    OpenLine();
    StartQuietWave();
    const Ref<Character> survivor = UnitOn("2_0");
    const int before = Lost(*survivor);
    // Without its weapon the zombie can do harm by its stench alone, so the loss measured below
    // has one source.
    Spawn("zombie_fat", survivor->Position())->CurrentWeapon()->Active(false);
    game->Wait(1.5);
    Battle().FailWave(true);
    const int lost = Lost(*survivor);
    EXPECT_GT(lost, before) << "also when it comes from the pool";
    game->Wait(3);
    EXPECT_EQ(Lost(*survivor), lost);
    Tap("ClickTown");
    game->Wait(1.5);
    ClosePopups();
  }
}

TEST_F(WaveTest, EachKindOfTheRowComesWithinItsDuration) {
  EnterRichTown();
  Record().currentWaves = 40;
  const auto wave = Rules().GetZombieWaveData();
  OpenLine();
  StartWave();
  std::map<std::string, int> seen;
  // Half-second steps, two to a second: a duration of 30 gives 64 steps, or 32 seconds, two more
  // than the wave should need.
  for (int step = 0; step < (wave->duration + 2) * 2; ++step) {
    game->Wait(0.5);
    for (const Ref<Character>& zombie : Zombies().currentZombies) ++seen[zombie->GetData()->modelData->path];
    // Clears the field after each count, so no zombie is counted in two steps and none lives long
    // enough to change the battle.
    Zombies().Init();
  }
  // A kind that never came is absent from the map; the index then yields 0, and the comparison
  // fails with its path.
  for (const auto& [path, count] : wave->Counts()) EXPECT_EQ(seen[path], count) << path;
}

TEST_F(WaveTest, TheTutorialsListBringsThreeZombiesForEachThatCounts) {
  StageQuietWave();
  TutorialManager& tutorial = TutorialManager::Instance();
  tutorial.isTutorial = true;
  // The inner assignment picks category 1 and the outer one makes it the only battle category, so
  // the two cannot differ.
  tutorial.battleCategory = {tutorial.currentCategory = 1};
  const List<EnemySpawnData> entries = Rules().GetCurrentWaveData().value();
  // The stage has already started a wave of the ordinary kind; starting the zombies again makes
  // them take up the tutorial's list.
  Zombies().GameStart();
  int seen = 0;
  for (int second = 0; second < entries.back().time + 1; ++second) {
    game->Wait(1);
    seen += Zombies().currentZombies.Count();
    Zombies().Init();
  }
  // An entry counts once towards the remaining number although it brings three zombies: 5 entries
  // would leave 5 to go and show 15.
  EXPECT_EQ(Zombies().remainZombieCount, entries.Count());
  EXPECT_EQ(seen, 3 * entries.Count());
}

TEST_F(WaveTest, SummonedAndRevivedZombiesAreNoKills) {
  StageQuietWave();
  const int remaining = Zombies().remainZombieCount;
  // This death is the one that counts. The zombie that stands there three seconds later carries
  // the uncounted id, so its own death must leave both the remaining number and the kills as they
  // are.
  Kill(*Spawn("zombie_G", {13, 2}));
  game->Wait(3);
  // Asserted rather than expected, because taking the front of an empty list is undefined.
  ASSERT_EQ(Zombies().currentZombies.Count(), 1);
  const Ref<Character> revived = Zombies().currentZombies.front();
  EXPECT_EQ(revived->GetData()->id, ZombieManager::kUncountedZombie);

  Kill(*revived);
  game->Wait(2);
  EXPECT_EQ(Zombies().remainZombieCount, remaining - 1);
  EXPECT_EQ(Record().comulativeKills, 1);
}

TEST_F(WaveTest, TwoZombiesAtTheEdgeEndTheWaveOnce) {
  StageQuietWave();
  // Both stand at the same x, so they reach the edge together and each could end the wave.
  Dummy({6, 1});
  Dummy({6, -1});
  game->Wait(1);
  EXPECT_FALSE(Battle().isStartGame);
  game->Quit();

  std::ifstream events(dataFolder.Path() + "/analytics.jsonl");
  int ends = 0;
  // Adds 1 for a line that names the event and 0 for others. The game has quit by now, so no more
  // lines are being added.
  for (std::string line; std::getline(events, line);) ends += line.find("EndBattle") != std::string::npos;
  EXPECT_EQ(ends, 1);
}

TEST_F(WaveTest, TheChosenSpeedOutlastsAPauseAndTheWave) {
  StageQuietWave();
  Tap("ClickGameSpeed");
  const int before = Battle().battleTime;
  game->Wait(2);
  // Two seconds at double speed make four of battle time. The clock is read as a whole number both
  // times, which is why the result may be off by one.
  EXPECT_NEAR(Battle().battleTime - before, 4, 1);
  Tap("ClickOption");
  EXPECT_EQ(Time::Scale(), 0);
  ClosePopups();
  EXPECT_EQ(Time::Scale(), 2);

  Battle().ClearWave();
  // The end of the wave puts the scale back to 1, yet the choice is kept: the next wave starts at
  // 2 without another tap.
  EXPECT_EQ(Time::Scale(), 1);
  Tap("ClickTown");
  game->Wait(1.5);
  ClosePopups();
  OpenLine();
  StartWave();
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(WaveTest, TheRecorderWritesWhatWasPickedAndExistsOnlyWhenSet) {
  EnterRichTown();
  EXPECT_FALSE(ReplayManager::HasInstance());

  EnterRichTown({"waveRecorder=true"});
  OpenLine();
  StartQuietWave();
  ReplayManager& recorder = ReplayManager::Instance();
  recorder.StartRecording();
  // This second must not show in the file: times count from the first pick, so the first entry has
  // 0 and the second about 1.5.
  game->Wait(1);
  recorder.AddZombie(201);
  game->Wait(1.5);
  recorder.AddZombie(203);
  Battle().FailWave(true);

  // The name carries the wave's number padded to four digits, here 12.
  std::ifstream file(dataFolder.Path() + "/Replay/Wave_0012.json");
  WaveData wave;
  FromJson(std::string(std::istreambuf_iterator<char>(file), {}), wave);
  ASSERT_EQ(wave.waveData.Count(), 2);
  EXPECT_EQ(wave.waveData[0].time, 0);
  EXPECT_NEAR(wave.waveData[1].time, 1.5, 0.03);
  EXPECT_EQ(wave.waveData[1].enemyId, 203);
  EXPECT_EQ(Record().currentWaves, 13);
}

}  // namespace
}  // namespace vosk
