// Saves that no play could have led to. SaveTest has those that cannot be read at all.
#include <fmt/format.h>

#include <random>

#include "RoughTest.h"
#include "game/foundation/RecordJson.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/RecordRepair.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"
#include "support/RandomPlayer.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

// Used in three places that must agree: dealing out the fields, seeding the chances and the range
// of test parameters.
constexpr int kShards = 6;

class HostileSaveTest : public RoughTest {
 protected:
  // With every list filled, as a day of play would leave it.
  Json LateRecord() {
    Launch();
    Store(BusyTown(19));
    game->EnterTown();
    Rules().GetShopItemData();
    // The shop has to be asked for its items first, as front needs a list that is not empty.
    Rules().BuyShopItem(Record().currentShopItems.front());
    Rules().RewardDailyCheck();
    return Json::parse(ToJson(Record()));
  }

  // Every place in the record, containers included.
  static std::vector<Json::json_pointer> Places(const Json& json,
                                                const Json::json_pointer& here = Json::json_pointer()) {
    std::vector<Json::json_pointer> places;
    if (!json.is_structured()) return places;
    for (const auto& [key, value] : json.items()) {
      // A container comes before what it holds: {"a":{"b":1}} gives /a and then /a/b. Spoilt
      // relies on this when it reverses the list.
      places.push_back(here / key);
      std::ranges::move(Places(value, here / key), std::back_inserter(places));
    }
    return places;
  }

  // The same for the same field of every row.
  static std::string FieldOf(const Json::json_pointer& place) {
    std::string field = place.to_string();
    // Dropping the digits makes rows alike: /buildingDatas/3/workerCount and the same field of
    // building 5 both become /buildingDatas//workerCount.
    std::erase_if(field, [](char c) { return c >= '0' && c <= '9'; });
    return field;
  }
};

TEST_F(HostileSaveTest, ASaveCutOrFlippedAnywhereIsRefusedOrRepaired) {
  const std::string save = Util::Encrypt(LateRecord().dump());
  // Since 101 leaves 5 when divided by 8, the flipped bit runs through 0, 5, 2, 7, 4, 1, 6, 3 and
  // so covers all eight. A cut save must be refused; a flipped one may still decode, and then has
  // to get through the repair.
  for (std::size_t at = 0; at < save.size(); at += 101) {
    EXPECT_FALSE(SaveManager::Decode(save.substr(0, at)));
    std::string flipped = save;
    flipped[at] ^= static_cast<char>(1 << at % 8);
    if (const auto record = SaveManager::Decode(flipped)) RepairRecord(*record, *Rules().gameData);
  }
}

TEST_F(HostileSaveTest, AValueOfTheWrongKindIsRefusedAndNullIsNot) {
  const Json whole = LateRecord();
  std::set<std::string> tried;
  for (const Json::json_pointer& place : Places(whole)) {
    // A null is passed over before its field is marked as tried, so a later row that holds a value
    // still gets its turn.
    if (whole[place].is_null() || !tried.insert(FieldOf(place)).second) continue;
    Json record = whole;
    record[place] = whole[place].is_array() ? Json::object() : Json::array();
    EXPECT_FALSE(ReadPlayerData(record.dump())) << place;
    record[place] = nullptr;
    const auto read = ReadPlayerData(record.dump());
    ASSERT_TRUE(read) << place;
    RepairRecord(*read, *Rules().gameData);
  }
}

TEST_F(HostileSaveTest, NoBuildingOrWorkerIsHeldByAnOrderThatCannotEnd) {
  Json record = TownAt(3);
  record["buildingDatas"]["1"].update({{"state", Building::State::PRODUCING}, {"workerCount", 1}});
  // Nine workers are held here and one by the producing headquarters, yet after loading all of
  // them must be at rest.
  record["buildingDatas"]["2"]["workerCount"] = 9;
  EnterTownWith(record);
  EXPECT_EQ(Rules().GetRestWorkerCount(), Rules().GetTotalWorkerCount());
  Tap("hq");
  EXPECT_TRUE(game->CanTap("ClickBuilding"));
}

TEST_F(HostileSaveTest, AHospitalWithoutHeadquartersOpensAndCloses) {
  Json record = TownAt(3);
  record["buildingDatas"].erase("1");
  EnterTownWith(record);
  Tap("hospital");
  Tap("ClickBuilding");
  EXPECT_EQ(Popups().size(), 1u);
  ClosePopups();
}

TEST_F(HostileSaveTest, AStoredSpeedCannotStopTheBattle) {
  EnterTown();
  Preferences::Get().SetFloat(PrefsKey::GAME_SPEED, 0);
  Tap("ClickBattle");
  Tap("ClickBattle");
  // Without a battle under way, the scale of 1 below would say nothing about the stored speed of
  // 0.
  ASSERT_EQ(game->State()["battle"], true);
  EXPECT_EQ(Time::Scale(), 1);
}

// Between them, the shards of one seed spoil every field.
class SpoiltRecordTest : public HostileSaveTest, public testing::WithParamInterface<int> {
 protected:
  // Choices must not be empty, as the remainder of a division by zero is undefined.
  Json AnyOf(const Json& choices) { return choices[chance() % choices.size()]; }

