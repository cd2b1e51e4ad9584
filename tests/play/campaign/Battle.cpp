/*
 * Takes the player from the town to the defence line, sees one wave through, and brings them back.
 * FightWave drives the battle as a polling loop: on each pass it closes popups, sets the speed,
 * then offers the kits and a skill to whatever needs them, half a second apart. The helpers read
 * the battle from the managers, whose state changes between passes, and act on it only through
 * `Hands`.
 */
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/SkillButton.h"
#include "game/battle/ZombieManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/units/Character.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

constexpr int kLongestWave = 600;
constexpr int kCrowd = 6;  // worth a skill, once the line has begun to give

const GameUIManager& Hud() { return *Rules().gameUIManager; }

bool IsReady(const SkillButton& button) { return button.IsActive() && !button.disableImage->IsActive(); }

void AwaitCamera(Hands& hands) {
  hands.Await("the camera", [] { return !Hud().IsCameraFocusing(); });
}

void UseSkill(Hands& hands) {
  const auto isDown = [](const Ref<Character>& unit) { return !unit->Alive(); };
  const DeployManager& line = DeployManager::Instance();
  const BattleManager& battle = BattleManager::Instance();
  const auto fallen =
      std::ranges::count_if(line.GetCharacters(), isDown) + std::ranges::count_if(line.GetMechanics(), isDown);
  const bool isGiving = fallen >= 3 || battle.townBarricade->GetHPObj()->GetHP() < 1;
  if (!isGiving || battle.zombieManager->currentZombies.Count() < kCrowd) return;
  // The first ready button in this order is tapped and the rest wait for a later pass, so one call
  // spends at most one skill.
  for (const auto& button : {Hud().skillButtonAirDrop, Hud().skillButtonGround, Hud().skillButtonPig}) {
    if (IsReady(*button)) return hands.Tap(button->Object());
  }
}

}  // namespace

void UseKit(Hands& hands, const SkillButton& kit, const List<Ref<Character>>& units) {
  for (const Ref<Character>& unit : units) {
    // Returns after the first drag, so a call uses one kit at most; the next unit in need is
    // served on a later pass.
    if (IsReady(kit) && unit->Alive() && unit->GetHPObj()->GetHP() < 0.3f) return hands.DragKit(kit.Object(), *unit);
  }
}

void GoToLine(Hands& hands) {
  hands.Tap("ClickBattle");
  AwaitCamera(hands);
}

void GoToTown(Hands& hands) {
  AwaitCamera(hands);
  hands.Tap("ClickTown");
  AwaitCamera(hands);
}

bool FightWave(Hands& hands) {
  const BattleManager& battle = BattleManager::Instance();
  const DeployManager& line = DeployManager::Instance();
  const int cleared = Record().clearWaves;
  hands.Tap("ClickBattle");
  // The loop below runs only while this flag is set, so entering it early would skip the battle
  // and go straight home.
  hands.Await("the wave to begin", [&] { return battle.isStartGame; });
  AwaitCamera(hands);

  for (hands.game.Wait(3); battle.isStartGame; hands.game.Wait(0.5)) {
    // Past 600 the wave gets one last wait of 20 seconds, Await's default; if it is still running
    // then, Await throws.
    if (battle.battleTime > kLongestWave) hands.Await("the wave to end", [&] { return !battle.isStartGame; });
    // The first wave stops for the hint about kits.
    hands.ClosePopups();
    if (Time::Scale() == 1 && hands.game.CanTap("ClickGameSpeed")) hands.game.Tap("ClickGameSpeed");
    UseKit(hands, *Hud().skillButtonHP, line.GetCharacters());
    UseKit(hands, *Hud().skillButtonMechanic, line.GetMechanics());
    // The wave may have ended during the taps above, so the flag is asked again.
    if (battle.isStartGame) UseSkill(hands);
  }

  hands.game.Wait(1);
  // A turret weighs as much as two obstacles: one turret and two obstacles lost make 1 * 2 + 2 =
  // 4, which is enough for a repair, while three obstacles are not.
  const int losses = line.GetDestroyTurretCount() * 2 + line.GetDestroyObstacleCount();
  if (losses >= 4 && Held(Resource::Type::REPAIR_KIT) > 1) hands.Tap("ClickRepair");
  GoToTown(hands);
  return Record().clearWaves > cleared;
}

}  // namespace vosk::campaign
