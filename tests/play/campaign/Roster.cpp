/*
 * Looks after the survivors by tapping through the game's own screens: it heals the hurt, crafts
 * with surplus items, and employs or levels up. Each public function first reads the managers to
 * see whether there is work it can pay for and whether the building stands, and opens a screen
 * only then. Coins and items are shared by all three, so the limits on spending are worked out
 * from the live record each time. The helpers above them choose whom to train and tap nothing,
 * apart from PickItem.
 */
#include "game/screens/CharacterItemIndicator.h"
#include "game/screens/CharacterItemList.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/PopupBuildingHQ.h"
#include "game/screens/PopupBuildingHospital.h"
#include "game/screens/PopupBuildingWarehouse.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

using Building::Type;

constexpr CharacterItemType kItemTypes[] = {CharacterItemType::ATK, CharacterItemType::HP, CharacterItemType::CRI};
constexpr int kPocketMoney = 100;  // kept for the hospital and the shop
constexpr int kSpareItems = 6;

// Hurt means below three quarters of full health. Multiplying both sides avoids a division: with
// 100 as full, 74 gives 296 < 300 and is hurt, while 75 gives 300 and is not.
bool IsHurt(const Survivor& one) { return one->currentData->currentHp * 4 < one->statData.hp * 3; }

// The id is copied into the predicate, so it may outlive this call. Empty rows never match.
auto Is(int id) {
  return [id](const Survivor& row) { return row && row->id == id; };
}

// The slot has to be tapped first, because the item list is looked up only afterwards.
void PickItem(Hands& hands, const SceneObject& slot, const CharacterItemData& item) {
  hands.Tap(slot);
  hands.TapRow(*FindComponent<CharacterItemIndicator>()->list,
               [&](const OptionalItem& row) { return row && row->type == item.type && row->level == item.level; });
}

// The table is indexed by the level being left. Pupil has checked that index before NextToTrain
// asks for the price.
int LevelCost(const Survivor& one) { return CharacterManager::Instance().levelupCosts[one->currentData->level]; }

// The cheapest of those who are rescued and not yet employed.
Survivor Applicant() {
  // Level 0 marks a survivor not yet employed. The first one found is taken, so the price counts
  // only through the order of this list.
  for (const Survivor& one : CharacterManager::Instance().GetCurrentCharacters()) {
    if (one->currentData->level == 0) return one;
  }
  return nullptr;
}

// Whoever lags furthest behind; the four who make the trips stay three levels ahead of the rest.
Survivor Pupil() {
  // Train fills three item slots before a level-up, so without an item of each type there is no
  // pupil.
  if (!std::ranges::all_of(kItemTypes, ItemsHeld)) return nullptr;
  Survivor pupil;
  int lowest = std::numeric_limits<int>::max();
  for (int rank = 0; const Survivor& one : Employed()) {
    const int level = one->currentData->level;
    // One of the first four at level 7 stands at 4 and goes before a fifth at 5. The rank is
    // counted before the check below, so a survivor who is skipped there still uses up a place.
    const int standing = level - (rank++ < 4 ? 3 : 0);
    // A survivor level with HQ still passes and can end one above it.
    if (level > LevelOf(Type::HQ) || !CharacterManager::Instance().levelupCosts.HasIndex(level)) continue;
    if (standing < lowest) pupil = one;
    lowest = std::min(lowest, standing);
  }
  return pupil;
}

// Nobody while the coins are being saved up for an applicant.
Survivor NextToTrain() {
  const Survivor applicant = Applicant(), pupil = Pupil();
  // An applicant who can be paid comes before any pupil, and no pocket money is held back for
  // this.
  if (applicant && Record().coin >= applicant->modelData->cost) return applicant;
  if (!pupil || Record().coin < LevelCost(pupil) + kPocketMoney) return nullptr;
  // With an applicant at 500 coins, a level-up for 50 still goes ahead, but one for 51 gives 510 >
  // 500 and waits.
  return applicant && LevelCost(pupil) * 10 > applicant->modelData->cost ? nullptr : pupil;
}

}  // namespace

