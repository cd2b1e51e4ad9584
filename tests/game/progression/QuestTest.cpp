/*
 * Checks quests from their ordering and rewards up to the screens they lead to. Plain cases build
 * quests by hand from a table row and a saved state; the rest enter a town and work through the
 * quest manager. Progress reaches the manager as reports or is read from the record, and its
 * update then announces what can be claimed and marks it as new. Claiming pays the reward and lets
 * the next quest of a chain be offered. The last cases walk the shipped tables, so a changed row
 * there can fail here without any change of code.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/graphics/Camera.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/PopupQuest.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/BuildingUpgradeIndicator.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

using enum Quest::Type;
using Working = std::shared_ptr<Quest::Data>;

// Pairs a copy of the row with a fresh saved state, so that no quest built here shares progress
// with another or with the record. The defaults give a quest not yet begun.
Working Make(const Quest::ModelData& row, int step = 0, bool complete = false, bool rewarded = false) {
  const auto saved = std::make_shared<Quest::CurrentData>();
  saved->step = step;
  saved->complete = complete;
  saved->rewarded = rewarded;
  return std::make_shared<Quest::Data>(std::make_shared<Quest::ModelData>(row), saved);
}

TEST(QuestOrderTest, BothOrdersAreStrictAndPutTheClaimableFirst) {
  // Each with its rank in the natural order and in the popup's.
  const std::tuple<Working, int, int> quests[] = {
      {Make({.totalStep = 5}, 5, true), 0, 0}, {Make({.totalStep = 5}, 4, true), 0, 0},
      {Make({.totalStep = 0}, 0, true), 0, 0}, {Make({.totalStep = 0}), 1, 1},
      {Make({.totalStep = 4}, 2), 2, 2},       {Make({.totalStep = 10}, 5), 2, 2},
      {Make({.totalStep = 10}, 1), 3, 3},      {Make({.totalStep = 3}, 3, true, true), 1, 4},
  };
  // Each quest is compared with all, itself included, so equal ranks must give zero one way and
  // false the other. Complete quests tie whatever their steps. The others go by the share done: 2
  // of 4 ties with 5 of 10, and both come before 1 of 10. A total of zero counts as fully done
  // instead of being divided by. A rewarded quest keeps its natural place by share, 3 of 3, but
  // goes last in the popup.
  for (const auto& [a, naturalA, listedA] : quests) {
    for (const auto& [b, naturalB, listedB] : quests) {
      EXPECT_EQ(a->CompareTo(*b), (naturalA > naturalB) - (naturalA < naturalB));
      EXPECT_EQ(Quest::IsListedBefore(a, b), listedA < listedB);
    }
  }
}

TEST(QuestRewardTest, ShortListsReadAsZeroAndUnknownNamesAsNothing) {
  // The type list sets how many rewards there are, and the shorter lists are filled up with zeros.
  // The second reward has an amount of 4 but no id, and its lower-case name matches no type, so it
  // stays in the list as NONE.
  const auto rewards = Make({.rewardType = {"SKILL", "coin"}, .rewardId = {2}, .rewardAmount = {3, 4}})->rewardData;
  ASSERT_EQ(rewards.Count(), 2);
  EXPECT_EQ(std::tie(rewards[0].type, rewards[0].id, rewards[0].level, rewards[0].amount),
            std::tuple(RewardType::SKILL, 2, 0, 3));
  EXPECT_EQ(std::tie(rewards[1].type, rewards[1].id, rewards[1].amount), std::tuple(RewardType::NONE, 0, 4));
}

class QuestTest : public RecordTest {
 protected:
  static QuestManager& Quests() { return QuestManager::Instance(); }

  // Gives the first match in the list's own order, or null when no quest of that type and target
  // is offered. The target must match exactly, so the default of 0 finds quests without one.
  static Working First(const QuestManager::Quests& quests, Quest::Type type, int targetId = 0) {
    const auto found = std::ranges::find_if(quests, [&](const Working& quest) {
      return quest->modelData->type == type && quest->modelData->targetId == targetId;
    });
    return found == quests.end() ? nullptr : *found;
  }
  static Working Offered(Quest::Type type, int targetId = 0) { return First(Quests().GetQuestList(), type, targetId); }
  static Working Daily(Quest::Type type, int targetId = 0) {
    return First(Quests().GetDailyQuestList(), type, targetId);
  }
  // Looks for the title anywhere on the screen, so an open quest list that shows the same title
  // would count as well.
  bool Announces(const Working& quest) { return game->Shows(Quests().GetQuestTitle(*quest)); }
};

TEST_F(QuestTest, AChainCountsAsAWholeButOffersAndAnnouncesOneQuestAtATime) {
  EnterTownWith(TownAt(1));
  Quests().CheckQuest(BUILDING, 1, 3);
  // Report and record are raised to the same level, so progress agrees whichever of them it is
  // taken from.
  Record().buildingDatas.at(1)->level = 3;
  game->Wait(0.5);
  const Working second = Offered(BUILDING, 1);
  // The report was 3, but this quest holds no more than 2 of it.
  EXPECT_EQ(second->currentData->step, 2);
  EXPECT_TRUE(Announces(second));
  EXPECT_TRUE(Rules().gameUIManager->questNewObj->IsActive());
  // Gives the first announcement time to leave the screen. Otherwise the check after the next
  // update could not tell it from a second one.
  game->Wait(4);
  Quests().UpdateQuest();
  game->Wait(0.5);
  EXPECT_FALSE(Announces(second)) << "once only";

  const int coins = Record().coin;
  Tap("ClickQuest");
  Tap("ClickQuestTab");
  EXPECT_FALSE(Quests().isQuestNew()) << "once shown";
  Tap("QuestRow_0/claim");
  EXPECT_EQ(Record().coin, coins + second->rewardData[0].amount);
  EXPECT_TRUE(Saved()->questDatas.at(second->id)->rewarded);
  const Working third = Offered(BUILDING, 1);
  EXPECT_EQ(third->modelData->totalStep, 3);
  // No further report was made: the 3 reported at the start already completes this quest, which
  // was held back until the one before it was claimed.
  EXPECT_TRUE(third->IsClaimable());
  game->Wait(0.5);
  EXPECT_TRUE(Announces(third)) << "at once, over the screens";

  // With the whole chain rewarded nothing is left to offer, and the search gives null.
  for (const Working& quest : Quests().questDatas.at(BUILDING).at(1)) quest->currentData->rewarded = true;
  EXPECT_EQ(Offered(BUILDING, 1), nullptr);
}

// A grown town whose mine and sawmill work, as most towns are: their bubbles stand where announcements show.
TEST_F(QuestTest, AnAnnouncementShowsAtOnceInTheTownAsItIsOverAScreen) {
  // One portrait size, one landscape and one small portrait. The town is entered anew for each,
  // after the options are set.
  for (const auto& [width, height] : {std::pair(640, 1136), std::pair(1280, 720), std::pair(480, 800)}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    options.width = width;
    options.height = height;
    EnterTown({"TESTMODE=true"});
    for (const auto type : {Building::Type::MINE, Building::Type::SAWMILL}) {
      // Emptied first, because a full store refuses production and the bubble that this case needs
      // would not appear.
      Record().hasResources[BuildingManager::Instance().GetData(type)->modelData->productType] = 0;
      Rules().Produce(*BuildingManager::Instance().GetData(type));
    }
    // Marks whatever is on offer as already announced, so that the titles looked for below can
    // come from this case's own calls alone.
    for (const Working& quest : Quests().GetQuestList()) quest->currentData->alerted = true;
    for (const Working& quest : Quests().GetDailyQuestList()) quest->currentData->alerted = true;
    game->Wait(4);
    // Each counts down to its full store.
    for (const auto type : {Building::Type::MINE, Building::Type::SAWMILL}) {
      // A second either way is allowed, as the clock may tick between the drawing of the label and
      // this reading.
      const int remain = BuildingManager::Instance().GetData(type)->obj->RemainTimeFullCharge();
      ASSERT_TRUE(std::ranges::any_of(std::array{remain - 1, remain, remain + 1},
                                      [&](int time) { return game->Shows(Util::GetTimeDayString(time)); }));
    }

    // Makes the quest claimable and unannounced by hand. The flags must be set before the update,
    // which is what looks for such quests and announces them.
    const auto announce = [](const Working& quest) {
      quest->currentData->complete = true;
      quest->currentData->rewarded = false;
      quest->currentData->alerted = false;
      Quests().UpdateQuest();
    };
    const Working inTown = Offered(KILL_ENEMY);
    announce(inTown);
    game->Wait(0.5);
    EXPECT_TRUE(Announces(inTown));
    EXPECT_TRUE(inTown->currentData->alerted);
    // An empty list here means that the announcement leaves the controls beneath it open to taps.
    EXPECT_EQ(game->State()["covered"], nlohmann::ordered_json::array()) << "it takes no taps";

    Tap("ClickShopButton");
    const Working overShop = Offered(BATTLE_CLEAR);
    announce(overShop);
    game->Wait(0.5);
    // The second announcement comes while the first may still be up. It must replace it at once
    // and not queue behind it.
    EXPECT_TRUE(Announces(overShop)) << "in place of the one before";
    EXPECT_FALSE(Announces(inTown));
    EXPECT_EQ(game->State()["covered"], nlohmann::ordered_json::array());
    game->Wait(3);
    EXPECT_FALSE(Announces(overShop)) << "once only";
  }
}

TEST_F(QuestTest, AQuestThatWaitsIsMarkedNewUntilTheScreenHasShownIt) {
  EnterTownWith(TownAt(3));
  Quests().UpdateQuest();
  // The rows that wait to be claimed, those of them marked, and the marks of the tab and of the HUD.
  const auto marks = [] {
    int rows = 0;
    int marked = 0;
    const auto popup = FindComponent<PopupQuest>();
    for (const auto& row : popup->Object().GetComponentsInChildren<QuestListItem>()) {
      // Inactive rows may still hold a quest from an earlier showing, so they are passed over
      // before their data is read.
      if (!row->Object().ActiveSelf() || !row->GetData()->IsClaimable()) continue;
      ++rows;
      marked += row->newObj->ActiveSelf();
    }
    return std::tuple(rows, marked, popup->questNew->ActiveSelf(), Hud().questNewObj->ActiveSelf());
  };
  EXPECT_TRUE(Hud().questNewObj->ActiveSelf());

  Tap("ClickQuest");
  Tap("ClickQuestTab");
  // Taken once into names, because the number of waiting rows is the yardstick for the showings
  // that follow.
  const auto [rows, marked, tab, hud] = marks();
  // With a single row, marking every row could not be told from marking just the first.
  ASSERT_GE(rows, 2);
  EXPECT_EQ(marked, rows) << "the first showing";
  EXPECT_TRUE(tab);
  Tap("ClickDailyTab");
  Tap("ClickQuestTab");
  // Switching tabs shows the list again, which clears the marks of the rows and of the tab. The
  // HUD's mark is left standing until the manager's next update.
  EXPECT_EQ(marks(), std::tuple(rows, 0, false, true)) << "the next showing; the HUD waits for the next check";
  PopupManager::Instance().ClosePopup();
  game->Wait(1);
  Quests().UpdateQuest();
  EXPECT_FALSE(Hud().questNewObj->ActiveSelf());

  // Large enough to complete the kill quest on offer, whatever its total.
  Quests().CheckQuest(KILL_ENEMY, 0, 1'000'000);
  EXPECT_TRUE(Hud().questNewObj->ActiveSelf()) << "a quest newly complete";
  Tap("ClickQuest");
  // The rows seen before stay unmarked and just the newly completed one counts.
  EXPECT_EQ(std::get<1>(marks()), 1);
}

TEST_F(QuestTest, MainProgressFollowsTheRecord) {
  Json record = TownAt(3);
  // Building 2 is under construction towards level 2, with a finish time far enough ahead not to
  // pass here. Its quest must therefore read 1, the level that is finished.
  record["buildingDatas"]["2"] = {{"state", 1}, {"level", 2}, {"finishTime", 4'000'000'000}};
  record.update({{"currentWaves", 2}, {"comulativeKills", 31}, {"comulativeResources", {{"WOOD", 7}}}});
  EnterTownWith(record);

  const std::tuple<Quest::Type, int, int, bool> cases[] = {
      {BUILDING, 2, 1, false},    {BUILDING, 3, 2, true},     {PRODUCE, 2, 7, false},           {PRODUCE, 3, 0, false},
      {BATTLE_CLEAR, 0, 1, true}, {KILL_ENEMY, 0, 31, false}, {COLLECT_CHARACTER, 0, 4, false},
  };
  // Wave 2 is the one being played, so one wave counts as cleared. A resource with no entry in the
  // record, as for PRODUCE 3, reads as 0.
  for (const auto& [type, targetId, step, complete] : cases) {
    const Working quest = Offered(type, targetId);
    EXPECT_EQ(quest->currentData->step, step) << quest->id;
    EXPECT_EQ(quest->currentData->complete, complete) << quest->id;
  }
}

TEST_F(QuestTest, DailyReportsAddUpFeedTheAllClearAndStartOverEachDay) {
  EnterTownWith(TownAt(1));
  const int total = Daily(PRODUCE, 2)->modelData->totalStep;
  // Two short of the total, so the first report of 5 completes the quest and runs over. Progress
  // must stop at the total, and the second report must not add to the all-clear again.
  Quests().CheckDailyQuest(PRODUCE, 2, total - 2);
  EXPECT_EQ(Daily(DAILY_ALL_CLEAR, 1)->currentData->step, 0);
  Quests().CheckDailyQuest(PRODUCE, 2, 5);
  Quests().CheckDailyQuest(PRODUCE, 2, 5);
  EXPECT_EQ(Daily(PRODUCE, 2)->currentData->step, total);
  // A report for one target leaves the other targets of the same type alone.
  EXPECT_EQ(Daily(PRODUCE, 1)->currentData->step, 0);
  EXPECT_EQ(Daily(DAILY_ALL_CLEAR, 1)->currentData->step, 1);

  Tap("ClickQuest");
  // The completed quest is listed first, hence row 0. Once claimed it moves to the end of the
  // list.
  Tap("QuestRow_0/claim");
  EXPECT_EQ(FindComponent<QuestList>()->GetList().back()->GetData(), Daily(PRODUCE, 2)) << "claimed quests go last";

  // A day later the old progress is dropped before the new report is added. The step is 5, not the
  // total, and the rewarded flag and the all-clear start over with it.
  game->Skip(24 * 3600);
  Quests().CheckDailyQuest(PRODUCE, 2, 5);
  EXPECT_EQ(Daily(PRODUCE, 2)->currentData->step, 5);
  EXPECT_FALSE(Daily(PRODUCE, 2)->currentData->rewarded);
  EXPECT_EQ(Daily(DAILY_ALL_CLEAR, 1)->currentData->step, 0);
}

TEST_F(QuestTest, NothingIsAnnouncedDuringTheTutorial) {
  EnterTownWith(TownAt(1));
  TutorialManager::Instance().isTutorial = true;
  Quests().CheckDailyQuest(CRAFT_ITEM, 0, 1);
  // The quest must stay unmarked while the tutorial holds announcements back. Were it marked here,
  // the update after the tutorial would pass it over and the player would never be told.
  EXPECT_FALSE(Daily(CRAFT_ITEM)->currentData->alerted);
  TutorialManager::Instance().isTutorial = false;
  Quests().UpdateQuest();
  game->Wait(0.5);
  EXPECT_TRUE(Announces(Daily(CRAFT_ITEM)));
}

TEST_F(QuestTest, AFarmsBatchCountsAsFoodAlone) {
  EnterTownWith(TownAt(1));
  BuildingManager& buildings = BuildingManager::Instance();
  Building::Data& farm = *buildings.GetData(Building::Type::FARM);
  buildings.StartProduce(farm, {}, {.type = Resource::Type::FOOD, .amount = 240, .time = 0});
  buildings.CompleteProduce(farm);
  // Produce quests number their targets by resource, not by building: 1 is the farm's food and 2
  // the sawmill's wood, while the farm itself is building 2. Reporting the building's number would
  // move the wrong quest.
  EXPECT_TRUE(Offered(PRODUCE, 1)->IsClaimable());
  EXPECT_EQ(Offered(PRODUCE, 2)->currentData->step, 0);
}

// A title counts what is asked, its total; the target is named only where it tells what to do.
TEST_F(QuestTest, ATitleGivesItsTotalAndOnlyTheTargetsThatItNames) {
  EnterTownWith(TownAt(1));
  // Rows and expected titles side by side. The explore row has a target of 5 but passes just its
  // total to the text, while the building row passes its name too. Totals are grouped by
  // thousands, and a type without a title gives an empty string.
  const struct {
    Quest::ModelData row;
    std::string title;
  } cases[] = {
      {{.type = EXPLORE_UNLOCK, .targetId = 5, .totalStep = 1}, TextManager::Format("quest_explore_unlock", "1")},
      {{.type = KILL_ENEMY, .totalStep = 1200}, TextManager::Format("quest_kill_enemy", "1,200")},
      {{.type = BUILDING, .targetId = static_cast<int>(Building::Type::HQ), .totalStep = 3},
       TextManager::Format("quest_building_text", "3", BuildingManager::Instance().GetName(Building::Type::HQ))},
      {{.type = PRODUCE_RESOURCE_RATE, .totalStep = 3}, ""},
  };
  for (const auto& [row, title] : cases)
    EXPECT_EQ(Quests().GetQuestTitle(*Make(row)), title) << static_cast<int>(row.type);
}

TEST_F(QuestTest, NoQuestAsksForMoreThanTheGameHolds) {
  EnterTownWith(TownAt(1));
  const GameData& tables = *Rules().gameData;
  const int topLevel = tables.levelDataHQ.back()->level;
  for (const auto* table : {&tables.quest, &tables.daily_quest}) {
    for (const auto& row : *table) {
      // The most that each of these types can reach with the shipped tables. The all-clear doesn't
      // count itself, hence one less than the daily rows, and an area that doesn't exist gives 0,
      // so that its quest fails.
      const OrderedMap<Quest::Type, int> most{{BUILDING, topLevel},
                                              {BATTLE_CLEAR, tables.zombieWaveData.back()->wave},
                                              {COLLECT_CHARACTER, tables.characterDatas.Count()},
                                              {EXPLORE_UNLOCK, Rules().GetExplorePointData(row->targetId) ? 1 : 0},
                                              {DAILY_ALL_CLEAR, tables.daily_quest.Count() - 1}};
      // A type without a limit is compared with its own total and passes.
      EXPECT_LE(row->totalStep, most.ValueOr(row->type, row->totalStep)) << row->id;
    }
  }
}

TEST_F(QuestTest, EveryShippedQuestIsReportedPaysAndLeadsWhereItSays) {
  EnterTownWith(TownAt(1));
  const GameData& tables = *Rules().gameData;
  // Kept across both tables, so that rows which lead to the same place with the same words are
  // walked through the screens just once.
  std::set<std::tuple<Quest::Type, int, int>> visited;
  for (const auto* table : {&tables.quest, &tables.daily_quest}) {
    // Ids must be unique within a table but may repeat between the two.
    std::set<int> ids;
    for (const auto& row : *table) {
      const Working quest = Make(*row);
      SCOPED_TRACE(Quests().GetQuestTitle(*quest));
      EXPECT_TRUE(ids.insert(row->id).second);
      // The types that are expected to be reported for this table. A row of any other type could
      // never make progress, so a new type has to be added here along with its reports.
      const List<Quest::Type> reported =
          table == &tables.quest
              ? List<Quest::Type>{BUILDING, PRODUCE, BATTLE_CLEAR, KILL_ENEMY, COLLECT_CHARACTER, EXPLORE_UNLOCK}
              : List<Quest::Type>{PRODUCE,    BATTLE_COMPLETE,   EXPLORE_CLEAR,  BUY_SHOP_ITEM,
                                  CRAFT_ITEM, CHARACTER_LEVELUP, DAILY_ALL_CLEAR};
      EXPECT_TRUE(reported.Contains(row->type));
      // The keys of the titles begin this way, so a title that does too is a key left without its
      // text.
      EXPECT_FALSE(Quests().GetQuestTitle(*quest).starts_with("quest_"));
      EXPECT_FALSE(quest->rewardData.empty());
      for (const RewardItemData& reward : quest->rewardData)
        EXPECT_TRUE(reward.type != RewardType::NONE && reward.amount > 0);
      // The checks above run for every row; the walk through the screens below is the slow part
      // and skips repeats.
      if (!visited.emplace(row->type, row->targetId, row->dialogue).second) continue;

      Tap("ClickQuest");
      // The quest was built with no progress, so the click leads to where the work is done instead
      // of claiming.
      FindComponent<PopupQuest>()->ClickItem(quest);
      ASSERT_TRUE(Rules().GetDialogueData(row->dialogue));
      EXPECT_TRUE(Says(Rules().GetDialogueData(row->dialogue)->front().message));
      Tap("Next");

      // The popup that is open, the building whose marker is, or the defence line.
      const auto marker = FindComponent<BuildingUpgradeIndicator>();
      // Asked in this order, since an open popup decides before a marker in the town, and a marker
      // before the battle view.
      const std::string reached = !Popups().empty()                   ? Popups().at(0)
                                  : marker                            ? marker->Target()->Name()
                                  : Rules().gameUIManager->IsBattle() ? "line"
                                                                      : "";
      // Both lists are indexed by the row's target, which starts at 1; the empty entry fills place
      // 0. Sawmill and mine stand in a different order in the two.
      const List<std::string> buildings{"", "hq", "farm", "mine", "sawmill", "warehouse", "hospital", "factory"};
      const List<std::string> producers{"", "farm", "sawmill", "mine"};
      const OrderedMap<Quest::Type, std::string> places{
          {BATTLE_CLEAR, "line"},    {KILL_ENEMY, "line"},       {BATTLE_COMPLETE, "line"}, {COLLECT_CHARACTER, "hq"},
          {CRAFT_ITEM, "warehouse"}, {EXPLORE_CLEAR, "explore"}, {BUY_SHOP_ITEM, "shop"}};
      // Types with no place of their own, such as the all-clear, are expected to leave the quest
      // popup open.
      EXPECT_EQ(reached, row->type == BUILDING  ? buildings[row->targetId]
                         : row->type == PRODUCE ? producers[row->targetId]
                                                : places.ValueOr(row->type, "quest"));

      // Brings back the bare town, because the next row starts by tapping the quest button there
      // and an old marker would be taken for its own.
      ClosePopups();
      if (marker) marker->Close();
      if (reached == "line") Tap("ClickTown");
    }
  }
}

}  // namespace
}  // namespace vosk
