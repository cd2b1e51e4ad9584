/*
 * Places survivors and workers in the town and moves the camera between the town and the defence
 * line. UpdateCharacters brings the units into line with the saved records, and isBattle, which
 * the camera methods set, decides whether it does so for the town or hands the field to
 * DeployManager. Workers pass between a resting and a working list. Camera changes take one of two
 * paths: a room change, completed by the two transition handlers, or a zoom routine that handles
 * panning and panels itself. Either path stops a zoom that is still running.
 */
#include "game/town/TownManager.h"

#include "engine/camera/CameraPanZoom.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraRooms.h"
#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/CharacterWorker.h"
#include "game/units/CharacterManager.h"
#include "game/units/CharacterPatrol.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

using Panel = GameUIManager::UIPosition;

// These numbers go to roomCam and are compared with the room it reports back, so they must follow
// its numbering.
constexpr int kTownRoom = 0;
constexpr int kDefenceRoom = 1;
constexpr int kPostedDepth = 2000;  // in front of any building
constexpr float kFocusSeconds = 1;

// Relies on a pooled worker's object being named after the path it was made from. With other names
// the count would be zero, and AddMissingWorkers would add a full set at every update.
int CountNamed(const List<Ref<CharacterWorker>>& workers, const std::string& name) {
  return static_cast<int>(
      std::ranges::count_if(workers, [&](const auto& worker) { return worker->Object().Name() == name; }));
}

}  // namespace

RECORD(Building::StateColor) { SETTINGS(state, color); }
COMPONENT(TownManager, Component) {
  SETTINGS(buildingObjects, stateColor, resourceSprites, characters, patrolAreas, workerPath, extendWorkerPath,
           workerWaitPositions, fieldCamera, camPan, roomCam, hqTransform, deployTransform, panEnableObj,
           zoomOutDuration, battleZoomScale, battleClip);
  HANDLERS(StartedRoomTransition, FinishedRoomTransition);
}

void TownManager::OnCreate() {
  Singleton::OnCreate();
  if (!fieldCamera) return;
  // A component assigned in the settings takes precedence over the one found on the camera.
  if (!camPan) camPan = fieldCamera->GetComponent<CameraPanZoom>();
  if (!roomCam) roomCam = fieldCamera->GetComponent<CameraRooms>();
}

void TownManager::OnStart() {
  for (const Ref<Character>& unit : characters) unit->Init();
  // In the tutorial too, or the town would keep the HUD of the trip.
  if (fieldCamera) SetTownCamera();
}

Color TownManager::GetColor(Building::State state) const {
  const auto found = std::ranges::find(stateColor, state, &Building::StateColor::state);
  return found == stateColor.end() ? Color{} : found->color;
}

void TownManager::CloseBuildingIndicator() {
  for (const auto& [type, building] : buildingObjects) {
    if (!building) continue;
    building->CloseIndicator();
    building->CloseNameIndicator();
  }
}

void TownManager::CloseBuildingIndicator(const BuildingObject& except) {
  for (const auto& [type, building] : buildingObjects) {
    if (!building || building == &except) continue;
    building->CloseIndicator();
    building->CloseNameIndicator();
  }
}

// ---- Survivors

void TownManager::UpdateCharacters() {
  // Only the survivors depend on the view; the workers below are topped up in both cases.
  if (isBattle) {
    DeployManager::Instance().SetBattleDeployFieldItem();
  } else {
    const CharacterManager& roster = CharacterManager::Instance();
    for (const auto& [id, unit] : currentCharacters) {
      // A survivor who has lost the current record is hidden, and the unit stays in the map for
      // later use.
      if (!roster.GetCharacterData(id)->currentData) unit->SetActive(false);
    }
    for (const auto& survivor : roster.GetCurrentCharacters()) UpdateSurvivor(survivor);
  }
  const GameManager& game = GameManager::Instance();
  AddMissingWorkers(workerPath, game.GetDefaultWorkerCount());
  AddMissingWorkers(extendWorkerPath, game.GetExtendWorkerCount());
}

