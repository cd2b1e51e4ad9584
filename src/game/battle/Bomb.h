// Bombs that rain at random on a field and kill whoever they land on, friend or foe. No scene uses them at present.
#pragma once

#include "game/foundation/ObjectPooler.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class BoxCollider;
class Missile;

class Bomb : public Component {
 public:
  Ref<BoxCollider> boxCollider;
  Ref<SceneObject> ani;  // the falling picture
  float downHeight = 0;
  float moveSpeed = 0;  // the share of the fall that it covers in a second
  float bombDelay = 0;
  float bombDuration = 0;

  // `pool` belongs to an ancestor, and takes the bomb back.
  void Init(ObjectPooler<Bomb>& pool, Vec2 position);

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  Routine Fall(ObjectPooler<Bomb>* pool);

  Vec2 fallFrom;
  float moveValue = 0;
};

class BombManager : public Component {
 public:
  float widthMin = 0;
  float widthMax = 0;
  float heightMin = 0;
  float heightMax = 0;
  float termMin = 0;
  float termMax = 0;
  List<Ref<Bomb>> currentBombs;

  // Clears the field and starts the rain.
  void Init();
  void CreateBomb();
  void FinishBomb(Bomb& bomb);
  void GameOver() { CancelDelayedCalls(); }

 private:
  ObjectPooler<Bomb> pooler{"Prefabs/"};
};

// Keeps missiles that belong to no plane.
class MissileManager : public Singleton<MissileManager> {
 public:
  List<Ref<Missile>> currentMissile;
  ObjectPooler<Missile> pooler{"Prefabs/"};

  void Init();
  void AddPooler(Missile& missile);
};

}  // namespace vosk
