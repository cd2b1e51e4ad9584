/*
 * Runs an exploration trip from loading the map to the payout. `OnCreate` builds the map and an
 * inactive party; `ShowCharacter` brings the party out, sets `state` to RUNNING and starts the
 * clock. The trip leaves RUNNING through `GameOver`, `Abandon` or `ArrivalTruck`, each by way of
 * `Conclude`. The leader is held apart from `characters`, whose members follow the `followObjects`
 * of the same index. Finds gather in `rewardItems` and are paid once the party has boarded the
 * truck.
 */
#include "game/explore/ExploreManager.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraRooms.h"
#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/explore/ExploreMap.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/explore/Joystick.h"
#include "game/explore/WayFollowObject.h"
#include "game/foundation/PrefsKey.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/RewardItem.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/units/Character.h"
#include "game/units/CharacterItem.h"
#include "game/units/CharacterManager.h"
#include "game/units/CharacterMove.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

constexpr char kMapFolder[] = "Prefabs/Battle/Explore/";
constexpr int kCheatPhaseTime = 600;
constexpr float kStepOutTerm = 0.5f;

const CharacterModelData& ModelOf(int id) { return *CharacterManager::Instance().GetCharacterData(id)->modelData; }

// Asks the town to greet a rescued survivor, which it does once.
void Welcome(int id) {
  const CharacterModelData& model = ModelOf(id);
  if (model.rescue_dialogue > 0 && !TutorialManager::Instance().isTutorial) {
    Preferences::Get().SetInt(PrefsKey::CHARACTER_RESCUE, model.id);
  }
}

}  // namespace

COMPONENT(ExploreManager, Component) {
  SETTINGS(showDistance, coinSprite, emptySprite, characterStartPosition, cam, checkPointObj, fieldItemObj, lightObj,
           truckObj, getInTruckTimeLimit, warningZombieMin, warningZombieMax);
}

void ExploreManager::OnCreate() {
  Singleton::OnCreate();
  const GameManager& game = GameManager::Instance();
  const auto area = game.GetCurrentExplorePointData();
  if (!area) throw std::runtime_error("no area has been chosen for the trip");
  exploreId = area->exploreId;
  battleTransform = Instantiate(kMapFolder + area->prefabPath);
  map = battleTransform->GetComponent<ExploreMap>();

  // Must not be empty. The first member leads and is kept out of `characters`, which holds just
  // the crew.
  const List<int>& party = game.GetExploreCharacters();
  startLeader = party.front();
  startCharacterCount = party.Count();
  SetLeader(*CreateMember(startLeader));
  for (int i = 1; i < party.Count(); ++i) characters.push_back(CreateMember(party[i]));

  map->Init();
  // Needs the camera target that `SetLeader` has set above.
  cam->SnapToTargets();
  ShowCheckPoints();
  if (TutorialManager::Instance().isTutorial) TutorialManager::Instance().Next();

  for (int phase = 0; phase < maxStarCount; ++phase) {
    currentExploreRemainTime[phase] = game.IsCheat(Cheat::Type::EXPLORE) ? kCheatPhaseTime : area->exploreTime[phase];
  }
  Hud().SetExploreRemainTime(currentExploreRemainTime[0], starCount);
}

ExploreMap& ExploreManager::Map() const { return *map; }

// ---- The camera

void ExploreManager::SetCamRect(Rect rect) { cam->GetComponent<CameraRooms>()->rooms.front().area = rect; }

void ExploreManager::SetCameraTarget(SceneObject* target, float duration) {
  cam->RemoveAllTargets();
  cam->AddTarget(target, {1, 1}, duration);
}

