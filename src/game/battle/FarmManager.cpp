/*
 * Keeps a bread count and its label, drops bread on the field at random intervals while a battle
 * runs, and lets farmer units drop products in cycles. FarmManager::Init has to come first, since
 * it resets the count and arms the timer that OnPhysicsStep advances. Drops of both kinds are
 * taken from BattleManager and thrown by their own Init.
 */
#include "game/battle/FarmManager.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FieldItem.h"
#include "game/foundation/Util.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(FarmManager, Component) {
  SETTINGS(breadLabel, breadPath, autoProductBreadInitTime, autoProductBreadDelayMin, autoProductBreadDelayMax,
           autoBreadSpawnRange);
  HANDLERS(Init);
}
COMPONENT(Farmer, Component) { SETTINGS(initWaitTime, waitTimeMin, waitTimeMax, productTime, products); }

void FarmManager::Init(int initBread) {
  currentBread = 0;
  ChargeBread(initBread);
  // The list is emptied before the loop, so each farmer goes back to the pool once.
  for (const Ref<Farmer>& farmer : std::exchange(currentFarmers, {})) {
    farmer->SetActive(false);
    farmerPooler.Put(farmer);
  }
  producing = BattleManager::Instance().isStartGame;
  waited = 0;
  term = autoProductBreadInitTime;
}

void FarmManager::ChargeBread(int bread) {
  currentBread += bread;
  breadLabel->text = std::to_string(currentBread);
}

bool FarmManager::UseBread(int bread) {
  // An amount that is not covered changes nothing: with 5 held, 5 can be spent and 6 is refused.
  if (currentBread < bread) return false;
  currentBread -= bread;
  breadLabel->text = Util::Format(": {0}", currentBread);
  return true;
}

void FarmManager::OnPhysicsStep() {
  // Once the battle stops this stays false, and it takes another Init to resume.
  producing = producing && BattleManager::Instance().isStartGame;
  if (!producing) return;
  waited += Time::Delta();
  if (waited < term) return;

  waited = 0;
  // With the default settings the first bread comes after 2 seconds and later ones 5 to 10 seconds
  // apart.
  term = Random::Range(autoProductBreadDelayMin, autoProductBreadDelayMax);
  BattleManager::Instance().GetItem(breadPath)->Init(Util::GetRandomPosition(autoBreadSpawnRange));
}

void Farmer::Init(const FarmManager::FarmerPosition& place) {
  Character& unit = *GetComponent<Character>();
  unit.Init();
  SetPosition(place.position);
  unit.SetState(Character::State::ATTACK, {}, {place.direction == FaceDirection::RIGHT ? 1.f : -1.f, 0});
  // A second Init must not leave two production cycles running side by side.
  StopAllRoutines();
  Start(Produce());
}

Routine Farmer::Produce() {
  const Ref<Character> unit = GetComponent<Character>();
  for (float rest = initWaitTime; unit->Alive(); rest = Random::Range(waitTimeMin, waitTimeMax)) {
    unit->SetState(Character::State::IDLE);
    co_await Seconds(rest);
    unit->SetState(Character::State::ATTACK);
    co_await Seconds(productTime);
    for (const std::string& product : products) BattleManager::Instance().GetItem(product)->Init(Position());
  }
}

}  // namespace vosk