void HealWounded(Hands& hands) {
  List<Survivor> wounded = CharacterManager::Instance().GetHealAvailableCharacters();
  wounded.RemoveIf([](const Survivor& one) { return !IsHurt(one); });
  if (wounded.empty() || LevelOf(Type::HOSPITAL) == 0) return;

  const BuildingManager& buildings = BuildingManager::Instance();
  hands.OpenScreen(Type::HOSPITAL);
  const auto screen = TopPopup<PopupBuildingHospital>();
  // Pays only up to a fifth of the coins: with 1000 in hand a price of 200 is paid and 201 is not.
  const auto payForBeds = [&] {
    const int wait = Rules().GetHealTotalTime();
    if (wait <= 0 || buildings.GetCoinCompleteCost(wait) > Record().coin / 5 || !TopPopup<PopupBuildingHospital>())
      return;
    hands.Tap("ClickCoinComplete");
    hands.Tap("ClickYes");
  };
  for (const Survivor& one : wounded) {
    // With the waiting slots full, paying is tried first. If the price is too high the loop goes
    // on, and ends when a row cannot be tapped.
    if (Record().healWaitCharacters.Count() == buildings.bedWaitSlots) payForBeds();
    hands.ClosePopups(screen);
    if (!TopPopup<PopupBuildingHospital>() || !hands.TapRow(*screen->characterSelectList, Is(one->id))) break;
    // A pack is spent only on someone at zero hit points; the others heal by time.
    const bool usesPack = one->currentData->currentHp == 0 && Held(Resource::Type::HP_PACK) > 0;
    hands.Tap(usesPack ? "HealItem" : "HealTime");
  }
  hands.ClosePopups(screen);
  payForBeds();
  hands.ClosePopups();
}

void CraftSpareItems(Hands& hands) {
  // The type held in the largest number is chosen once, before the loop, and each of its levels is
  // then looked at.
  for (const CharacterItemData& stack : Rules().GetCharacterItemDatas(std::ranges::max(kItemTypes, {}, ItemsHeld))) {
    if (stack.level == 3 || stack.amount < kSpareItems || LevelOf(Type::WAREHOUSE) == 0 ||
        Record().coin < 3 * Rules().GetItemCraftCost(stack.level) + kPocketMoney) {
      continue;
    }
    hands.OpenScreen(Type::WAREHOUSE);
    const auto screen = TopPopup<PopupBuildingWarehouse>();
    for (const auto& slot : {screen->craftItem1, screen->craftItem2, screen->craftItem3})
      PickItem(hands, slot->Object(), stack);
    hands.Tap("ClickCraft");
    hands.ClosePopups();
  }
}

void Train(Hands& hands) {
  if (!NextToTrain() || LevelOf(Type::HQ) == 0) return;
  hands.OpenScreen(Type::HQ);
  const auto screen = TopPopup<PopupBuildingHQ>();
  // The choice is made afresh each round, since a level-up changes the coins, the items and who
  // lags behind.
  while (const Survivor one = NextToTrain()) {
    const int level = one->currentData->level;
    hands.TapRow(*screen->characterList, Is(one->id));
    for (const auto& slot : {screen->itemATK, screen->itemHP, screen->itemCRI}) {
      // An applicant gets no items, and a slot that is already filled is left as it is.
      if (level == 0 || *one->currentData->ItemSlot(slot->type) > 0) continue;
      PickItem(hands, slot->Object(),
               std::ranges::max(Rules().GetCharacterItemDatas(slot->type), {}, &CharacterItemData::level));
    }
    hands.Tap(level == 0 ? "ClickEmploy" : "ClickLevelup");
    // Without this wait the next round could judge by the old level and coins, and pick the same
    // survivor again.
    hands.Await("the survivor's new level", [&] { return one->currentData->level > level; });
    hands.ClosePopups(screen);
  }
  hands.ClosePopups();
}

}  // namespace vosk::campaign