const Ref<SpriteRenderer>& ExploreManager::GetTargetSpriteRenderer() {
  const Ref<SceneObject> target = cam->FirstTarget();
  // The search runs only when the target has changed, and its result is kept even if it is null.
  // The target's own renderer comes first, then that of its first child.
  if (target != targetTransform) {
    targetTransform = target;
    targetSpriteRenderer = target ? target->GetComponent<SpriteRenderer>() : nullptr;
    if (target && !targetSpriteRenderer && target->ChildCount() > 0) {
      targetSpriteRenderer = target->Child(0).GetComponent<SpriteRenderer>();
    }
  }
  return targetSpriteRenderer;
}

// ---- The map's objects

void ExploreManager::AddCheckPoint() {
  ++totalCheckPoint;
  ShowCheckPoints();
}

void ExploreManager::CheckPoint() {
  ++currentCheckPoint;
  ShowCheckPoints();
  // Lets the rest run once, when the last point that counts is done.
  if (currentCheckPoint != totalCheckPoint) return;
  map->LastTriggerSpawn();
  truckIndicator = Hud().GetIndicator("check_point");
  truckIndicator->SetTarget(map->GetTruckTransform(), Camera::Main());
}

void ExploreManager::ShowCheckPoints() const { Hud().SetExploreCheckPointState(totalCheckPoint, currentCheckPoint); }

void ExploreManager::GetRewardItems(RewardType type, int id, int level, int amount) {
  // Only noted here; `RewardItems` pays them out after boarding, so a failed trip brings none of
  // them.
  rewardItems.push_back({type, id, level, amount});
}

void ExploreManager::TriggerSpawnZombie(int id) { map->TriggerSpawnZombie(id); }

// ---- The party

Ref<Character> ExploreManager::CreateMember(int id) {
  const auto data = CharacterManager::Instance().GetCharacterData(id);
  const Ref<Character> member = characterPooler.Get(data->modelData->path, battleTransform);
  member->SetActive(false);
  // Where the truck will come from, since the camera waits with the leader.
  member->SetPosition(map->truckInitTweenData.initValue);
  member->SetID(std::to_string(id));
  member->SetCharacterData(data);
  member->SetNightMode(true, GetLightObj());
  member->SetDeadEvent(nullptr);
  member->SetDeadEvent(this, &ExploreManager::DeadCharacter);
  return member;
}

// Serves the first setup, the arrival and the succession after a death. It sets `leaderSpeed`, so
// it has to run before `SetCrew`, which passes that speed on.
void ExploreManager::SetLeader(Character& character) {
  leader = &character;
  leaderSpeed = character.GetData()->modelData->speed;
  character.Object().SetName(LEADER);
  character.Object().GetOrAddComponent<CharacterItem>();
  character.SetExploreLeader(leaderSpeed);
  SetCameraTarget(&character.Object(), 0);
  Hud().joystick->SetActive(true);
  Hud().joystick->SetEventListener(character);
  for (const auto& follow : followObjects) follow->SetTarget(character);
}

void ExploreManager::SetCrew(Character& character, WayFollowObject& follow) const {
  character.SetPatrolTransform(&follow.Object());
  character.SetExploreCrew(leaderSpeed);
}

void ExploreManager::AddFollower(Vec2 position) {
  const auto tail = SceneObject::Create("tail_" + std::to_string(followObjects.Count()), battleTransform);
  tail->SetPosition(position);
  followObjects.push_back(tail->AddComponent<WayFollowObject>());
  followObjects.back()->SetTarget(*leader);
}

void ExploreManager::ShowCharacter(Vec2 startPosition) {
  // A second call would rebuild the tails and start another clock.
  if (state != State::ARRIVING) return;
  leader->SetPosition(startPosition + characterStartPosition[0]);
  SetLeader(*leader);
  Start(CharacterInitDelay(0, leader));

  followObjects.clear();
  // Makes one tail more than there are crew members, for a survivor. With a crew of two these are
  // tails 0 to 2 at start positions 1 to 3, so `characterStartPosition` needs four entries.
  for (int i = 0; i <= characters.Count(); ++i) AddFollower(startPosition + characterStartPosition[i + 1]);
  for (int i = 0; i < characters.Count(); ++i) {
    characters[i]->SetPosition(followObjects[i]->Position());
    SetCrew(*characters[i], *followObjects[i]);
    // The leader has no delay; the crew follow after 0.5, 1 and 1.5 seconds and so on.
    Start(CharacterInitDelay(static_cast<float>(i + 1) * kStepOutTerm, characters[i]));
  }

  state = State::RUNNING;
  Start(CheckRemainTime());
}

