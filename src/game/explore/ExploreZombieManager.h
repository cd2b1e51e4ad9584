// The zombies of a trip's map.
#pragma once

#include <string>

#include "game/foundation/Kinds.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Character;

class ExploreZombieManager : public Singleton<ExploreZombieManager> {
 public:
  // At the area's level.
  Ref<Character> SpawnZombie(const std::string& path, Vec2 position);
  void SpawnZombie(const std::string& path, Vec2 position, FaceDirection direction);
  // Somewhere in the square that reaches `summonRange` to each side.
  void SummonZombie(int id, int level, Vec2 summonPosition, float summonRange);
};

}  // namespace vosk
