/*
 * Checks the analytics events by reading back the log in the data folder, where each event is one
 * line of JSON. One test compares whole events, character by character, one only asks which event
 * a town action sends, and one checks how a shop offer is named. All of them look at the last
 * line, so each event has to be read before the next is sent.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/services/FBANManager.h"
#include "game/town/TownTest.h"

namespace vosk {
namespace {

class AnalyticsTest : public TownTest {
 protected:
  static FBANManager& Events() { return FBANManager::Instance(); }
  // Opens the file anew on each call and keeps its last line. The ordered JSON type preserves the
  // order of the keys, which the plain one would sort, hiding a change of order. With no event
  // written yet, parsing the empty string throws.
  nlohmann::ordered_json LastEvent() const {
    std::ifstream file(dataFolder.Path() + "/analytics.jsonl");
    std::string last;
    for (std::string line; std::getline(file, line);) last = line;
    return nlohmann::ordered_json::parse(last);
  }
};

TEST_F(AnalyticsTest, EventsKeepTheOrderAndKindsOfTheirParameters) {
  Stand(Type::FARM, 3);
  const Building::Data& farm = Data(Type::FARM);
  // The quotes matter: Produce sends the level as the text "3" and RemoveProduce as the number 3,
  // and both must stay so. The calls are wrapped in lambdas so that they run only after the record
  // is given its fixed values below.
  const std::pair<Action, const char*> cases[] = {
      {[&] { Events().Build(farm); }, R"(Building{"building_type":"FARM","level":"3","play_time":77})"},
      {[&] { Events().Produce(farm, 101); },
       R"(Produce{"building_type":"FARM","level":"3","character_id":"101","play_time":77,"resource":40})"},
      {[&] { Events().RemoveProduce(farm, 101); },
       R"(RemoveProduce{"building_type":"FARM","level":3,"character_id":101,"play_time":77,"resource":40})"},
      {[&] { Events().CoinCompleteProduce(farm, 5, 130, 2); },
       R"(CoinCompleteProduce{"building_type":"FARM","building_level":"3","mechanic_id":"5","remain_time":130,)"
       R"("complete_coin":2,"play_time":77,"player_coin":9})"},
      {[&] { Events().EndBattle(4, false, 1, 2, 30, 0); },
       R"(EndBattle{"wave":"4","clear":"False","heal_count":1,"skill_count":2,"character_count":0,"turret_count":0,)"
       R"("obstacle_count":0,"dead_character_count":0,"dead_turret_count":0,"dead_obstacle_count":0,)"
       R"("battle_time":30,"get_coin":0,"play_time":77,"player_coin":9})"},
      {[&] { Events().BattleHealCharacter(4, 101, 0.5f, 12); },
       R"(BattleHealCharacter{"wave":"4","character_id":101,"character_hp":0.5,"battle_time":12,"play_time":77,)"
       R"("player_coin":9})"},
  };
  // Counts the time played so far before 77 is written over it. Otherwise that time would be added
  // on top at the next update.
  Rules().UpdatePlayTime();
  Record().playTime = 77;
  Record().coin = 9;
  Record().hasResources[Resource::Type::FOOD] = 40;
  for (const auto& [send, line] : cases) {
    send();
    EXPECT_EQ(LastEvent()["event"].get<std::string>() + LastEvent()["parameters"].dump(), line);
  }

  game->Wait(5);
  Events().DailyReward(1);
  // 77 and the 5 seconds waited make 82, so the play time is brought up to date when an event is
  // sent.
  EXPECT_EQ(LastEvent()["parameters"]["play_time"], 82);
}

TEST_F(AnalyticsTest, TheTownsActionsSendTheirEvents) {
  StandAll();
  Record().coin = 9000;
  for (const auto type : {Resource::Type::WOOD, Resource::Type::IRON}) Record().hasResources[type] = 900;
  const auto hurry = [&](Type type) {
    // An hour is added first so that the job is still unfinished after being sped up, and the step
    // that completes it for coins has something left to complete.
    Saved(type).finishTime += 3600;
    Buildings().FastProcessing(Data(type));
  };
  // The order matters, since the steps share one town: production must begin before it is removed,
  // and a building or an obstacle must be started before it is hurried and then completed.
  const std::pair<Action, const char*> steps[] = {
      {[&] { Rules().Produce(Data(Type::FARM)); }, "Produce"},
      {[&] { Rules().RemoveProduce(Data(Type::FARM)); }, "RemoveProduce"},
      {[&] { Buildings().StartBuilding(Data(Type::HQ)); }, "Building"},
      {[&] { hurry(Type::HQ); }, "AdvertiseFastBuilding"},
      {[&] { Buildings().CoinComplete(Data(Type::HQ)); }, "CoinCompleteBuild"},
      {[&] { Buildings().StartProduceObstacle(Data(Type::FACTORY), *Rules().gameData->obstacleDatas.front()); },
       "ProduceMechanic"},
      {[&] { hurry(Type::FACTORY); }, "AdvertiseFastProduce"},
      {[&] { Buildings().CoinComplete(Data(Type::FACTORY)); }, "CoinCompleteProduce"},
  };
  for (const auto& [act, event] : steps) {
    act();
    EXPECT_EQ(LastEvent()["event"], event);
  }
}

TEST_F(AnalyticsTest, AnOfferIsNamedByWhatItHoldsAndNotByItsSlot) {
  using enum ShopItemType;
  // The first three offers share id 1 yet need different names. An item is named by kind and
  // level, as CRI_3, and a resource by kind and amount, as IRON_50. A building booster has no name
  // and sends an empty one.
  const std::pair<ShopItemData, const char*> cases[] = {
      {{.id = 1, .type = CHARACTER_ITEM, .itemType = CharacterItemType::CRI, .itemLevel = 3}, "CRI_3"},
      {{.id = 1, .type = RESOURCE, .resourceType = Resource::Type::IRON, .amount = 50}, "IRON_50"},
      {{.id = 1, .type = REPAIR, .resourceType = Resource::Type::HP_KIT, .amount = 2}, "HP_KIT_2"},
      {{.type = SKILL, .skillType = SkillType::PIG}, "PIG"},
      {{.type = COIN, .amount = 100}, "COIN_100"},
      {{.type = BOOST}, "BOOST"},
      {{.type = BUILDING_BOOSTER}, ""},
  };
  for (const auto& [offer, id] : cases) {
    Events().BuyShopItem(offer);
    EXPECT_EQ(LastEvent()["parameters"]["item_id"], id);
  }
}

}  // namespace
}  // namespace vosk
