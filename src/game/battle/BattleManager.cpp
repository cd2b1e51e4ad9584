/*
 * Runs a town wave from GameStart to its end, with isStartGame as the gate: ClearWave, FailWave
 * and PauseReturn each return at once when it is off. A win and a loss share StopBattle, which
 * stops the clock, credits coins still on their way, reports the wave and closes the gate before
 * DeployManager and GameManager are told. Skills and kits add to the counters that this report
 * carries. The speed and camera methods do not look at the gate, so they also work between waves.
 */
#include "game/battle/BattleManager.h"

#include "engine/camera/CameraRig.h"
#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/battle/AirDrop.h"
#include "game/battle/DecoyPigs.h"
#include "game/battle/DeployManager.h"
#include "game/battle/FieldItem.h"
#include "game/battle/Missile.h"
#include "game/battle/ReplayManager.h"
#include "game/battle/ZombieManager.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"
#include "game/units/Character.h"
#include "platform/Preferences.h"

namespace vosk {

COMPONENT(BattleManager, Component) {
  SETTINGS(battleTransform, zombieManager, townBarricade, townBarricadeCollider, townBarricadeHP, playerMovingBoundary,
           front, fastGameSpeed, airDrop, groundFlames, decoyPigs, waveRecorder);
  SETTINGS(cam, shakeDuration, leftBoundaryTown, leftBoundaryBattle, rightBoundaryTown, rightBoundaryBattle,
           camZoomTown, camZoomBattle, camTargetTown, camTargetBattle);
  SETTINGS(battleUICamera, uiParent, indicatorItemTypes, magneticItemTypes, weaponDatas, resultClearAni, resultFailAni,
           weaponState, shoesState, magneticState, magneticText);
}

COMPONENT(GameOverTrigger, Component) {}

namespace {

// Both camera edges glide to their new place in this time instead of jumping.
constexpr float kBoundarySeconds = 0.5f;
constexpr float kCloseUpSize = 3.2f;

void CountBattleForQuests() { QuestManager::Instance().CheckDailyQuest(Quest::Type::BATTLE_COMPLETE, 0, 1); }

void AdvanceTutorial() {
  if (TutorialManager::Instance().isTutorial) TutorialManager::Instance().NextComplete();
}

}  // namespace

// A recorder that is already there is kept, so no second one is made.
void BattleManager::OnStart() {
  if (waveRecorder && !ReplayManager::HasInstance()) Instantiate("Prefabs/Battle/WaveRecorder");
}

// The loop over currentMissiles relies on End() taking each missile off that list, as PutMissile
// does; one that stayed on it would keep the loop going forever. Coins and experience are not
// zeroed here: InitGetExpCoin does that.
void BattleManager::GameStart() {
  isStartGame = true;
  healCount = 0;
  skillCount = 0;
  zombieManager->GameStart();
  InitTownBarricade();
  while (!currentMissiles.empty()) currentMissiles.back()->End();
  DeployManager::Instance().CharactersBattleStart();
  Hud().BattleStart();
  FBANManager::Instance().StartBattle();

  battleTime = 0;
  // A clock left from an earlier wave may still be waiting out its second. It would find
  // isStartGame on again and go on, and battleTime would then rise twice a second.
  battleClock.Stop();
  battleClock = Start(CountBattleTime());
  const Preferences& preferences = Preferences::Get();
  // Only the button's two speeds: at any other the wave might never begin.
  if (preferences.HasKey(PrefsKey::GAME_SPEED)) {
    // A saved 1.5 becomes fastGameSpeed, and a saved 0 becomes 1, so a wave cannot start frozen by
    // a stored value.
    SetGameSpeed(preferences.GetFloat(PrefsKey::GAME_SPEED) > 1 ? fastGameSpeed : 1);
  }
}

// The flag is tested before the wait, so a clock that is not stopped by its handle can add one
// more second after isStartGame goes off.
Routine BattleManager::CountBattleTime() {
  while (isStartGame) {
    co_await Seconds(1);
    ++battleTime;
  }
}

// StopBattle comes first because it reads the current wave for its report and turns isStartGame
// off. A second call, or a FailWave after this, then returns at the top, so a wave cannot be both
// won and lost.
void BattleManager::ClearWave() {
  if (!isStartGame) return;
  StopBattle(true);
  DeployManager::Instance().FinishBattle();
  decoyPigs->Init();
  SoundManager::Instance().PlayEffect("battle_win");
  GameManager::Instance().ClearWave();
  CountBattleForQuests();
  Hud().ShowResult(true);
  AdvanceTutorial();
}

// With showResult false the wave is still lost, reported and saved, but no result appears and the
// battle does not count for the daily quest.
void BattleManager::FailWave(bool showResult) {
  Util::Debug("FailWave");
  if (!isStartGame) return;
  StopBattle(false);
  if (showResult) {
    Hud().ShowResult(false);
    CountBattleForQuests();
  }
  DeployManager::Instance().FinishBattle();
  decoyPigs->Init();
  AdvanceTutorial();
  GameManager::Instance().FailWave();
  GameManager::Instance().SaveGame();
}

// `clear` does not change how the fight is stopped: it goes into the report, and on a loss it also
// ends the recording.
void BattleManager::StopBattle(bool clear) {
  battleClock.Stop();
  // The end of the wave is saved next, while the last zombies' coins still hop or fly. They come by themselves, and
  // the result counts them, so they are the player's in that save.
  for (const Ref<FieldItem>& drop : currentFieldItems) {
    // The list can hold empty or inactive entries, which have nothing to credit.
    if (drop && drop->IsActive()) drop->CreditAhead();
  }
  Hud().CreditFlights();
  FBANManager::Instance().EndBattle(GameManager::Instance().GetCurrentWave(), clear, healCount, skillCount, battleTime,
                                    currentGetCoin);
  if (!clear && ReplayManager::HasInstance()) ReplayManager::Instance().StopRecording();
  // Off before the zombies are told, so a ClearWave or FailWave that came out of GameOver() would
  // do nothing.
  isStartGame = false;
  zombieManager->GameOver();
}

// Nothing is reported, credited or saved here. The clock ends by itself when it next wakes and
// finds the flag off.
void BattleManager::PauseReturn() {
  if (!isStartGame) return;
  isStartGame = false;
  DeployManager::Instance().FinishBattle();
}

void BattleManager::InitTownBarricade() {
  // The level is used directly as an index, so townBarricadeHP needs an entry for each level from
  // 0 up: level 2 reads the third one.
  const int level = BuildingManager::Instance().GetData(Building::Type::HQ)->currentData->level;
  HPObject& hitPoints = *townBarricade->GetHPObj();
  hitPoints.SetDamageEvent(this, &BattleManager::ShowBarricadeHP);
  hitPoints.SetHP(townBarricadeHP[level], 1);
  townBarricade->Init();
  FitToLines();
}

// The fight is at the foremost line: that is where the camera looks, where the skills land, and as far as those who
// fight hand to hand may go without leaving the cover of the guns.
void BattleManager::FitToLines() {
  const GameManager& game = GameManager::Instance();
  const DeployManager& grid = DeployManager::Instance();
  // With 6 columns and 4 lines bought, 2 are locked; at a cell step of 1.5 the front draws back by
  // 3. The battle test cheat counts no line as locked.
  const int locked =
      game.IsCheat(Cheat::Type::TEST_BATTLE) ? 0 : grid.columnMaxCount - game.GetCurrentDeployLineCount();
  const float distance = static_cast<float>(locked) * grid.cellStep.x;
  // The width changes by the old distance less the new one. Going from 3 to 1.5 gives back 1.5,
  // and a wave with the same lines changes nothing. Taking off the whole distance would shrink the
  // area again at each start.
  playerMovingBoundary.width += std::exchange(drawnBack, distance) - distance;
  front->SetLocalPosition({-distance, 0});
}

void BattleManager::ShowBarricadeHP(float ratio) { Hud().UpdatePlayerHPGauge(ratio); }

// The use is counted and reported before the switch, so NONE counts too. Damage is read from
// GameManager at the moment of use.
void BattleManager::Skill(SkillType type) {
  const GameManager& game = GameManager::Instance();
  ++skillCount;
  FBANManager::Instance().Skill(game.GetCurrentWave(), type, battleTime);
  if (TutorialManager::Instance().isTutorial) Hud().ShowUI(GameUIManager::UIPosition::BOTTOM, false);

  switch (type) {
    case SkillType::AIR_DROP: airDrop->StartFly(game.GetAirDropDamage()); break;
    case SkillType::GROUND_FLAME: groundFlames->StartFly(game.GetFlameDamage()); break;
    case SkillType::PIG:
      decoyPigs->GoPigs();
      TownManager::Instance().RefocusBattle();
      break;
    case SkillType::NONE: break;
  }
}

// The report takes the hit points as they are at the call, so whether they include the kit depends
// on whether the caller heals before or after it.
void BattleManager::HealCharacter(Character& character) {
  ++healCount;
  FBANManager::Instance().BattleHealCharacter(GameManager::Instance().GetCurrentWave(),
                                              character.GetData()->modelData->id, character.GetHPObj()->GetHP(),
                                              battleTime);
}

// Pause and Resume set the time scale themselves, without refreshing the HUD as this does.
void BattleManager::SetGameSpeed(float speed) {
  Time::SetScale(speed);
  Hud().UpdateGameSpeedUI();
}

// Any scale other than exactly 1 goes to 1, a stopped game included.
void BattleManager::ToggleGameSpeed() { SetGameSpeed(Time::Scale() == 1 ? fastGameSpeed : 1); }

// ResumeGame goes back to the speed kept here. Call it once per pause: a second call would keep 0,
// and ResumeGame would leave the game standing.
void BattleManager::PauseGame() {
  currentGameSpeed = Time::Scale();
  SetGameSpeed(0);
}

void BattleManager::Pause() {
  PopupManager::Instance().Open("pause");
  Time::SetScale(0);
}

Ref<Missile> BattleManager::GetMissile(const std::string& path) {
  return currentMissiles.emplace_back(missilePooler.Get(path, battleTransform));
}

// A missile that is done must come back through here, so that it leaves currentMissiles as well as
// going to the pool.
void BattleManager::PutMissile(Missile& missile) {
  currentMissiles.Remove(&missile);
  missilePooler.Put(&missile);
}

// Content may leave `cam` empty, so it is looked up at first use. The camera code goes through
// this method, not the field.
CameraRig& BattleManager::Rig() {
  if (!cam) cam = Camera::Main()->GetComponent<CameraRig>();
  return *cam;
}

void BattleManager::ShakeCam(Vec2 position, float strength) {
  const float distance = Distance(Rig().Center(), position);
  // Up to a distance of 1 the shake is full. Beyond that it is divided by one and a half times the
  // distance: a strength of 3 at distance 2 becomes 1.
  if (distance > 1) strength /= distance * 1.5f;
  Rig().Shake(shakeDuration, {strength, strength});
}

// ALL joins the town's left edge to the battle's right edge, the widest view when the battle lies
// to the right. NONE takes the other two edges.
void BattleManager::SetCameraBoundary(CameraBoundaryState state) {
  using enum CameraBoundaryState;
  const float left = state == TOWN || state == ALL ? leftBoundaryTown : leftBoundaryBattle;
  const float right = state == BATTLE || state == ALL ? rightBoundaryBattle : rightBoundaryTown;
  Tween::Field(&Rig(), &CameraRig::leftBoundary, left, kBoundarySeconds);
  Tween::Field(&Rig(), &CameraRig::rightBoundary, right, kBoundarySeconds);
}

void BattleManager::ShowReady() {
  if (resultClearAni) resultClearAni->SetActive(false);
  if (resultFailAni) resultFailAni->SetActive(false);
  GoTown();
}

// A null target leaves the rig with nothing to follow.
void BattleManager::Follow(SceneObject* target) {
  Rig().RemoveAllTargets();
  if (target) Rig().AddTarget(target);
}

void BattleManager::Frame(SceneObject* target, float size) {
  Follow(target);
  Rig().ChangeSize(size);
}

// The old target is kept before Follow clears the rig. A second close-up without
// RemoveCameraTarget between them would keep the first close-up's target as the way back.
void BattleManager::SetCameraTarget(SceneObject& target) {
  camTarget = Rig().FirstTarget();
  if (battleUICamera) battleUICamera->size = kCloseUpSize;
  Follow(&target);
}

void BattleManager::RemoveCameraTarget() { Follow(camTarget); }

// The pointer leads into weaponDatas itself, so it holds only until that list changes. The same
// goes for the two lookups below.
const WeaponData* BattleManager::GetWeaponData() const {
  return weaponDatas.empty() ? nullptr : &weaponDatas[Random::Range(0, weaponDatas.Count())];
}

const WeaponData* BattleManager::GetWeaponData(const std::string& name) const {
  const auto found = std::ranges::find(weaponDatas, name, &WeaponData::name);
  return found == weaponDatas.end() ? nullptr : &*found;
}

const WeaponData* BattleManager::GetWeaponData(int id) const {
  const auto found = std::ranges::find(weaponDatas, id, &WeaponData::id);
  return found == weaponDatas.end() ? nullptr : &*found;
}

// Types without an icon here are ignored.
void BattleManager::SetState(ItemType type, bool on) {
  if (type == ItemType::WEAPON) weaponState->Show(on);
  if (type == ItemType::SHOES) shoesState->Show(on);
  if (type == ItemType::MAGNETIC) magneticState->Show(on);
}

void BattleManager::SetMagneticStateLabel(const std::string& label) { magneticText->text = label; }

void GameOverTrigger::OnTriggerEnter(Collider& other) {
  // Both must hold: the layer, and a Character found from that collider. Several zombies may cross
  // together, but after the first FailWave the others find isStartGame off.
  if (other.Object().LayerName() != "zombie" || !other.GetComponent<Character>()) return;
  BattleManager::Instance().FailWave(true);
}

}  // namespace vosk
