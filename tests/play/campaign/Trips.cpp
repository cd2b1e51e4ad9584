/*
 * Decides whether a trip can be made and makes it, from the explore popup to the return to the
 * town. MakeTrip ends in one of three ways: there is too little food, the trip is made
 * automatically, or the party is seated and Steer drives the truck. Steer returns only once the
 * town is back.
 */
#include "game/explore/ExploreManager.h"
#include "game/explore/PopupExplore.h"
#include "game/presentation/GameUIManager.h"
#include "game/screens/CharacterSelectList.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"
#include "support/TripPilot.h"

namespace vosk::campaign {
namespace {

using State = ExploreManager::State;

constexpr int kParty = 4;
constexpr int kLongestTrip = 900;

// The hardest hitters, led by the toughest of them.
List<Survivor> Party() {
  const List<Survivor> fit = CharacterManager::Instance().GetBuildAvailableCharacters();
  List<Survivor> party = Employed();
  party.RemoveIf([&](const Survivor& one) { return !fit.Contains(one); });
  // The unfit are gone before the cut, so the next in Employed's order moves up. Taking the
  // minimum keeps the list from growing by empty entries.
  party.resize(std::min(party.Count(), kParty));
  std::ranges::stable_sort(party, std::greater(), [](const Survivor& one) { return one->currentData->currentHp; });
  return party;
}

bool Steer(Hands& hands) {
  hands.Await("the truck",
              [] { return ExploreManager::HasInstance() && ExploreManager::Instance().GetState() == State::RUNNING; });
  const ExploreManager& trip = ExploreManager::Instance();
  TripPilot pilot(hands.game);
  while (!pilot.Play(4) && trip.GetState() != State::FAILED) {
    // Past this limit the steering stops, and the trip has to end by itself.
    if (trip.flowTime > kLongestTrip) hands.Await("the trip to end", [&] { return trip.GetState() != State::RUNNING; });
    hands.ClosePopups();
    UseKit(hands, *Rules().gameUIManager->skillButtonExploreHP, trip.GetCharacters());
  }
  // The result is read before leaving, as the trip's manager may not outlast its scene.
  const bool cleared = trip.GetState() == State::CLEARED;
  hands.Tap("ClickTown");
  hands.Await("the town", [] { return Rules().CurrentScene() == GameManager::Scene::TOWN; });
  hands.game.Wait(2);
  return cleared;
}

}  // namespace

int NewArea() {
  // With three areas cleared, the fourth is looked up. Zero means that there is no such area or
  // that its wave has not been reached.
  const auto area = Rules().GetExplorePointData(Record().clearExplores.Count() + 1);
  return area && Record().currentWaves >= area->unlockWave ? area->exploreId : 0;
}

bool CanSetOut() { return Party().Count() == kParty; }

TripEnd MakeTrip(Hands& hands, int area) {
  hands.Tap("ClickExplore");
  const auto screen = TopPopup<PopupExplore>();
  if (Record().currentExplore != area) {
    hands.game.Wait(1);  // the map scrolls by itself at first
    hands.Tap(*screen->pointItemParent->FindChild("area_" + std::to_string(area)));
  }
  // This stands unless food is short or Steer fails, so an automatic trip is reported as cleared
  // too.
  TripEnd end = TripEnd::CLEARED;
  if (Held(Resource::Type::FOOD) < screen->CurrentNeedFood()) {
    end = TripEnd::NOT_MADE;
  } else if (!screen->autoDisableObj->IsActive()) {
    hands.Tap("ClickAutoExplore");
  } else {
    // The party is drawn up once, before the first tap, so seating one member cannot change who
    // comes next.
    for (const Survivor& member : Party()) {
      hands.TapRow(*screen->characterSelectList, [&](const Survivor& row) { return row->id == member->id; });
    }
    hands.Tap("footer/start");
    if (!Steer(hands)) end = TripEnd::FAILED;
  }
  hands.ClosePopups();
  return end;
}

}  // namespace vosk::campaign
