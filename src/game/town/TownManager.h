// Keeps the town's survivors and workers on screen, and drives the camera between the town and the defence line.
// It exists only in the town scene: elsewhere, ask `HasInstance` first.
#pragma once

#include <string>

#include "game/foundation/ObjectPooler.h"
#include "game/foundation/Singleton.h"
#include "game/town/BuildingData.h"

namespace vosk {

class CameraPanZoom;
class CameraRig;
class CameraRooms;
class Character;
class CharacterWorker;
struct AudioClip;
struct Sprite;

// The views of the town, each with its own layout of the HUD.
enum class TownCamera { TOWN, DEPLOY, BATTLE };

class TownManager : public Singleton<TownManager> {
 public:
  using Camera = TownCamera;

  OrderedMap<Building::Type, Ref<BuildingObject>> buildingObjects;
  List<Building::StateColor> stateColor;
  OrderedMap<Resource::Type, const Sprite*> resourceSprites;

  List<Ref<Character>> characters;  // those that the scene itself places
  List<Rect> patrolAreas;
  std::string workerPath;
  std::string extendWorkerPath;
  List<Vec2> workerWaitPositions;

  Ref<CameraRig> fieldCamera;
  Ref<CameraPanZoom> camPan;
  Ref<CameraRooms> roomCam;  // room 0 is the town, room 1 the defence line
  Ref<SceneObject> hqTransform;
  Ref<SceneObject> deployTransform;
  Ref<SceneObject> panEnableObj;  // shown while the camera is held on a target
  float zoomOutDuration = 1;
  float battleZoomScale = 6;
  const AudioClip* battleClip = nullptr;

  bool isBattle = false;  // the camera is on the defence line

  Ref<BuildingObject> GetBuildingObject(Building::Type type) const { return buildingObjects.ValueOr(type); }
  const Sprite* GetResourceSprite(Resource::Type type) const { return resourceSprites.ValueOr(type); }
  Color GetColor(Building::State state) const;
  void CloseBuildingIndicator();
  // While one building's menu is open, the markers of the others step back; `UpdateBuildings` brings them back.
  void CloseBuildingIndicator(const BuildingObject& except);

  // Brings the survivors' units in line with the roster, and adds any workers that are missing.
  void UpdateCharacters();
  // Empty for a survivor without a unit, whom the next two pass over.
  Ref<Character> GetCharacter(int id) const { return currentCharacters.ValueOr(id); }
  void PatrolCharacter(int id);
  void MoveCharacter(int id, Vec2 target);

  // Empty when all are at work.
  Ref<CharacterWorker> GetRestWorker();
  void AddRestWorker(Ref<CharacterWorker> worker);
  int GetDefaultWorkerRestCount() const;
  int GetExtendWorkerRestCount() const;

  void SetTownCamera();
  void SetDeployCamera();
  void SetBattleCamera();
  void SetRepairCamera();
  // The camera back over the whole line during a wave, with the HUD left where it is.
  void RefocusBattle();
  // Holds the camera on the target for a second.
  void SetTargetCamera(SceneObject* target);
  void RemoveTargetCamera(SceneObject* target);
  void RemoveAllTargetCamera();
  void PausePan(bool pause);
  void StartedRoomTransition(int currentRoom, int previousRoom);
  void FinishedRoomTransition(int currentRoom, int previousRoom);

 private:
  void OnCreate() override;
  void OnStart() override;

  void UpdateSurvivor(const std::shared_ptr<CharacterData>& survivor);
  void PostSurvivor(int id, int buildingId, Vec2 (BuildingObject::*spot)(int) const);
  Rect DrawPatrolArea(const Character& newcomer) const;
  void AddMissingWorkers(const std::string& path, int wanted);
  void LineUpWorkers();

  void EnterRoom(int room, SceneObject* target);
  void ZoomToDefenceLine(Camera layout, bool changesView = true);
  void ResetPan();
  Routine EnablePanAfterFrame();
  Routine ZoomAndFocus(Camera layout, bool changesView);
  void ShowRescueDialogue();

  ObjectPooler<Character> characterPooler{"Prefabs/Battle/Character/"};
  OrderedMap<int, Ref<Character>> currentCharacters;
  List<Ref<CharacterWorker>> workingWorkers;
  List<Ref<CharacterWorker>> restWorkers;
  RoutineHandle zoom;
};

}  // namespace vosk
