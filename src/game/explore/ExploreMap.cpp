/*
 * Lays out a trip's map and moves the truck through it. Init fills the check points, sets up the
 * zombies and, after a delay, lets InitTruck send the truck in; its arrival hands over to
 * ExploreManager, which brings out the party. The leader's entry into the truck's zone is reported
 * to the same manager, and GetInTruckComplete sends the truck away and records the clear. Both
 * journeys go through Drive, which needs the truck that InitTruck created.
 */
#include "game/explore/ExploreMap.h"

#include "engine/content/Describe.h"
#include "game/explore/ExploreCheckPoint.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/explore/MapObjects.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"

namespace vosk {
namespace {

constexpr float kTruckDelay = 0.5f;
constexpr float kCameraBlend = 0.5f;
constexpr float kTruckVolume = 0.5f;
constexpr int kTutorialSurvivor = 105;

List<CheckPointData> TutorialCheckPoints() {
  return {{.type = CheckPointType::CHARACTER_ITEM, .targetItemId = "1_1"},
          {.type = CheckPointType::CHARACTER_ITEM, .targetItemId = "2_1"},
          {.type = CheckPointType::CHARACTER_ITEM, .targetItemId = "3_1"},
          {.type = CheckPointType::CHARACTER, .targetCharacterId = kTutorialSurvivor}};
}

}  // namespace

COMPONENT(ExploreMap, Component) {
  SETTINGS(camRect, checkPointsParent, zombieManager, truckInitTweenData, truckFinishTweenData, lastSpawnId);
}
COMPONENT(ExploreTruckObject, Component) {}

void ExploreMap::Init() {
  // This comes first because DrawCheckPoints, called from SetCheckPoints, dereferences it.
  exploreData = GameManager::Instance().GetCurrentExplorePointData();
  SetCheckPoints();
  zombieManager->Init();
  ExploreManager::Instance().SetCamRect(camRect);
  CallAfter(kTruckDelay, [this] { InitTruck(); });
}

List<CheckPointData> ExploreMap::DrawCheckPoints() const {
  const GameManager& game = GameManager::Instance();
  const ExplorePointData& area = *exploreData;
  const int sure =
      game.GetExploreStar(area.exploreId) >= ExploreManager::maxStarCount ? area.minDrop : area.firstMinDrop;
  List<CheckPointData> records;
  // With `sure` at 2 and five points, records 0 and 1 come from GetDropItemData and the other
  // three from GetDropItemRandomData.
  for (int i = 0; i < GetTotalCheckPoints(); ++i) {
    records.push_back(i < sure ? ExploreDrop::GetDropItemData(area) : ExploreDrop::GetDropItemRandomData(area));
  }
  // Without the shuffle, the sure drops would always lie at the first places.
  Util::Shuffle(records);
  // A character still locked goes in after the shuffle, so it lies at the last child of
  // checkPointsParent and replaces whatever was drawn for that place, even a sure drop. Such an
  // area needs at least one point, since an empty list has no last record.
  if (area.characterId > 0 && !game.IsUnlockCharacter(area.characterId)) {
    records.back() = ExploreDrop::GetCharacterData(area);
  }
  for (int i = 0; i < records.Count(); ++i) Util::Debug(i, "//", records[i].type, "//", records[i].targetItemId);
  return records;
}

void ExploreMap::SetCheckPoints() {
  // Record i belongs to child i. The tutorial's list holds four records, so its map may have four
  // points at most.
  const auto records = TutorialManager::Instance().isTutorial ? TutorialCheckPoints() : DrawCheckPoints();
  for (int i = 0; i < GetTotalCheckPoints(); ++i) {
    const Ref<SceneObject> point = ExploreManager::Instance().GetCheckPointObj();
    point->SetPosition(checkPointsParent->Child(i).Position());
    point->GetComponent<ExploreCheckPoint>()->SetData(records[i]);
  }
}

void ExploreMap::TriggerSpawnZombie(int id) { zombieManager->TriggerSpawnZombie(id); }

void ExploreMap::AllTriggerSpawnZombie() { zombieManager->AllTriggerSpawn(); }

void ExploreMap::InitTruck() {
  Hud().ExploreStart();
  truckTransform = ExploreManager::Instance().GetTruckObj();
  truckKillobj = &truckTransform->GetComponentInChildren<KillCharacter>(true)->Object();
  Drive(truckInitTweenData, kCameraBlend, Bind(this, &ExploreMap::TruckInitComplete));
}

void ExploreMap::Drive(const ObjectTweener::Data& way, float cameraBlend, Action arrived) {
  const auto tweener = truckTransform->GetComponent<ObjectTweener>();
  // One tweener serves both journeys, so each sets its own handler, and does so before Play so
  // that it is in place when the movement ends.
  tweener->SetCompleteEvent(std::move(arrived));
  tweener->Play(way);
  truckTransform->GetComponent<UI2DSpriteAnimation>()->Play();
  truckKillobj->SetActive(true);
  SoundManager::Instance().PlayEffect(truckTransform, "truck", kTruckVolume, true);
  ExploreManager::Instance().SetCameraTarget(truckTransform, cameraBlend);
}

void ExploreMap::TruckInitComplete() {
  SoundManager::Instance().StopEffect(truckTransform);
  const auto animation = truckTransform->GetComponent<UI2DSpriteAnimation>();
  animation->ResetToBeginning();
  animation->Pause();
  // The kill object goes off before the party is brought out at the truck's position.
  truckKillobj->SetActive(false);
  ExploreManager::Instance().ShowCharacter(truckTransform->Position());
}

void ExploreMap::GetInTruckComplete() {
  GameManager& game = GameManager::Instance();
  Drive(truckFinishTweenData, 0, Bind(this, &ExploreMap::TruckFinishComplete));
  Hud().ShowExploreResult(true);
  // The clear is recorded as the truck sets off, with the star clock's seconds as its time; the
  // end of the drive only stops the sound.
  game.ClearExplore(exploreData->exploreId, ExploreManager::Instance().flowTime);
  QuestManager::Instance().CheckQuest(Quest::Type::EXPLORE_UNLOCK, exploreData->exploreId, 1);
  QuestManager::Instance().CheckDailyQuest(Quest::Type::EXPLORE_CLEAR, 0, 1);
}

void ExploreMap::TruckFinishComplete() { SoundManager::Instance().StopEffect(truckTransform); }

void ExploreTruckObject::OnTriggerEnter(Collider& other) {
  if (IsLeader(other)) ExploreManager::Instance().ArrivalTruck();
}

}  // namespace vosk