Routine ExploreManager::CharacterInitDelay(float delay, Ref<Character> character) {
  co_await Seconds(delay);
  // A trip that ended during the wait brings nobody else out.
  if (state != State::RUNNING) co_return;
  character->SetActive(true);
  character->LightInit();
  character->Init();
}

List<Ref<Character>> ExploreManager::GetCharacters() const {
  // A copy, with the leader at the end and without a rescued survivor.
  List<Ref<Character>> party = characters;
  if (leader) party.push_back(leader);
  return party;
}

SceneObject& ExploreManager::GetLeaderTransform() const { return leader->Object(); }

// The index equals the crew size, which is valid because `ShowCharacter` makes one tail extra. It
// moves forward as the crew shrinks.
SceneObject& ExploreManager::GetLastWayFollow() const { return followObjects[characters.Count()]->Object(); }

void ExploreManager::AddCrew(Character& character) { rescueCharacter = &character; }

void ExploreManager::HealCharacter(Character& character) {
  // The healing itself is not done here; this reports the unit's present HP and counts for
  // `ReportEnd`.
  FBANManager::Instance().ExploreHealCharacter(exploreId, character.GetData()->id, character.GetHPObj()->GetHP(),
                                               flowTime);
  ++healCount;
}

void ExploreManager::DeadCharacter(Character& character) {
  // A kill zone kills without doing damage.
  character.GetData()->currentData->currentHp = 0;
  CharacterManager::Instance().UpdateData(character.GetData());
  // Counted ahead of the state check, so a death after the trip was decided still counts.
  ++deadCharacterCount;
  if (state != State::RUNNING) return;

  if (&character != leader) {
    characters.Remove(&character);
  } else if (characters.empty()) {
    // With no crew left the trip fails, even if a survivor was freed, for he is not in
    // `characters`.
    return GameOver();
  } else {
    SetLeader(*characters.front());
    characters.RemoveAt(0);
    // The zones that the new leader stands in already must hear of him too.
    Collider& body = *leader->GetHPObj()->bodyCollider;
    // A body that was off stays off.
    if (body.Enabled()) {
      body.SetEnabled(false);
      body.SetEnabled(true);
    }
  }
  // Closes the gap and hands on the present leader's speed. With a crew of A, B and C, if A takes
  // the lead, B moves from tail 1 to 0 and C from 2 to 1.
  for (int i = 0; i < characters.Count(); ++i) SetCrew(*characters[i], *followObjects[i]);
}

void ExploreManager::UpdateCurrentCharacters() {
  for (const auto& member : GetCharacters()) CharacterManager::Instance().UpdateData(member->GetData());
}

// ---- The clock

Routine ExploreManager::CheckRemainTime() {
  while (true) {
    co_await Seconds(1);
    if (!ClocksRun()) co_return;
    TickStarClock();
  }
}

void ExploreManager::TickStarClock() {
  // The phases run forward while the stars run down: with a `maxStarCount` of 3, three stars use
  // entry 0 and one star entry 2.
  int& remain = currentExploreRemainTime[maxStarCount - starCount];
  if (remain > 0) --remain;
  ++flowTime;
  Hud().SetExploreRemainTime(remain, starCount);
  if (remain > 0) return;

  // The last star is never lost. When its time is up, the warning and its zombies start, once;
  // later ticks count `warningTerm` seconds until the warning is hidden.
  if (starCount > 1) {
    --starCount;
  } else if (!startWarning) {
    startWarning = true;
    Hud().ShowWarning(true);
    map->zombieManager->StartWarningZombie(GameManager::Instance().GetcurrentExplore(), warningZombieMin,
                                           warningZombieMax);
  } else if (++startWarningTime >= warningTerm) {
    startWarningTime = 0;
    Hud().ShowWarning(false);
  }
}

