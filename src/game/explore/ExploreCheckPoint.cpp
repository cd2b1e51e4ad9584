/*
 * Turns a `CheckPointData` record into a box or a caged survivor and pays it out when the leader's
 * wait ends. `SetData` dresses the point and adds it to the trip's total if it holds a reward.
 * Entering locks the leader's weapon and starts the wait; leaving unlocks the weapon again.
 * `Complete` opens the box or cage, then hands the reward to the HUD and the trip, or springs a
 * trap.
 */
#include "game/explore/ExploreCheckPoint.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/Weapon.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(ExploreCheckPoint, LeaderZone) { SETTINGS(boxObj, openBoxObj, cageObj, openCageObj); }
COMPONENT(ExploreFieldItem, Component) {
  SETTINGS(itemSprite);
  HANDLERS(EffectComplete);
}

void ExploreCheckPoint::SetData(Data newData) {
  data = std::move(newData);
  const bool isRescue = data.type == Type::CHARACTER;
  if (isRescue) PlaceSurvivor();
  boxObj->SetActive(!isRescue);
  cageObj->SetActive(isRescue);
  // Must agree with the `trip.CheckPoint()` call in `Complete`: a point counted here but never
  // there would keep the truck from being called. Traps and empty points are in neither count.
  if (HoldsReward()) ExploreManager::Instance().AddCheckPoint();
}

void ExploreCheckPoint::PlaceSurvivor() {
  const auto survivor = CharacterManager::Instance().GetCharacterData(data.targetCharacterId);
  targetCharacter = ExploreManager::Instance().characterPooler.Get(survivor->modelData->path, Object().Parent());
  targetCharacter->SetPosition(Position());
  targetCharacter->SetID(std::to_string(survivor->id));
  targetCharacter->SetCharacterData(survivor);
  targetCharacter->ExploreWaitCharacter();
  // Out of the fight until the truck, or zombies could kill whom the trip has to bring home.
  targetCharacter->GetHPObj()->SetEnableCollider(false);
  targetCharacter->SetNightMode(true, nullptr);
}

void ExploreCheckPoint::OnStart() {
  // Every point gets the marker, whatever it holds.
  indicator = Hud().GetIndicator("check_point");
  indicator->SetTarget(&Object(), Camera::Main());
}

void ExploreCheckPoint::OnLeaderEnter(Collider& leader) {
  // Remembers whose weapon is locked, so the release reaches the same unit even if another has
  // become leader meanwhile.
  colliderCharacter = leader.GetComponent<Character>();
  if (colliderCharacter) colliderCharacter->CurrentWeapon()->SetIsLock(true);
  Util::Debug("CheckGetItem   ", leader.Object().Name());
  Stay(data.getDuration, true);
}

void ExploreCheckPoint::OnLeaderExit() {
  LeaderZone::OnLeaderExit();
  ReleaseWeapon();
}

void ExploreCheckPoint::ReleaseWeapon() {
  // The exchange clears the field, so a second release, on leaving after `Complete`, does nothing.
  if (const Ref<Character> unit = std::exchange(colliderCharacter, nullptr)) unit->CurrentWeapon()->SetIsLock(false);
}

void ExploreCheckPoint::Complete() {
  ExploreManager& trip = ExploreManager::Instance();
  const RewardItemData reward = ExploreDrop::GetRewardItemData(data);
  if (const Ref<Indicator> marker = std::exchange(indicator, nullptr)) marker->Close();

  if (data.type == Type::CHARACTER) {
    FreeSurvivor();
  } else {
    boxObj->SetActive(false);
    openBoxObj->SetActive(true);
    Instantiate(trip.fieldItemObj, &Object())->GetComponent<ExploreFieldItem>()->SetSprite(PictureOf(reward));
  }

  // A rescue takes the second branch too, since its reward has the type CHARACTER.
  if (reward.type == RewardType::NONE) {
    SoundManager::Instance().PlayEffect("check_point_fail");
    if (data.type == Type::TRAP) SpringTrap();
  } else {
    Hud().GetRewardItems(reward.type, reward.id, reward.level, reward.amount);
    trip.GetRewardItems(reward.type, reward.id, reward.level, reward.amount);
    SoundManager::Instance().PlayEffect(data.type == Type::COIN ? "check_point_coin" : "check_point_box");
    trip.CheckPoint();
  }
  ReleaseWeapon();
}

void ExploreCheckPoint::FreeSurvivor() {
  ExploreManager& trip = ExploreManager::Instance();
  cageObj->SetActive(false);
  openCageObj->SetActive(true);
  // The survivor takes the first free place behind the crew: with two crew members that is
  // `followObjects[2]`. He is not added to `characters`, so he cannot become leader.
  targetCharacter->SetPosition(trip.GetLastWayFollow().Position());
  targetCharacter->SetPatrolTransform(&trip.GetLastWayFollow());
  targetCharacter->SetExploreCrew(trip.GetLeaderSpeed());
  trip.AddCrew(*targetCharacter);
  if (TutorialManager::Instance().isTutorial) TutorialManager::Instance().Next();
}

void ExploreCheckPoint::SpringTrap() const {
  // For a trap `targetItemId` must be a plain number, without the `_` parts of equipment.
  ExploreZombieManager::Instance().Trap(Util::ParseInt(data.targetItemId).value(), Position(),
                                        GameManager::Instance().currentExploreData->trapSpawnRange, data.amount);
}

const Sprite* ExploreCheckPoint::PictureOf(const RewardItemData& reward) const {
  switch (reward.type) {
    case RewardType::CHARACTER_ITEM:
      // The `id` stands for a different enum with each type of reward, so the cast has to follow
      // `type`.
      return GameManager::GetCharacterItemSprite(static_cast<CharacterItemType>(reward.id), reward.level);
    case RewardType::RESOURCE: return GameManager::GetResourceSprite(static_cast<Resource::Type>(reward.id));
    case RewardType::COIN: return ExploreManager::Instance().coinSprite;
    default: return ExploreManager::Instance().emptySprite;
  }
}

void ExploreFieldItem::SetSprite(const Sprite* sprite) { itemSprite->sprite = sprite; }

}  // namespace vosk