void TownManager::UpdateSurvivor(const std::shared_ptr<CharacterData>& survivor) {
  const int id = survivor->id;
  // The unit is made once for each id and reused at later updates, while the record and the modes
  // below are set again every time.
  if (!GetCharacter(id)) {
    const Ref<Character> made = characterPooler.Get(survivor->modelData->path, &Object());
    currentCharacters[id] = made;
  }
  Character& unit = *GetCharacter(id);
  unit.SetCharacterData(survivor);
  unit.SetID(std::to_string(id));
  unit.Init();
  unit.BattleMode(false);
  unit.ShowHP(false);

  const CharacterCurrentData& saved = *survivor->currentData;
  // Hidden survivors get no patrol, but the posting calls below still run for them.
  if (saved.currentHp <= 0 || GameManager::Instance().IsHealCharacter(id)) {
    unit.SetActive(false);
  } else if (saved.working == 0 && saved.building == 0) {
    PatrolCharacter(id);
  }
  PostSurvivor(id, saved.working, &BuildingObject::GetWorkPosition);
  PostSurvivor(id, saved.building, &BuildingObject::GetBuildPosition);
}

// By the saved row, since the buildings' working records may still be those of the last visit.
void TownManager::PostSurvivor(int id, int buildingId, Vec2 (BuildingObject::*spot)(int) const) {
  const BuildingObject* building = GetBuildingObject(static_cast<Building::Type>(buildingId));
  const auto saved = GameManager::Instance().GetPlayerData().buildingDatas.ValueOr(buildingId);
  if (!building || !saved) return;
  // The place in the saved list picks the spot: the second id in workCharacters has index 1 and
  // stands at spot 1. An id that is not listed stays where it is.
  const int index = saved->workCharacters.IndexOf(id);
  if (index >= 0) MoveCharacter(id, (building->*spot)(index));
}

void TownManager::PatrolCharacter(int id) {
  const Ref<Character> unit = GetCharacter(id);
  if (!unit) return;
  const Rect area = DrawPatrolArea(*unit);
  unit->SetPosition(Util::GetRandomPosition(area));
  if (unit->Patrol()) unit->Patrol()->StartPatrol(area);
  // Takes back the depth that MoveCharacter gives to a posted survivor.
  unit->SetDepth(0);
  unit->ShowHP(false);
  unit->isBattle = false;
}

// Survivors do not step round each other, so an area takes only one for each unit of its length.
Rect TownManager::DrawPatrolArea(const Character& newcomer) const {
  List<Rect> open = patrolAreas;
  open.RemoveIf([&](const Rect& area) {
    const auto walkers = std::ranges::count_if(currentCharacters, [&](const auto& entry) {
      Character& unit = *entry.second;
      // The newcomer is left out, so that a survivor who is placed again does not count against
      // the area already held.
      return &unit != &newcomer && unit.IsActive() && unit.Patrol() && unit.Patrol()->patrolArea == area;
    });
    // The longer side counts, rounded down and at least 1: an area of 5.7 by 2 is full with five
    // walkers, one of 0.4 by 0.3 with a single walker.
    return walkers >= FloorToInt(std::max({area.width, area.height, 1.f}));
  });
  // When every area is full the draw is made from all of them, so crowding is accepted rather than
  // leaving someone without a place. patrolAreas itself must not be empty.
  const List<Rect>& areas = open.empty() ? patrolAreas : open;
  return areas[Random::Range(0, areas.Count())];
}

void TownManager::MoveCharacter(int id, Vec2 target) {
  const Ref<Character> unit = GetCharacter(id);
  if (!unit) return;
  // A patrol that kept running would walk the survivor away from the post.
  if (unit->Patrol()) unit->Patrol()->StopPatrol();
  unit->SetPosition(target);
  unit->SetDepth(kPostedDepth);
}

// ---- Workers

