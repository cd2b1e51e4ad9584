// Fills a wave with zombies, counts the kills and reports the last. Each child of its object marks an idle zombie of
// the kind that it is named after, which belongs to no wave.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/GameData.h"
#include "game/foundation/ObjectPooler.h"

namespace vosk {

class Character;
class FieldItem;

class ZombieManager : public Component {
 public:
  // The kind that is summoned or revived. It comes on top of a wave's number, so its death is no kill.
  static constexpr int kUncountedZombie = 211;

  Rect spawnRect;
  Rect landSpawnRange;
  List<int> landZombies;  // the kinds that appear in `landSpawnRange`
  Vec2 townPatrolDistance;

  ObjectPooler<Character> zombiePooler{"Prefabs/Battle/Zombies/"};
  List<Ref<Character>> currentZombies;  // alive or dying
  int zombieMaxCount = 0;
  int remainZombieCount = 0;
  int currentWave = 0;

  void GameStart();
  // No more come; those in the field stay, and do no more harm.
  void GameOver();
  // Clears the field.
  void Init();
  void Clear();

  // Without a record, or for an unknown kind, none comes.
  void SpawnZombie(std::shared_ptr<CharacterData> data);
  void SpawnZombie(const std::string& path, Vec2 position, FaceDirection direction);
  void SummonZombie(int id, int level, Vec2 summonPosition, float summonRange);
  void DeadZombie(Character& zombie);

  // Turns every zombie into a coin, and later those that were not collected back.
  void ChangeCoin();
  void FinishCoin();

 private:
  struct CoinSwap {
    Ref<Character> zombie;
    Ref<FieldItem> coin;
  };

  void OnStart() override;

  Routine SpawnKind(std::string path, int count, float duration);
  Routine PlayTimedList(List<EnemySpawnData> entries);
  void Place(std::shared_ptr<CharacterData> data, const Rect& area, FaceDirection direction);

  List<RoutineHandle> spawners;
  List<CoinSwap> coinSwaps;
  int zombieId = 0;
};

}  // namespace vosk
