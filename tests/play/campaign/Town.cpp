/*
 * Runs the buildings by tapping: it pays to end waits, starts research, raises buildings and puts
 * workers on the producers. Workers are the stock that all this shares. Raise and Research call
 * FreeWorkers, which stops the best supplied producers to staff the new work, and StaffProducers
 * spreads the workers again by need. Build and Research begin at most one work in a call and
 * return whether they did.
 */
#include "game/battle/ObstacleManager.h"
#include "game/screens/MechanicObjectList.h"
#include "game/screens/PopupBuildingFactory.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

using Building::State;
using Building::Type;
using enum Building::Type;

// Build tries these in order, so HQ is raised only when none of the others can be.
constexpr Type kBuildOrder[] = {WAREHOUSE, SAWMILL, MINE, FARM, FACTORY, HOSPITAL, HQ};
constexpr int kPurseShare = 40;  // no more than this fraction of the coins goes to ending one wait

// A producer at work has no timer in this sense, so it can be raised while it is staffed.
bool HasTimer(Type type) {
  return StateOf(type) == State::BUILDING || (type == FACTORY && StateOf(type) == State::PRODUCING);
}

// The one whose product will run out first leads.
List<Type> ProducersByNeed() {
  List<Type> producers{SAWMILL, MINE, FARM};
  producers.RemoveIf([](Type type) { return StateOf(type) != State::COMPLETE && StateOf(type) != State::PRODUCING; });
  // Food counts double: 60 of it sorts as 120, behind 100 wood. On a tie the order of the list
  // above stands.
  std::ranges::stable_sort(producers, {},
                           [](Type type) { return Held(Site(type).modelData->productType) * (type == FARM ? 2 : 1); });
  return producers;
}

// Nothing is tapped inside: the callers count on the opening itself to start or stop production.
void ToggleProduction(Hands& hands, Type type) {
  hands.OpenScreen(type);
  hands.ClosePopups();
}

// Takes them from the producers that can best be spared.
bool FreeWorkers(Hands& hands, int count) {
  List<Type> staffed = ProducersByNeed();
  staffed.RemoveIf([](Type type) { return StateOf(type) != State::PRODUCING; });
  // Each staffed producer can give back one worker. This is settled before any is stopped, so a
  // refusal changes nothing.
  if (Rules().GetRestWorkerCount() + staffed.Count() < count) return false;
  for (; Rules().GetRestWorkerCount() < count; staffed.pop_back()) ToggleProduction(hands, staffed.back());
  return true;
}

bool IsNext(Type type) {
  if (!Site(type).nextLevelData || HasTimer(type)) return false;
  // The other buildings may catch up with HQ but not pass it.
  return type == HQ ? BuildingManager::Instance().HqUpgradeAvialable() : LevelOf(type) < LevelOf(HQ);
}

bool Raise(Hands& hands, Type type) {
  if (!IsNext(type)) return false;
  const Building::LevelData& next = *Site(type).nextLevelData;
  // FreeWorkers has to stay the last condition: it stops producers, which would be for nothing if
  // a cost could not be met after it.
  if (!CanPay(next.resourceWood, next.resourceIron, next.resourceFood) ||
      Held(Resource::Type::REPAIR_KIT) < next.resourcePlasma || !FreeWorkers(hands, next.buildCharacter)) {
    return false;
  }
  hands.TapBuilding(type);
  // A site in state NONE has nothing to upgrade, so its build button comes at once.
  if (StateOf(type) != State::NONE) hands.Tap("ClickUpgrade");
  hands.Tap("ClickBuild");
  hands.Await("the building to begin", [&] { return StateOf(type) == State::BUILDING; });
  hands.ClosePopups();
  return true;
}

}  // namespace

void FinishWork(Hands& hands) {
  for (const Type type : kBuildOrder) {
    if (!HasTimer(type)) continue;
    // With 4000 coins, a wait that costs up to 100 is ended.
    if (BuildingManager::Instance().GetCoinCompleteCost(Site(type).RemainTime()) > Record().coin / kPurseShare)
      continue;
    hands.TapBuilding(type);
    if (hands.game.CanTap("ClickCoinComplete")) hands.Tap("ClickCoinComplete");
    hands.ClosePopups();
  }
}

bool Research(Hands& hands) {
  if (StateOf(FACTORY) != State::COMPLETE) return false;
  const ObstacleManager& items = ObstacleManager::Instance();
  for (const auto& model : items.GetResearchAvailabeDatas(LevelOf(FACTORY))) {
    // Here too the workers are freed only once everything else allows the research.
    if (items.IsCompleteResearch(*model) || !CanPay(model->resourceWood, model->resourceIron, model->resourceFood) ||
        !FreeWorkers(hands, model->productCharacter)) {
      continue;
    }
    hands.OpenScreen(FACTORY);
    hands.TapRow(*TopPopup<PopupBuildingFactory>()->mechanicList,
                 [&](const auto& row) { return row->path == model->path; });
    hands.Tap("ClickProduce");
    hands.Await("the research to begin", [] { return StateOf(FACTORY) == State::PRODUCING; });
    hands.ClosePopups();
    return true;
  }
  return false;
}

bool Build(Hands& hands) {
  return std::ranges::any_of(kBuildOrder, [&](Type type) { return Raise(hands, type); });
}

void StaffProducers(Hands& hands) {
  List<Type> wanted = ProducersByNeed();
  const auto isStaffed = [](Type type) { return StateOf(type) == State::PRODUCING; };
  // One worker at rest and one on a producer make two, so with three producers wanted the least
  // needed goes without.
  const int workers = Rules().GetRestWorkerCount() + static_cast<int>(std::ranges::count_if(wanted, isStaffed));
  // Stopping comes before starting, because the producers started below need the workers freed
  // here.
  for (; wanted.Count() > workers; wanted.pop_back()) {
    if (isStaffed(wanted.back())) ToggleProduction(hands, wanted.back());
  }
  for (const Type type : wanted) {
    // A full store starts no production, but a producer already at work on one is left running.
    if (!isStaffed(type) && !Rules().IsFullResource(Site(type).modelData->productType)) ToggleProduction(hands, type);
  }
}

}  // namespace vosk::campaign