// ---- The end

void ExploreManager::Conclude(State outcome) {
  // Set first, so whatever is called from here on finds the trip no longer running.
  state = outcome;
  // The pause screen would offer to give up a trip that is decided.
  Hud().isPauseReady = false;
  Hud().joystick->eventListener.Clear();
  Hud().joystick->SetActive(false);
  if (const Ref<Indicator> marker = std::exchange(truckIndicator, nullptr)) marker->Close();
}

void ExploreManager::GameOver() {
  if (state != State::RUNNING) return;
  Conclude(State::FAILED);
  UpdateCurrentCharacters();
  Hud().ShowExploreResult(false);
  ReportEnd(false);
}

void ExploreManager::Abandon() {
  // Once boarding has begun, the trip can no longer be given up.
  if (state == State::ARRIVING || state == State::RUNNING) Conclude(State::ABANDONED);
}

void ExploreManager::ArrivalTruck() {
  if (state != State::RUNNING || !HasAllCheckPoints()) return;
  // Leaves RUNNING, so the check above turns a second arrival away.
  Conclude(State::BOARDING);
  leader->SetActive(false);
  Start(GetInTruck());
  map->AllTriggerSpawnZombie();
  UpdateCurrentCharacters();
}

Routine ExploreManager::GetInTruck() {
  for (const auto& member : characters) member->Invincible();
  // The tails stop trailing and gather where the leader boarded, so the crew walks there.
  for (const auto& follow : followObjects) {
    follow->SetEnabled(false);
    follow->SetPosition(leader->Position());
  }

  // The survivor is not in `characters` and has to be added here, or he would be left on the map.
  List<Ref<Character>> boarders = characters;
  if (rescueCharacter) boarders.push_back(rescueCharacter);
  for (const auto& member : boarders) {
    // The limit starts anew for each member: three boarders with a limit of 3 seconds take about 9
    // at most. One who is stuck is then taken in anyway.
    for (float waited = 0; member->Move()->IsMoving() && waited < getInTruckTimeLimit; waited += Time::Delta()) {
      co_await NextFrame();
    }
    member->SetActive(false);
  }

  state = State::CLEARED;
  // The clear and all that the trip found are saved together: a kill must not keep the one without the other.
  GameManager::Instance().SaveOnce([this] {
    map->GetInTruckComplete();
    RewardItems();
  });
  // Only now, or a kill could leave a greeting for someone who was never saved.
  for (const RewardItemData& reward : rewardItems) {
    if (reward.type == RewardType::CHARACTER) Welcome(reward.id);
  }
  ReportEnd(true);
}

void ExploreManager::RewardItems() const {
  List<RewardItemData> leftOut;
  for (const RewardItemData& reward : rewardItems) {
    if (reward.type == RewardType::CHARACTER) {
      // A survivor joins directly; other rewards are charged one at a time, and what
      // `ChargeRewards` gives back is shown as left out.
      GameManager::Instance().GetCharacter(ModelOf(reward.id));
      continue;
    }
    for (const RewardItemData& left : GameManager::Instance().ChargeRewards({reward}, false)) leftOut.push_back(left);
  }
  Hud().ShowLeftOut(RewardKinds(leftOut));
}

void ExploreManager::ReportEnd(bool clear) const {
  // Gives the leader and party size of the start, since both may have changed by now.
  FBANManager::Instance().EndExplore(exploreId, clear, startLeader, startCharacterCount, deadCharacterCount, healCount,
                                     Hud().GetBattleRewardItemCount(), Hud().GetBattleGetCoin(), flowTime);
}

}  // namespace vosk
