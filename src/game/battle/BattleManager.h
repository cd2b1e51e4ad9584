// Runs one zombie wave in the town scene: its start, its clock and speed, and its end, which comes once. It also owns
// the town's barricade and is where skills and kits report in.
#pragma once

#include <string>

#include "game/battle/Battlefield.h"
#include "game/battle/ItemData.h"
#include "game/battle/WeaponData.h"
#include "game/foundation/Kinds.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class AirDrop;
class Camera;
class CameraRig;
class Character;
class Collider;
class DecoyPigs;
class IndicatorObject;
class ItemStateIcon;
class Missile;
class Text;
class Weapon;
class ZombieManager;

enum class CameraBoundaryState { NONE, TOWN, BATTLE, ALL };

class BattleManager : public Singleton<BattleManager>, public Battlefield {
 public:
  static constexpr char MAGNETIC_TAG[] = "MAGNETIC";

  Ref<ZombieManager> zombieManager;
  Ref<Character> townBarricade;
  // What zombies walk to. It lies behind the barricade's body, so that they walk on once that has fallen.
  Ref<Collider> townBarricadeCollider;
  List<int> townBarricadeHP;  // by the level of the headquarters
  // Content places both for a grid with all its lines; they draw back by each line that is locked.
  Rect playerMovingBoundary;
  Ref<SceneObject> front;  // carries the camera's point and the skills
  float fastGameSpeed = 2;
  bool waveRecorder = false;

  Ref<AirDrop> airDrop;
  Ref<AirDrop> groundFlames;
  Ref<DecoyPigs> decoyPigs;

  Ref<CameraRig> cam;  // the main camera's unless set
  float shakeDuration = 0;
  float leftBoundaryTown = 0;
  float leftBoundaryBattle = 0;
  float rightBoundaryTown = 0;
  float rightBoundaryBattle = 0;
  float camZoomTown = 0;
  float camZoomBattle = 0;
  Ref<SceneObject> camTargetTown;
  Ref<SceneObject> camTargetBattle;

  // The drops' markers are projected through this camera and go under this object.
  Ref<Camera> battleUICamera;
  Ref<SceneObject> uiParent;
  List<ItemType> indicatorItemTypes;
  List<ItemType> magneticItemTypes;

  List<WeaponData> weaponDatas;
  Ref<SceneObject> resultClearAni;
  Ref<SceneObject> resultFailAni;
  Ref<ItemStateIcon> weaponState;
  Ref<ItemStateIcon> shoesState;
  Ref<ItemStateIcon> magneticState;
  Ref<Text> magneticText;

  ObjectPooler<Missile> missilePooler{"Prefabs/Battle/Missile/"};
  ObjectPooler<IndicatorObject> indicatorPooler{"Prefabs/Battle/Items/"};
  ObjectPooler<Weapon> weaponPooler{"Prefabs/Battle/Weapon/"};
  List<Ref<Missile>> currentMissiles;  // handed out and not yet back

  bool isStartGame = false;
  int battleTime = 0;  // whole seconds of game time
  int healCount = 0;
  int skillCount = 0;
  int currentGetExp = 0;
  int currentGetCoin = 0;

  // The wave
  void GameStart();
  void ClearWave();
  void FailWave(bool showResult);
  void InitTownBarricade();
  const Ref<Collider>& GetTownBarricadeCollider() const { return townBarricadeCollider; }
  void Skill(SkillType type);
  // Counts a kit; the healing is the caller's.
  void HealCharacter(Character& character);
  // Ends the wave without a result, and lets it run again.
  void PauseReturn();
  void Revive() { isStartGame = true; }

  // Speed
  void ToggleGameSpeed();
  void DefaultGameSpeed() { SetGameSpeed(1); }
  void PauseGame();
  void ResumeGame() { SetGameSpeed(currentGameSpeed); }
  void Pause();
  void Resume() { Time::SetScale(1); }
  void PauseOver() { Resume(); }

  Ref<Missile> GetMissile(const std::string& path);
  void PutMissile(Missile& missile);

  // The camera. A blast shakes it less the farther away it is.
  void ShakeCam(Vec2 position, float strength);
  void SetCameraBoundary(CameraBoundaryState state);
  void ShowReady();
  void GoTown() { SetCameraBoundary(CameraBoundaryState::TOWN); }
  void SetCameraTown() { Frame(camTargetTown, camZoomTown); }
  void SetCameraBattle() { Frame(camTargetBattle, camZoomBattle); }
  // A close-up, and the way back from it.
  void SetCameraTarget(SceneObject& target);
  void RemoveCameraTarget();

  void InitGetExpCoin() { currentGetExp = currentGetCoin = 0; }
  void CheckGetExp(int exp) { currentGetExp += exp; }
  void CheckGetCoin(int coin) { currentGetCoin += coin; }
  // Any one, or the first that matches; null when there is none.
  const WeaponData* GetWeaponData() const;
  const WeaponData* GetWeaponData(const std::string& name) const;
  const WeaponData* GetWeaponData(int id) const;
  void SetState(ItemType type, bool on);
  void SetMagneticStateLabel(const std::string& label);

 private:
  void OnStart() override;

  Routine CountBattleTime();
  void FitToLines();
  void StopBattle(bool clear);
  void ShowBarricadeHP(float ratio);
  void SetGameSpeed(float speed);
  CameraRig& Rig();
  void Follow(SceneObject* target);
  void Frame(SceneObject* target, float size);

  RoutineHandle battleClock;
  float drawnBack = 0;
  float currentGameSpeed = 1;  // while the game is paused
  Ref<SceneObject> camTarget;  // while a close-up lasts
};

// The strip at the town's edge: a zombie that reaches it ends the wave.
class GameOverTrigger : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vosk