void TownManager::AddMissingWorkers(const std::string& path, int wanted) {
  // Both lists count, or workers out at a building would be replaced at each update. With 3
  // wanted, 1 resting and 1 working, one is added. Surplus workers are not removed.
  for (int count = CountNamed(restWorkers, path) + CountNamed(workingWorkers, path); count < wanted; ++count) {
    AddRestWorker(characterPooler.Get(path, &Object()).As<CharacterWorker>());
  }
}

// Hands out the worker who has waited longest in the line, or null when none is resting. The
// worker counts as working until AddRestWorker takes it back.
Ref<CharacterWorker> TownManager::GetRestWorker() {
  if (restWorkers.empty()) return nullptr;
  Ref<CharacterWorker> worker = restWorkers.front();
  restWorkers.RemoveAt(0);
  workingWorkers.push_back(worker);
  LineUpWorkers();
  return worker;
}

void TownManager::AddRestWorker(Ref<CharacterWorker> worker) {
  workingWorkers.Remove(worker);
  // The check keeps a worker who is returned twice from standing in the line twice.
  if (!restWorkers.Contains(worker)) restWorkers.push_back(std::move(worker));
  LineUpWorkers();
}

void TownManager::LineUpWorkers() {
  for (int i = 0; i < restWorkers.Count(); ++i) {
    CharacterWorker& worker = *restWorkers[i];
    worker.StopWork();
    if (worker.Patrol()) worker.Patrol()->StopPatrol();
    // Workers beyond the last position share it: with 3 positions, the fourth and fifth worker
    // both stand at index 2. At least one position is needed.
    worker.SetPosition(workerWaitPositions[std::min(i, workerWaitPositions.Count() - 1)]);
    worker.SetDepth(0);
    worker.isBattle = false;
  }
}

int TownManager::GetDefaultWorkerRestCount() const { return CountNamed(restWorkers, workerPath); }

int TownManager::GetExtendWorkerRestCount() const { return CountNamed(restWorkers, extendWorkerPath); }

// ---- The camera

void TownManager::SetTownCamera() {
  // Sends the next UpdateCharacters down the town branch, where survivors patrol or stand at their
  // posts.
  isBattle = false;
  SoundManager::Instance().PlayCurrentSceneBGM();
  EnterRoom(kTownRoom, hqTransform);
}

void TownManager::SetDeployCamera() {
  isBattle = true;
  EnterRoom(kDefenceRoom, deployTransform);
}

void TownManager::SetBattleCamera() {
  SoundManager::Instance().PlayBGM(battleClip);
  ZoomToDefenceLine(Camera::BATTLE);
}

// Uses the same zoom as the battle, but ends with the deploy panels and leaves the music alone.
void TownManager::SetRepairCamera() { ZoomToDefenceLine(Camera::DEPLOY); }

void TownManager::RefocusBattle() {
  // A change of view that is still under way ends on the whole line anyway, and brings its panels in.
  if (zoom.IsRunning()) return;
  // Without a change of view the panels are neither hidden nor brought back.
  ZoomToDefenceLine(Camera::BATTLE, false);
}

void TownManager::EnterRoom(int room, SceneObject* target) {
  // A zoom that finished later would put the battle's HUD over this view.
  zoom.Stop();
  fieldCamera->RemoveAllTargets();
  // This target lasts until FinishedRoomTransition removes it.
  fieldCamera->AddTarget(target);
  roomCam->EnterRoom(room);
}

void TownManager::ZoomToDefenceLine(Camera layout, bool changesView) {
  isBattle = true;
  // Two runs at once would each change the targets and panning, and the older could finish in the
  // middle of the newer.
  zoom.Stop();
  zoom = Start(ZoomAndFocus(layout, changesView));
}

