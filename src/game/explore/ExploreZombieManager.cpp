/*
 * Supplies a trip's zombies and takes the pooled ones back when they have died. Init reads the
 * map's objects: groups that sleep until their number is called, markers that get a pooled zombie,
 * and units already placed. Later arrivals, from Trap, SummonZombie, the spawners and the warning
 * routine, share the private SpawnZombie, which sets DeadZombie as the handler that returns them
 * to the pool. Kinds are looked up through AtAreaLevel unless the caller gives a level.
 */
#include "game/explore/ExploreZombieManager.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/battle/ZombieManager.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {
namespace {

constexpr int kWarningZombie = 204;
constexpr char kCoin[] = "coin_explore";

// Null for an unknown kind.
std::shared_ptr<CharacterData> AtAreaLevel(const auto& kind) {
  // `kind` is either an object's name or a numeric id, as both are passed to GetZombieData.
  const GameManager& game = GameManager::Instance();
  return game.GetZombieData(kind, game.currentExploreData->zombieLevel);
}

}  // namespace

COMPONENT(ExploreZombieManager, Component) { SETTINGS(spawnZombieParent, startZombieParent, patrolDistance); }

void ExploreZombieManager::Init() {
  // The exchange empties the list before the loops below fill it again, so a repeated Init does
  // not carry old entries over.
  for (const auto& zombie : std::exchange(currentZombies, {})) {
    zombie->SetActive(false);
    zombiePooler.Put(zombie);
  }
  checkZombieId = 0;
  triggerSpawnZombies.clear();

  for (int i = 0; spawnZombieParent && i < spawnZombieParent->ChildCount(); ++i) InitGroup(spawnZombieParent->Child(i));
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& marker = Object().Child(i);
    // A child whose name is no known kind is skipped, so other objects may sit among the markers.
    if (const auto data = AtAreaLevel(marker.Name())) currentZombies.push_back(SpawnZombie(data, marker.Position()));
  }
  for (int i = 0; startZombieParent && i < startZombieParent->ChildCount(); ++i) {
    const SceneObject& placed = startZombieParent->Child(i);
    const auto zombie = placed.GetComponent<Character>();
    const auto data = AtAreaLevel(placed.Name());
    if (zombie && data) InitPlaced(*zombie, data);
  }
}

void ExploreZombieManager::InitGroup(SceneObject& group) {
  for (int i = 0; i < group.ChildCount(); ++i) {
    SceneObject& member = group.Child(i);
    const auto data = AtAreaLevel(member.Name());
    if (!data) continue;
    if (const auto placed = member.GetComponent<Character>()) {
      InitPlaced(*placed, data);
    } else {
      currentZombies.push_back(SpawnZombie(data, member.Position()));
      // Hanging the zombie under its marker makes it part of the group, so that it sleeps and
      // wakes with it.
      currentZombies.back()->Object().SetParent(&member);
    }
  }
  group.SetActive(false);
  // The name must be a number, as value() throws on an empty result. A group named "3" is woken by
  // TriggerSpawnZombie(3); numbers must be unique, because a later group takes the entry of an
  // earlier one.
  triggerSpawnZombies[Util::ParseInt(group.Name()).value()] = &group;
}

void ExploreZombieManager::InitPlaced(Character& zombie, std::shared_ptr<CharacterData> data) {
  // No death handler is set here, so these units never reach DeadZombie through this class.
  zombie.SetPatrolArea(Rect::Around(zombie.Position(), patrolDistance));
  zombie.SetNightMode(true, nullptr);
  zombie.SetCharacterData(std::move(data));
  zombie.Init();
  currentZombies.push_back(&zombie);
}

void ExploreZombieManager::TriggerSpawnZombie(int idx) {
  if (const auto group = triggerSpawnZombies.ValueOr(idx)) group->SetActive(true);
}

void ExploreZombieManager::AllTriggerSpawn() {
  for (const auto& [id, group] : triggerSpawnZombies) group->SetActive(true);
}

