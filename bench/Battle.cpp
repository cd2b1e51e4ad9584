// One frame, logic and draw list, of a full grid fighting a horde that it cannot thin out.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ZombieManager.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {
namespace {

// Far above what the timed frames should take off, so the number of units stays level while they
// are measured. It also leaves room in an int, which ends near 2.1 billion.
constexpr int kEndlessHp = 100'000'000;
constexpr Rect kRoad{13, -3, 2, 5.6f};

// Barricades in front, then all twelve survivors, then turrets of every kind.
void FillGrid() {
  GameManager& game = GameManager::Instance();
  PlayerData& record = game.GetPlayerData();
  // The record is prepared before anything is deployed: the deck is emptied, and every survivor is
  // recruited, since the at() on characterDatas below throws for an id that is not in the record.
  record.buildingDatas.at(static_cast<int>(Building::Type::HQ))->level = GameManager::maxHqLevel;
  record.currentDeck.clear();
  for (const auto& model : game.gameData->characterDatas) game.GetCharacter(*model);

  int survivor = 0;
  for (int cell = 0; cell < 7 * 8; ++cell) {
    const std::string key = Util::Format("{0}_{1}", cell % 7, 7 - cell / 7);
    // With twelve survivors they take cells 7 to 18, and the other 37 cells, 19 to 55, fall
    // through to the branch below.
    if (cell >= 7 && survivor < game.gameData->characterDatas.Count()) {
      const int id = game.gameData->characterDatas[survivor++]->id;
      record.characterDatas.at(id)->level = 1;
      game.DeployCharacter(key, id);
    } else {
      // The remainder is taken before the multiplication, so the front line cycles through ids
      // 415, 425 and 435, and the rest through 315 to 345. Cell 19 leaves 3 and gets 345.
      game.ChargeObstacle(cell < 7 ? 415 + cell % 3 * 10 : 315 + cell % 4 * 10);
      // Deploys by index and takes the last entry, so it has to follow its own charge directly.
      game.DeployObstacle(key, record.obstacleDatas.Count() - 1);
    }
  }
  game.InitGameData();
}

void MakeEndless(const List<Ref<Character>>& units) {
  for (const Ref<Character>& unit : units) unit->GetHPObj()->SetHP(kEndlessHp, 1);
}

void Battle(benchmark::State& state) {
  Session session({"TESTMODE=true"});
  session.EnterTown();
  Driver& game = *session.game;
  FillGrid();
  game.Wait(1);
  game.ClosePopups();
  for (int press = 0; press < 2; ++press) {
    game.TapWhenReady("ClickBattle");
    game.Wait(2);
  }

  ZombieManager& zombies = *BattleManager::Instance().zombieManager;
  zombies.GameOver();
  zombies.Init();
  // Every second entry is the normal kind, so a horde of 50 has 25 of them and 25 of the other
  // four kinds together.
  const List<std::string> kinds{"zombie_normal", "zombie_run", "zombie_normal", "zombie_fat",
                                "zombie_normal", "zombie_F",   "zombie_normal", "zombie_G"};
  for (int i = 0; i < state.range(0); ++i) {
    zombies.SpawnZombie(kinds[i % kinds.Count()], Util::GetRandomPosition(kRoad), FaceDirection::LEFT);
  }
  // Runs after the spawning, because it changes just the units that are in the lists at this
  // moment.
  MakeEndless(zombies.currentZombies);
  MakeEndless(DeployManager::Instance().GetCharacters());
  MakeEndless(DeployManager::Instance().GetMechanics());
  game.Wait(5);

  DrawStats drawn;
  for (auto _ : state) {
    game.Frames(1);
    drawn = Graphics::Get().BuildDrawList();
  }
  // Checked once the loop is over, so that it adds nothing to the frames. Without it, an ended
  // wave would pass for a fast result.
  if (!BattleManager::Instance().isStartGame) state.SkipWithError("the wave ended");
  const DeployManager& grid = DeployManager::Instance();
  state.counters["defenders"] = grid.GetCharacters().Count() + grid.GetMechanics().Count();
  state.counters["calls"] = drawn.calls;
  state.counters["triangles"] = drawn.triangles;
}

BENCHMARK(Battle)->Arg(50)->Arg(200)->Arg(800)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
