// The pig skill: pigs are let out one after another and run about before the line, drawing the zombies.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/ObjectPooler.h"

namespace vosk {

class Character;
struct CharacterData;

class DecoyPigs : public Component {
 public:
  int num = 0;
  float delay = 0;  // between two pigs
  // Both count from this object.
  Rect spawnArea;
  Rect patrolArea;

  ObjectPooler<Character> pigPooler{"Prefabs/Battle/Character/"};
  List<Ref<Character>> pigs;  // those out of the pool

  void GoPigs();
  // Calls them all back.
  void Init();

 private:
  Routine Release(std::shared_ptr<CharacterData> pigData);
  std::string FreeID() const;
  void PutPig(Character& pig);
};

}  // namespace vosk