Ref<Character> ExploreZombieManager::SpawnZombie(std::shared_ptr<CharacterData> data, Vec2 position) {
  // Init skips unknown names before it gets here; for the other callers a missing kind is an
  // error.
  if (!data) throw std::runtime_error("a map asks for a kind of zombie that the tables lack");
  // The pool is given this object's parent and not this object, whose children Init reads as
  // markers.
  const Ref<Character> zombie = zombiePooler.Get(data->modelData->path, Object().Parent());
  zombie->SetPosition(position);
  zombie->SetDeadCompleteEvent(this, &ExploreZombieManager::DeadZombie);
  zombie->SetPatrolArea(Rect::Around(position, patrolDistance));
  // The list repeats the coin's name once for each coin: 3 gives three entries, 0 gives none.
  zombie->SetDropItems(List<std::string>(data->modelData->coin, kCoin));
  zombie->SetID(std::to_string(++checkZombieId));
  zombie->SetNightMode(true, nullptr);
  // `data` is moved from here, so whatever reads it has to stand above.
  zombie->SetCharacterData(std::move(data));
  zombie->direction = Random::Range(0, 2) == 0 ? FaceDirection::RIGHT : FaceDirection::LEFT;
  zombie->Init();
  return zombie;
}

void ExploreZombieManager::Trap(int zombieId, Vec2 position, Vec2 positionRange, int amount) {
  for (int i = 0; i < amount; ++i) {
    // GetRandomPosition takes the reach to each side, while positionRange is the full size: {4, 2}
    // places zombies up to 2 to the left or right and up to 1 above or below.
    SpawnZombie(AtAreaLevel(zombieId), Util::GetRandomPosition(position, positionRange / 2));
  }
}

Ref<Character> ExploreZombieManager::SpawnZombie(const std::string& path, Vec2 position) {
  return SpawnZombie(AtAreaLevel(path), position);
}

void ExploreZombieManager::SpawnZombie(const std::string& path, Vec2 position, FaceDirection direction) {
  const Ref<Character> zombie = SpawnZombie(path, position);
  zombie->direction = direction;
  // The first SpawnZombie has already run Init with a random direction, so it runs again with the
  // chosen one.
  zombie->Init();
}

void ExploreZombieManager::SummonZombie(int id, int level, Vec2 summonPosition, float summonRange) {
  SpawnZombie(GameManager::Instance().GetZombieData(id, level),
              Util::GetRandomPosition(summonPosition, {summonRange, summonRange}));
}

void ExploreZombieManager::StartWarningZombie(int level, float minTime, float maxTime) {
  Start(SpawnWarningZombies(level, minTime, maxTime));
}

Routine ExploreZombieManager::SpawnWarningZombies(int level, float minTime, float maxTime) {
  // Overstaying must not pay, so they drop nothing. The row is a copy: everyone else reads the table's.
  const auto data = GameManager::Instance().GetZombieData(kWarningZombie, level);
  // The model data gets its own copy before the coins are cleared, so that the write stays with
  // these zombies.
  data->modelData = std::make_shared<CharacterModelData>(*data->modelData);
  data->modelData->coin = 0;

  while (true) {
    co_await Seconds(Random::Range(minTime, maxTime));
    const ExploreManager& trip = ExploreManager::Instance();
    // The state is checked after the wait, since it may have changed meanwhile. Boarding is no
    // longer RUNNING, so it ends the routine for good.
    if (trip.GetState() != ExploreManager::State::RUNNING) co_return;
    const List<Ref<Character>> party = trip.GetCharacters();
    // The upper bound is excluded: two crew members and the leader give an index of 0, 1 or 2.
    SpawnZombie(data, party[Random::Range(0, party.Count())]->Position());
  }
}

void ExploreZombieManager::DeadZombie(Character& zombie) {
  zombiePooler.Put(&zombie);
  if (zombie.GetData()->id != ZombieManager::kUncountedZombie) GameManager::Instance().KilledZombie();
}

}  // namespace vosk
