// What the tables must keep true however they are tuned.
#include "game/battle/ObstacleManager.h"
#include "game/foundation/RecordJson.h"
#include "game/town/BuildingManager.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

using enum Resource::Type;

class TablesTest : public RecordTest {
 protected:
  // Returns the tables of the running game, so a test has to launch or enter the town before it
  // reads them.
  static const GameData& Tables() { return *Rules().gameData; }
  static List<ShopItemData> AllOffers() {
    List<ShopItemData> offers;
    // Gathers copies of the rows from the three shop tables, so callers can go through all offers
    // in one loop.
    for (const auto* table :
         {&Tables().shopItemDatas, &Tables().shopRepairItemDatas, &Tables().shopResourceItemDatas}) {
      offers.insert(offers.end(), table->begin(), table->end());
    }
    return offers;
  }
};

TEST_F(TablesTest, NoTableOrColumnIsMisspelt) {
  Launch();
  // Writing the loaded tables back out gives the names that the code knows. A name found in the
  // raw file but not here is one the game would not read.
  const Json known = Json::parse(ToJson(Tables()));
  // The parsed file is declared in the loop head so that it outlives the loop. items() only refers
  // to it and would dangle on a temporary.
  for (const Json baked = Json::parse(*Content::Get().LoadText("Data/Data"));
       const auto& [name, rows] : baked.items()) {
    // This must stop the test, because indexing a const Json by a missing name is undefined
    // behaviour.
    ASSERT_TRUE(known.contains(name)) << name;
    for (const Json& row : rows) {
      // One written row is enough for comparison, as long as it lists every column even where the
      // value is a default.
      for (const auto& [column, cell] : row.items()) ASSERT_TRUE(known[name][0].contains(column)) << name << column;
    }
  }
}

TEST_F(TablesTest, EveryLevelCanBePaidFromTheWarehouseThatExistsByThen) {
  Launch();
  PlayerData fresh;
  for (const auto& building : Tables().buildingDatas) {
    const auto levels = Tables().Levels(building->type);
    ASSERT_EQ(levels.Count(), GameManager::maxHqLevel);
    // The first level of every building is taken from one fresh stock, so it is the sum that must
    // be covered. The check for zero follows after the loop.
    fresh.hasResources[WOOD] -= levels[0]->resourceWood;
    fresh.hasResources[IRON] -= levels[0]->resourceIron;
    fresh.hasResources[FOOD] -= levels[0]->resourceFood;
    for (int i = 1; i < levels.Count(); ++i) {
      SCOPED_TRACE(Util::Format("{0} {1}", building->type, i + 1));
      const Building::LevelData& level = *levels[i];
      // Index i holds level i + 1, and the warehouse row at i - 1 has level i. Level 4, for
      // example, has to fit into a level 3 warehouse.
      const Building::StorageLevelData& store = *Tables().levelDataWAREHOUSE[i - 1];
      EXPECT_TRUE(level.resourceWood <= store.storage_wood && level.resourceIron <= store.storage_iron &&
                  level.resourceFood <= store.storage_food && level.resourcePlasma <= store.storage_repair_pack);
      // The workers a player starts with must be enough, without any gained later.
      EXPECT_LE(level.buildCharacter, Rules().defaultWorker);
      if (building->type == Building::Type::HQ) {
        // The headquarters asks the others for less than its own new level, while they ask for
        // exactly theirs. So it always goes up first, and the others can follow.
        EXPECT_LT(level.requireBuildingLevel, level.level) << "or each would wait for the other";
      } else {
        EXPECT_EQ(level.requireBuildingLevel, level.level);
      }
    }
  }
  for (const auto& [type, left] : fresh.hasResources) EXPECT_GE(left, 0) << EnumName(type);
  for (const auto& model : Tables().obstacleDatas) {
    // An obstacle unlocked at level n is measured against the warehouse of level n, which sits at
    // index n - 1. The unlock level must therefore be at least 1.
    EXPECT_LE(model->resourceWood, Tables().levelDataWAREHOUSE[model->unlockLevel - 1]->storage_wood) << model->id;
  }
}

