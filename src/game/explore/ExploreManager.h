// Directs a trip, from the truck's arrival to the result. It exists only in the trip's scene, whose pools it holds.
// A trip ends once: after boarding has begun, the last member has fallen or the player has left, its outcome stands.
#pragma once

#include <array>

#include "engine/content/Content.h"
#include "game/battle/Battlefield.h"
#include "game/foundation/Records.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class CameraRig;
class Character;
class ExploreMap;
class Indicator;
class SpriteRenderer;
class WayFollowObject;
struct Sprite;

class ExploreManager : public Singleton<ExploreManager>, public Battlefield {
 public:
  enum class State { ARRIVING, RUNNING, BOARDING, CLEARED, FAILED, ABANDONED };

  static constexpr char LEADER[] = "LEADER";  // the name by which triggers know the leader
  static constexpr float lightInitDuration = 0.5f;
  static constexpr int maxStarCount = 3;
  static constexpr int warningTerm = 5;  // seconds between two warnings

  float showDistance = 5;  // zombies farther from the camera neither see nor attack
  const Sprite* coinSprite = nullptr;
  const Sprite* emptySprite = nullptr;
  // From the truck: the leader, the crew, and the place of whoever is rescued. They set the gaps of the file, too.
  List<Vec2> characterStartPosition;
  Ref<CameraRig> cam;
  Prefab checkPointObj;
  Prefab fieldItemObj;
  Prefab lightObj;
  Prefab truckObj;
  float getInTruckTimeLimit = 1;  // for each member
  float warningZombieMin = 0;
  float warningZombieMax = 0;

  ObjectPooler<Character> characterPooler{"Prefabs/Battle/Character/"};
  int flowTime = 0;  // seconds on the star clock

  State GetState() const { return state; }
  ExploreMap& Map() const;

  // The camera
  void SetCamRect(Rect rect);
  void SetCameraTarget(SceneObject* target, float duration);
  // Of whatever the camera follows; may be empty.
  const Ref<SpriteRenderer>& GetTargetSpriteRenderer();

  // The map's objects
  Ref<SceneObject> GetCheckPointObj() const { return Instantiate(checkPointObj, battleTransform); }
  Ref<SceneObject> GetLightObj() const { return Instantiate(lightObj); }
  Ref<SceneObject> GetTruckObj() const { return Instantiate(truckObj, battleTransform); }
  // Only the points that hold a reward count.
  void AddCheckPoint();
  void CheckPoint();
  bool HasAllCheckPoints() const { return currentCheckPoint >= totalCheckPoint; }
  // Notes a reward, which is granted when the party boards.
  void GetRewardItems(RewardType type, int id, int level, int amount);
  void TriggerSpawnZombie(int id);

  // The party
  void ShowCharacter(Vec2 startPosition);
  // The crew in order, then the leader.
  List<Ref<Character>> GetCharacters() const;
  SceneObject& GetLeaderTransform() const;
  float GetLeaderSpeed() const { return leaderSpeed; }
  // The first follower that no crew member walks behind.
  SceneObject& GetLastWayFollow() const;
  void AddCrew(Character& character);
  // Counts a kit; the healing is the caller's.
  void HealCharacter(Character& character);
  void DeadCharacter(Character& character);
  // Writes the party's hit points back to the roster.
  void UpdateCurrentCharacters();

  // The end
  void ArrivalTruck();
  void GameOver();
  // The player is leaving. The map lives on while the screen fades, and must not bring a result up meanwhile.
  void Abandon();

 private:
  void OnCreate() override;

  Ref<Character> CreateMember(int id);
  void SetLeader(Character& character);
  void SetCrew(Character& character, WayFollowObject& follow) const;
  void AddFollower(Vec2 position);
  Routine CharacterInitDelay(float delay, Ref<Character> character);

  bool ClocksRun() const { return state == State::RUNNING || state == State::BOARDING; }
  Routine CheckRemainTime();
  void TickStarClock();
  void ShowCheckPoints() const;

  void Conclude(State outcome);
  Routine GetInTruck();
  void RewardItems() const;
  void ReportEnd(bool clear) const;

  State state = State::ARRIVING;
  int exploreId = 0;
  Ref<ExploreMap> map;
  Ref<Character> leader;
  List<Ref<Character>> characters;  // the crew, without the leader
  Ref<Character> rescueCharacter;
  float leaderSpeed = 0;
  List<Ref<WayFollowObject>> followObjects;
  Ref<SceneObject> targetTransform;
  Ref<SpriteRenderer> targetSpriteRenderer;

  int totalCheckPoint = 0;
  int currentCheckPoint = 0;
  Ref<Indicator> truckIndicator;
  List<RewardItemData> rewardItems;

  std::array<int, maxStarCount> currentExploreRemainTime{};
  int starCount = maxStarCount;
  bool startWarning = false;
  int startWarningTime = 0;

  // For the analytics
  int startLeader = 0;
  int startCharacterCount = 0;
  int deadCharacterCount = 0;
  int healCount = 0;
};

}  // namespace vosk