// The panels of the view that is left slide out while the camera moves, and those of the next one slide in after.
Routine TownManager::ZoomAndFocus(Camera layout, bool changesView) {
  if (changesView) {
    Hud().ShowUI(Panel::BOTTOM, false);
    Hud().ShowUI(Panel::RIGHT, false);
  }
  PausePan(true);
  fieldCamera->RemoveAllTargets();
  fieldCamera->ChangeSize(battleZoomScale, zoomOutDuration);
  // The wait matches the size change, so the line becomes the target once the zoom is done. With a
  // zoomOutDuration of 2, panning is off for 3 seconds in all.
  co_await Seconds(zoomOutDuration);

  if (deployTransform) fieldCamera->AddTarget(deployTransform);
  co_await Seconds(kFocusSeconds);

  // The target has to go before panning returns, or the camera would still be held to the line.
  fieldCamera->RemoveAllTargets();
  PausePan(false);
  if (!changesView) co_return;
  Hud().CameraFocusComplete();
  // The wave may have ended meanwhile, and the player gone on to the line.
  if (layout != Camera::BATTLE || BattleManager::Instance().isStartGame) Hud().ShowTownUI(layout);
}

// Shows one object for a second with panning off; RemoveAllTargetCamera then undoes each of these
// steps.
void TownManager::SetTargetCamera(SceneObject* target) {
  fieldCamera->RemoveAllTargets();
  PausePan(true);
  fieldCamera->AddTarget(target);
  if (panEnableObj) panEnableObj->SetActive(true);
  CallAfter(kFocusSeconds, [this] { RemoveAllTargetCamera(); });
}

void TownManager::RemoveTargetCamera(SceneObject* target) {
  fieldCamera->RemoveTarget(target);
  // Panning is on after this, even if it was off before the call.
  ResetPan();
}

void TownManager::RemoveAllTargetCamera() {
  if (panEnableObj) panEnableObj->SetActive(false);
  fieldCamera->RemoveAllTargets();
  ResetPan();
}

void TownManager::PausePan(bool pause) {
  if (camPan) camPan->SetEnabled(!pause);
}

// Makes it forget the fingers that are down.
void TownManager::ResetPan() {
  PausePan(true);
  PausePan(false);
}

void TownManager::StartedRoomTransition(int, int) {
  PausePan(true);
  for (const Panel panel : {Panel::LEFT, Panel::RIGHT, Panel::BOTTOM}) Hud().ShowUI(panel, false);
}

void TownManager::FinishedRoomTransition(int currentRoom, int) {
  // Panning, which StartedRoomTransition turned off, stays off until the end of this frame.
  Start(EnablePanAfterFrame());
  fieldCamera->RemoveAllTargets();
  Hud().CameraFocusComplete();
  if (currentRoom == kDefenceRoom) {
    // The line has two sets of panels, and a battle that has started decides which one is shown.
    Hud().ShowTownUI(BattleManager::Instance().isStartGame ? Camera::BATTLE : Camera::DEPLOY);
  } else {
    Hud().ShowTownUI(Camera::TOWN);
    // StartedRoomTransition hid the left panel as well, and it is asked for again here in the town
    // but not at the line.
    Hud().ShowUI(Panel::LEFT, true);
    ShowRescueDialogue();
  }
}

Routine TownManager::EnablePanAfterFrame() {
  co_await EndOfFrame();
  PausePan(false);
}

void TownManager::ShowRescueDialogue() {
  Preferences& preferences = Preferences::Get();
  if (!preferences.HasKey(PrefsKey::CHARACTER_RESCUE)) return;
  const int id = preferences.GetInt(PrefsKey::CHARACTER_RESCUE);
  // Deleted before the id is checked or the dialogue opened, so a rescue is announced at most once
  // and an unusable id is not read again on the next visit.
  preferences.DeleteKey(PrefsKey::CHARACTER_RESCUE);
  if (id <= 0) return;
  const int dialogue = CharacterManager::Instance().GetCharacterData(id)->modelData->rescue_dialogue;
  // A rescue without dialogue lines passes silently.
  if (const List<DialogueData>* lines = GameManager::Instance().GetDialogueData(dialogue)) {
    PopupManager::Instance().Open<PopupDialogue>("dialogue")->SetData(*lines);
  }
}

}  // namespace vosk