TEST_F(TablesTest, EveryWaveHasZombiesOfKnownKindsAndEveryKindTurnsUp) {
  Launch();
  ASSERT_EQ(Tables().zombieWaveData.Count(), 100);
  std::map<std::string, int> totals;
  for (const auto& wave : Tables().zombieWaveData) {
    EXPECT_GT(wave->TotalCount(), 0) << wave->wave;
    // Counts are added up by kind over all waves. A kind listed with zero each time ends at zero
    // and fails below, as does one without data for level 1.
    for (const auto& [kind, count] : wave->Counts()) totals[kind] += count;
  }
  for (const auto& [kind, total] : totals) EXPECT_TRUE(total > 0 && Rules().GetZombieData(kind, 1)) << kind;
}

TEST_F(TablesTest, EveryShopSlotIsFilledAndNothingIsFree) {
  EnterTownWith(TownAt(1));
  std::map<int, int> itemRates;
  int otherRates = 0;
  for (const ShopItemData& row : Tables().shopItemDatas) itemRates[row.refresh] += row.rate;
  // With n refreshes left there are n + 1 rounds, counting the first. A round with no rows reads
  // as 0 and fails.
  for (int round = 0; round <= Rules().GetShopItemRefreshRemainTime(); ++round) EXPECT_EQ(itemRates[round], 100);
  for (const auto* table : {&Tables().shopRepairItemDatas, &Tables().shopResourceItemDatas}) {
    for (const ShopItemData& row : *table) otherRates += row.rate;
    // The exchange hands over the sum and resets it, so the second table starts from zero.
    EXPECT_EQ(std::exchange(otherRates, 0), 100);
  }
  // Prices are worked out from the state of the town, which is why the test enters one first.
  for (const ShopItemData& offer : AllOffers()) EXPECT_GT(offer.GetCost(), 0) << offer.GetName();
}

TEST_F(TablesTest, NothingCanBeBoughtAndSoldAgainAtAProfit) {
  EnterTownWith(TownAt(1));
  // Crafting makes one item of three, and at best two levels above the lowest of them.
  for (const ShopItemData& offer : AllOffers()) {
    if (offer.type != ShopItemType::CHARACTER_ITEM) continue;
    // The integer division rounds the price of one item down, so the outlay is put slightly too
    // low and the check is on the strict side.
    const int outlay = 3 * (offer.GetCost() / offer.amount + Rules().GetItemCraftCost(offer.itemLevel));
    EXPECT_GT(outlay, Rules().GetItemSellCost(offer.itemLevel + 2)) << offer.GetName();
  }
  // The whole town is raised after each pass, because costs and sale prices can change with its
  // level and have to be compared at every one.
  for (int level = 1; level <= GameManager::maxHqLevel; ++level, Rules().CheatBuildingLevelup()) {
    // Starts far above any price, so the first wood or iron offer replaces it and the cheapest
    // unit price remains.
    double unitPrice = 1e9;
    for (const ShopItemData& offer : AllOffers()) {
      if (offer.type == ShopItemType::CHARACTER_ITEM) {
        EXPECT_GT(offer.GetCost(), offer.amount * Rules().GetItemSellCost(offer.itemLevel)) << offer.GetName();
      } else if (offer.resourceType == WOOD || offer.resourceType == IRON) {
        // The units are kept as a double so that the price per unit is not cut to a whole number.
        const double units = Rules().GetProductResourceAmount(offer.resourceType, offer.amount);
        unitPrice = std::min(unitPrice, offer.GetCost() / units);
      }
    }
    for (const auto& model : Tables().obstacleDatas) {
      // What is not unlocked at this level cannot be built from bought resources yet.
      if (model->unlockLevel > level) continue;
      const double units =
          (model->resourceWood + model->resourceIron) * ObstacleManager::Instance().obstacleResourceCost;
      // Buying the wood and iron at the cheapest offer must cost more than the finished obstacle
      // brings in.
      EXPECT_GT(units * unitPrice, Rules().GetMechanicSellCost(ObstacleCurrentData(*model)))
          << model->id << " at level " << level;
    }
  }
}

}  // namespace
}  // namespace vosk
