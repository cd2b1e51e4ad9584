/*
 * Drops bombs at random points, each drop booking the next, until the delayed calls are cancelled.
 * A bomb runs by itself: its picture falls frame by frame while a routine waits, opens the
 * collider for a while and then gives the bomb back to the pool. Missiles outside this cycle are
 * kept in a list and hidden together.
 */
#include "game/battle/Bomb.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/Missile.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(Bomb, Component) { SETTINGS(boxCollider, ani, downHeight, moveSpeed, bombDelay, bombDuration); }
COMPONENT(BombManager, Component) { SETTINGS(widthMin, widthMax, heightMin, heightMax, termMin, termMax); }
COMPONENT(MissileManager, Component) {}

void Bomb::Init(ObjectPooler<Bomb>& pool, Vec2 position) {
  // Touching the bomb is harmless until bombDelay has passed.
  boxCollider->SetEnabled(false);
  Object().SetLocalPosition(position);
  // Local positions are scaled with the object, so the height is divided by it: 6 at a scale of 3
  // becomes 2.
  fallFrom = {0, downHeight / Object().LocalScale().y};
  moveValue = 0;
  ani->SetLocalPosition(fallFrom);
  SetActive(true);
  Start(Fall(&pool));
}

Routine Bomb::Fall(ObjectPooler<Bomb>* pool) {
  co_await Seconds(bombDelay);
  boxCollider->SetEnabled(true);
  co_await Seconds(bombDuration);
  SetActive(false);
  pool->Put(this);
}

void Bomb::OnFrame() {
  moveValue += Time::Delta() * moveSpeed;
  ani->SetLocalPosition(Lerp(fallFrom, {}, moveValue));
}

void Bomb::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Object().Tag();
  if (tag != "Player" && tag != "Zombie") return;
  if (const Ref<Character> unit = other.GetComponent<Character>()) unit->Dead(DamageType::NORMAL);
}

void BombManager::Init() {
  while (!currentBombs.empty()) FinishBomb(*currentBombs.back());
  // Otherwise the old chain would go on beside the new one.
  CancelDelayedCalls();
  CreateBomb();
}

void BombManager::CreateBomb() {
  const Ref<Bomb> bomb = pooler.Get("bomb", &Object(), {3, 3});
  bomb->Init(pooler, {Random::Range(widthMin, widthMax), Random::Range(heightMin, heightMax)});
  // Fall returns a bomb to the pool without taking it off this list, so the same one may come
  // round again.
  if (!currentBombs.Contains(bomb)) currentBombs.push_back(bomb);
  CallAfter(Random::Range(termMin, termMax), [this] { CreateBomb(); });
}

void BombManager::FinishBomb(Bomb& bomb) {
  currentBombs.Remove(&bomb);
  bomb.SetActive(false);
  pooler.Put(&bomb);
}

void MissileManager::Init() {
  // The list is emptied before the loop, so a missile that touches it while being hidden cannot
  // upset the iteration.
  for (const Ref<Missile>& missile : std::exchange(currentMissile, {})) missile->SetActive(false);
}

void MissileManager::AddPooler(Missile& missile) { pooler.Put(&missile); }

}  // namespace vosk