  // Numbers, booleans, strings and lists keep their kind, because a value of the wrong kind is
  // refused on reading and would never reach the screens. An empty object stays as it is.
  void Spoil(Json& value) {
    if (value.is_number()) {
      value = AnyOf(
          {-1e300, -2147483648, -1, 0, 1, 2, 3, 4, 7, 13, 21, 99, 101, 112, 311, 999, 1e6, 2147483647, 4e9, 1e300});
    } else if (value.is_boolean()) {
      value = !value;
    } else if (value.is_string() || value.is_null()) {
      value = AnyOf({"", "0_0", "2_0", "31_31", "-1_-1", "9999_366", "2147483647_1", "{0}<b>", "한\n"});
    } else if (value.is_array()) {
      // The list becomes empty, a single entry or sixty copies of one entry; an empty list
      // supplies null as its entry.
      const Json item = value.empty() ? Json() : AnyOf(value);
      value = AnyOf({Json::array(), Json::array({item}), std::vector(60, item)});
    } else if (!value.empty()) {
      // One entry goes, and may come back under another key.
      const auto entry = std::next(value.begin(), static_cast<int>(chance() % value.size()));
      // Copied before the erase, which destroys the original. An empty key below means that the
      // entry is gone for good, and a key already in use has its value replaced.
      const Json moved = *entry;
      value.erase(entry);
      const std::string key = AnyOf({"", "-1", "0", "7", "12", "112", "999", "2147483647", "0_7", "31_31", "NONE"});
      if (!key.empty()) value[key] = moved;
    }
  }

  Json Spoilt(Json record, int seed) {
    // Gives each pair of seed and shard its own chances: seed 2 and shard 3 make 15.
    chance.seed(seed * kShards + GetParam());
    std::map<std::string, int> shards;
    // From the end, so that a list is spoilt after what it holds.
    std::vector<Json::json_pointer> places = Places(record);
    std::ranges::reverse(places);
    // Seeded without the shard, so that all shards deal the fields out alike and each field falls
    // to exactly one of them.
    std::minstd_rand dealer(seed);
    for (const Json::json_pointer& place : places) {
      const auto [field, isNew] = shards.emplace(FieldOf(place), dealer() % kShards);
      // The first row met of a field in this shard is spoilt for certain, each further row about
      // half the time.
      if (field->second == GetParam() && (isNew || chance() % 2 == 0)) Spoil(record[place]);
    }
    return record;
  }

  // The player is made anew for the launched game. Its seed is drawn from chance, so Spoilt must
  // have seeded that before.
  void Restart() {
    Launch({"TUTORIAL=true"});
    player.emplace(*game, chance());
  }

  // Stops early if the game quits. Going home may itself quit the game, hence the repeated restart
  // until it stays open. With no inputs it only goes home.
  void Wander(int inputs) {
    for (int i = 0; i < inputs && !game->HasQuit(); ++i) player->Act();
    for (player->GoHome(); game->HasQuit(); player->GoHome()) Restart();
  }

  void Tour() {
    Wander(0);
    for (int id = 1; id <= 7; ++id) {
      TownManager::Instance().GetBuildingObject(static_cast<Building::Type>(id))->ClickEvent();
      game->Wait(0.5);
      if (game->CanTap("ClickBuilding")) Tap("ClickBuilding");
      Wander(12);
    }
    for (const char* button : {"ClickShopButton", "ClickQuest", "ClickDailyCheck", "ClickExplore", "ClickBattle"}) {
      Tap(button);
      // Reaching the battle takes one tap and starting it another; the wait lets the fight run
      // before the random inputs begin.
      if (Rules().gameUIManager->IsBattle()) {
        Tap("ClickBattle");
        game->Wait(12);
      }
      Wander(20);
    }

    const auto isFit = [](const auto& entry) { return entry.second->level > 0 && entry.second->currentHp > 0; };
    // Spoiling may leave nobody with both a level and health, and the search below would then have
    // no entry to take.
    if (std::ranges::none_of(Record().characterDatas, isFit)) return;
    TripPilot pilot(*game);
    pilot.SetOut(Rules().GetcurrentExplore(), {std::ranges::find_if(Record().characterDatas, isFit)->first});
    pilot.Play(6);
    Wander(10);
  }

  std::minstd_rand chance;
  std::optional<RandomPlayer> player;
};

TEST_P(SpoiltRecordTest, IsPlayedOnThroughTheScreensABattleAndATrip) {
  const Json whole = LateRecord();
  ForEachGame([&](int seed) {
    const Json record = Spoilt(whole, seed);
    Restart();
    Store(record);
    // An exception is turned into a failure here, so that the journal and the spoilt fields are
    // still printed below.
    try {
      Tour();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    EXPECT_FALSE(Preferences::Get().HasKey(PrefsKey::PLAYERDATA_UNREADABLE));
    if (HasFailure() || !Log::Errors().empty()) ADD_FAILURE() << player->Journal() << '\n' << Json::diff(whole, record);
  });
}

// The upper end is left out, giving 0 to 5, the same values as the remainders by which the fields
// are dealt.
INSTANTIATE_TEST_SUITE_P(Shard, SpoiltRecordTest, testing::Range(0, kShards));

}  // namespace
}  // namespace vosk
