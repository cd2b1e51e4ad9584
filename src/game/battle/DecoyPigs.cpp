/*
 * Lets pigs out of a pool one by one from a routine and keeps those that are out in `pigs`. A pig
 * goes back through PutPig, either when its death is complete or when Init calls them all in.
 */
#include "game/battle/DecoyPigs.h"

#include "engine/content/Describe.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(DecoyPigs, Component) { SETTINGS(num, delay, spawnArea, patrolArea); }

void DecoyPigs::GoPigs() {
  const GameManager& game = GameManager::Instance();
  const auto model = std::make_shared<CharacterModelData>();
  model->hp = game.GetPigHP();
  model->damage = game.GetPigDamage();
  model->speed = 1;
  // The pigs of one call share this record, so a change to it would reach them all.
  const auto pigData = std::make_shared<CharacterData>(model, game.GetCurrentWave());
  Util::Debug(pigData->statData.atk, "//", pigData->statData.hp);
  Start(Release(pigData));
}

Routine DecoyPigs::Release(std::shared_ptr<CharacterData> pigData) {
  for (int i = 0; i < num; ++i) {
    const Ref<Character> pig = pigPooler.Get("pig", &Object(), {1, 1}, Util::GetRandomPosition(spawnArea), true);
    pig->SetCharacterData(pigData);
    pig->SetID(FreeID());
    pig->SetPatrolArea(Rect::Around(Position() + patrolArea.Center(), patrolArea.Size()));
    pig->SetDeadCompleteEvent(this, &DecoyPigs::PutPig);
    pig->Init();
    pigs.push_back(pig);
    co_await Seconds(delay);
  }
}

// Gives the lowest number not in use: with 0, 1 and 3 out, it is 2.
std::string DecoyPigs::FreeID() const {
  for (int number = 0;; ++number) {
    const std::string id = std::to_string(number);
    if (std::ranges::none_of(pigs, [&](const Ref<Character>& pig) { return pig->ID() == id; })) return id;
  }
}

void DecoyPigs::PutPig(Character& pig) {
  pigs.Remove(&pig);
  pig.DeActive();
  pig.SetActive(false);
  pigPooler.Put(&pig);
}

void DecoyPigs::Init() {
  // Stopped first, or a release still waiting would send out more pigs after the field is cleared.
  StopAllRoutines();
  while (!pigs.empty()) PutPig(*pigs.back());
}

}  // namespace vosk
