// The whole tutorial, and every way in which a player can break off from it.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"
#include "game/explore/ExploreManager.h"
#include "game/presentation/FieldInteractiveObject.h"
#include "game/presentation/Indicator.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/FocusObject.h"
#include "game/progression/TutorialManager.h"
#include "game/units/Character.h"
#include "game/units/HPObject.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/RecordTest.h"
#include "support/TripPilot.h"
#include "support/TutorialPlayer.h"
#include "support/WatchedPreferences.h"

namespace vosk {
namespace {

using Place = TutorialPlayer::Place;
using Type = TutorialManager::Type;

// Each shard takes every eighth step or save, so that shards 0 to 7 together cover each of them
// once and can run side by side.
constexpr int kShards = 8;

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

// Holds what the tests share: starting the tutorial, copying what a kill would leave, starting
// again from such a copy, and the state that a finished or skipped tutorial must end in.
class TutorialTest : public RecordTest {
 protected:
  // The data folder and the clock, as a kill at some step would leave them.
  struct Remains {
    Place place;
    std::string name;
    std::string now;
    std::unique_ptr<TemporaryFolder> folder;
  };

  TutorialPlayer Begin() {
    Launch({"TUTORIAL=true"});
    TutorialPlayer player(*game);
    player.Begin();
    return player;
  }

  Remains CopyRemains(Place place) const {
    // The clock is kept with the files, because the finish times in the record mean something only
    // against the time at which they were saved.
    Remains remains{place, TutorialPlayer::Describe(place), ClockText(), std::make_unique<TemporaryFolder>()};
    std::filesystem::copy(options.dataFolder, remains.folder->Path(), std::filesystem::copy_options::recursive);
    return remains;
  }

  // Of one run, each step of this shard.
  std::vector<Remains> RemainsOfShard(int shard) {
    std::vector<Remains> all;
    int count = 0;
    TutorialPlayer player = Begin();
    player.onStep = [&](Place place) {
      // The count goes up at every step, kept or not: shard 3 keeps steps 3, 11, 19 and so on. The
      // run still plays to its end before any copy is used.
      if (count++ % kShards == shard) all.push_back(CopyRemains(place));
    };
    player.PlayToEnd();
    return all;
  }

  // Plays in the copied folder itself and writes to it, so one Remains serves for one restart and
  // has to outlive the game started from it.
  TutorialPlayer Restart(const Remains& remains) {
    options.dataFolder = remains.folder->Path();
    options.now = remains.now;
    return Begin();
  }

  // The first step of that category that points at such a path, or is of that type.
  static Place Find(int category, auto matches) {
    // Reads the script of the running game, so a game must have been launched before. Without a
    // match the index equals the number of steps, which is a place that no step has.
    const List<TutorialStep>& steps = Tutorial().datas[category].datas;
    return {category, static_cast<int>(std::ranges::find_if(steps, matches) - steps.begin())};
  }
  static Place Pointing(int category, const std::string& path) {
    // Compares only the end of the path and takes the first hit, so a short ending such as "ok"
    // must not fit an earlier step of the category.
    return Find(category, [&](const TutorialStep& step) { return step.targetPath.ends_with(path); });
  }
  static Place Typed(int category, Type type) {
    return Find(category, [&](const TutorialStep& step) { return step.type == type; });
  }

  // Holds for a tutorial played through as well as for a skipped one, so a skip must also hand
  // over buildings 1 to 7 at level 1.
  void ExpectFree() {
    EXPECT_FALSE(Tutorial().isTutorial);
    // The two flags run opposite ways: `isTutorial` is true while the script plays, and the saved
    // `tutorial` is true once it is over.
    EXPECT_TRUE(Saved()->tutorial);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Tutorial().focus->IsActive());
    EXPECT_FALSE(Tutorial().skipButtonObj->IsActive());
    for (const auto& control : SceneRoot().GetComponentsInChildren<Component>(true)) {
      if (control.As<Button>() || control.As<EventTrigger>() || control.As<FieldInteractiveObject>()) {
        // A control that a step switched off and nothing switched on again is reported here by its
        // path.
        EXPECT_TRUE(control->Enabled()) << control->Object().Path();
      }
    }
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(Record().buildingDatas.at(id)->EffectiveLevel(), 1) << "building " << id;
  }

  // The figures are exact rather than minimums, so a lesson that is repeated after a kill and
  // gives its reward twice fails just like one that gives nothing.
  void ExpectEveryLessonLearnt() {
    ExpectFree();
    EXPECT_EQ(Rules().GetHasCharacterCount(), 5);
    EXPECT_EQ(Record().characterDatas.at(101)->level, 2);
    EXPECT_EQ(Record().researchObjects.Count(), 1);
    EXPECT_EQ(Record().obstacleDatas.Count(), 1);
    EXPECT_EQ(Record().clearWaves, 1);
    EXPECT_EQ(Rules().GetRestWorkerCount(), 1) << "one is on the farm and one in the sawmill";
  }

  // From wherever a skip has left the player.
  void GoHome() {
    // Each round closes the popups first, then takes the one way out that it finds; a trip is
    // played to its end. Where there is none, as in a battle, the round only waits. 200 rounds
    // wait 140 seconds in all, and then it gives up without failing, so callers check where they
    // are.
    for (int tries = 0; tries < 200 && !game->CanTap("ClickQuest"); ++tries) {
      ClosePopups();
      if (game->CanTap("ClickTown")) {
        Tap("ClickTown");
      } else if (game->CanTap("Close")) {
        Tap("Close");
      } else if (game->CanTap("joystick")) {
        TripPilot(*game).Play();
      }
      game->Wait(0.7);
    }
  }
};

class TutorialInLanguage : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialInLanguage, PlaysToTheEndAndOffersNothingElseOnTheWay) {
  options.language = GetParam();
  TutorialPlayer player = Begin();
  player.onStep = [&](Place place) {
    SCOPED_TRACE(TutorialPlayer::Describe(place));
    const TutorialStep& step = Tutorial().CurrentStep();
    const Json state = game->State();
    EXPECT_EQ(state["clipped"], Json::array());
    // The focus must show at MESSAGE steps and at no others.
    EXPECT_EQ(state["focus"].is_null(), step.type != Type::MESSAGE);
    // A key that comes back unchanged counts as having no text in this language.
    for (const DialogueData& line : step.dialogueData) EXPECT_NE(TextManager::Get(line.message), line.message);
    if (place == Pointing(4, "onward/town")) EXPECT_EQ(Record().clearWaves, 0) << "the first battle is lost";
    // Steps of these three types may leave other controls usable, so the check below passes over
    // them.
    if (step.type == Type::NONE || step.type == Type::CUTSCENE || step.type == Type::DIALOGUE) return;

    const Ref<SceneObject> target = Tutorial().focus->Target();
    for (const Driver::Control& control : game->Controls()) {
      // Without a target, only the skip button and TouchDamage may be tapped.
      const bool isTarget = target && (control.path == target->Path() || control.path == "Canvas/building");
      EXPECT_TRUE(isTarget || control.handler == "SkipTutorial" || control.handler == "TouchDamage") << control.path;
    }
  };
  player.PlayToEnd();

  ExpectEveryLessonLearnt();
  // The daily check has to wait for the tutorial's end, and must then be the first popup.
  EXPECT_EQ(Popups().at(0), "daily_check");
  ClosePopups();
  EXPECT_TRUE(game->CanTap("ClickQuest"));
}

TEST_P(TutorialInLanguage, TheSkipQuestionSaysWhatThePlayerStartsWith) {
  options.language = GetParam();
  Begin().PlayUntil({2, 0});
  Tap("SkipTutorial");
  // This is the text before its figures are filled in, so its first line must hold none, or the
  // search below would not find the question on the screen.
  const std::string opening = Util::Split(TextManager::Get("ask_skip_tutorial"), '\n').front();
  // A copy, so `question` can still be read after the tap on yes has closed the message.
  const std::vector<std::string> texts = game->Texts();
  const auto question = std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(opening); });
  ASSERT_NE(question, texts.end());
  Tap("ClickYes");

  // The figures of the town that the skip has left.
  int built = 0;
  // Adds one for each building at level 1 or above: levels 1, 1 and 0 make 2.
  for (const auto& [id, building] : Record().buildingDatas) built += building->EffectiveLevel() >= 1;
  const int food = Rules().GetResource(Resource::Type::FOOD);
  EXPECT_THAT(*question, testing::HasSubstr(std::to_string(built)));
  EXPECT_THAT(*question, testing::HasSubstr(Util::GroupDigits(Record().coin)));
  // One figure stands for the three resources.
  EXPECT_EQ(Rules().GetResource(Resource::Type::WOOD), food);
  EXPECT_EQ(Rules().GetResource(Resource::Type::IRON), food);
  // Also catches figures in the wrong order, which the substring checks above would let through.
  EXPECT_EQ(*question, TextManager::Format("ask_skip_tutorial", built, Record().coin, food));
}

INSTANTIATE_TEST_SUITE_P(Both, TutorialInLanguage, testing::Values("en", "ko"));

class TutorialAtEachStep : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialAtEachStep, AKillStillLeadsToTheEnd) {
  for (const Remains& remains : RemainsOfShard(GetParam())) {
    SCOPED_TRACE("killed at " + remains.name);
    TutorialPlayer player = Restart(remains);
    // Only the category is compared, since the record stores no step within it: a kill at {4, 6}
    // may come back at an earlier step of category 4.
    EXPECT_EQ(TutorialPlayer::Here().first, remains.place.first);
    EXPECT_NO_THROW(player.PlayToEnd());
    ExpectEveryLessonLearnt();
    // Ends this game before the next one starts and before the loop lets go of the folder it plays
    // in.
    game.reset();
  }
}

TEST_P(TutorialAtEachStep, ASkipLeavesThePlayerFree) {
  for (const Remains& remains : RemainsOfShard(GetParam())) {
    SCOPED_TRACE("skipped at " + remains.name);
    TutorialPlayer player = Restart(remains);
    // The restart may come back earlier in the category, so the player first plays up to the step
    // where the skip is to happen.
    player.PlayUntil(remains.place);
    player.Skip();
    ExpectFree();

    // No timer or hook of the script is left to play a later step.
    const Place left = TutorialPlayer::Here();
    // The place noted above must still be the same after these seconds and the way home. A step
    // that moved on by itself would change it.
    ClosePopups();
    game->Wait(3);
    GoHome();
    EXPECT_TRUE(game->CanTap("ClickQuest"));
    EXPECT_TRUE(game->CanTap("ClickBattle"));
    EXPECT_EQ(TutorialPlayer::Here(), left);
    ExpectFree();
    game.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, TutorialAtEachStep, testing::Range(0, kShards));

// A kill falls just after a write, so this starts again from every state that a kill could leave, such as one in
// which a tap that ends a category is stored and the category that follows is not.
class TutorialAtEachSave : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialAtEachSave, AKillStillLeadsToTheEnd) {
  std::vector<Remains> all;
  int count = 0;
  // Has to be set before Begin, whose launch builds the platform. The wrapper passes on to the
  // preferences it takes over.
  adjustPlatform = [&](Platform& platform) {
    platform.preferences = std::make_unique<WatchedPreferences>(std::move(platform.preferences), [&] {
      // `isTutorial` is tested first, so writes outside the tutorial do not move the count and the
      // shards stay evenly dealt.
      if (Tutorial().isTutorial && count++ % kShards == GetParam()) all.push_back(CopyRemains(TutorialPlayer::Here()));
    });
  };
  Begin().PlayToEnd();
  // The restarts below must not be watched: their writes would add to `all` while the loop is
  // going through it.
  adjustPlatform = nullptr;

  for (const Remains& remains : all) {
    SCOPED_TRACE("killed at " + remains.name);
    EXPECT_NO_THROW(Restart(remains).PlayToEnd());
    ExpectEveryLessonLearnt();
    game.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, TutorialAtEachSave, testing::Range(0, kShards));

TEST_F(TutorialTest, PausingGoingBackAndDecliningToSkipChangeNothingAtAnyStep) {
  TutorialPlayer player = Begin();
  player.onStep = [&](Place) {
    game->Pause();
    game->Skip(5);
    game->Resume();
    game->Back();
    // Some steps offer no skip button, and for them the pause and the back key are the whole test.
    if (!game->CanTap("SkipTutorial")) return;
    game->Tap("SkipTutorial");
    game->Wait(0.3);
    game->Tap("ClickNo");
    game->Wait(0.2);
  };
  player.PlayToEnd();
  ExpectEveryLessonLearnt();
}

TEST_F(TutorialTest, ALessonCanBeBrokenOffMoreOftenThanThePlayerCouldPayForIt) {
  Begin();
  for (const Place& place :
       {Typed(4, Type::WAIT_BATTLE_FINISH), Pointing(9, "beds/finish"), Typed(24, Type::WAIT_BATTLE_FINISH)}) {
    for (int kills = 0; kills < 5; ++kills) {
      // A new player each time, because ComeBack starts the game again. If every try took its
      // price, five kills at each of these places would leave too little to finish with.
      TutorialPlayer(*game).PlayUntil(place);
      ComeBack(0, {"TUTORIAL=true"});
    }
  }
  TutorialPlayer(*game).PlayToEnd();
  ExpectEveryLessonLearnt();
}

// Otherwise a kill between the two would bring back a marker that asks for what is done already.
TEST_F(TutorialTest, AnOrderIsNeverSavedWithoutTheCategoryThatFollowsIt) {
  TutorialPlayer player = Begin();
  player.PlayUntil(Pointing(0, "build"));
  const Ref<Button> build = Tutorial().focus->Target()->GetComponent<Button>();
  // Starts as true so that the test also fails if the tap never runs the check.
  bool savedEarly = true;
  build->onClick.Add(&Rules(), [&] { savedEarly = Saved()->buildingDatas.contains(1); });
  build->onClick.AddOnce(Tutorial().focus.Get(), &FocusObject::Complete);
  player.PlayUntil({1, 0});

  EXPECT_FALSE(savedEarly);
  // Now both must be stored together: building 1 and the step on from category 0 to 1.
  EXPECT_TRUE(Saved()->buildingDatas.contains(1));
  EXPECT_EQ(Saved()->currentTutorial, 1);
}

TEST_F(TutorialTest, PatientsWhoHealByThemselvesMoveTheLessonOn) {
  TutorialPlayer player = Begin();
  for (const char* path : {"beds/finish", "choice/yes"}) {
    SCOPED_TRACE(path);
    TutorialPlayer(*game).PlayUntil(Pointing(9, path));
    game->Pause();
    // The time passes while the game is paused, so the patients are healed on return without the
    // tap that the step asks for, and the lesson must go straight to "ok".
    game->Skip(3600);
    game->Resume();
    EXPECT_TRUE(game->WaitUntil([] { return TutorialPlayer::Here() == Pointing(9, "ok"); }));
    // Starting again leads back into category 9, so that the second path can be reached as well.
    ComeBack(0, {"TUTORIAL=true"});
  }
  TutorialPlayer(*game).PlayToEnd();
  ExpectEveryLessonLearnt();
}

TEST_F(TutorialTest, AFailedTripIsTakenAgain) {
  TutorialPlayer player = Begin();
  // Fails the trip at two different steps of category 13. Each failure must lead back to {13, 0},
  // from where the same player goes on to the next.
  for (const Place& place : {Typed(13, Type::NONE), Pointing(13, "trip_result/frame/town")}) {
    player.PlayUntil(place);
    game->Wait(2);
    for (const Ref<Character>& member : ExploreManager::Instance().GetCharacters())
      member->GetHPObj()->Damage(1'000'000);
    game->Wait(1);
    Tap("ClickTown");
    EXPECT_TRUE(game->WaitUntil([] { return TutorialPlayer::Here() == Place{13, 0}; }));
  }
  player.PlayToEnd();
  ExpectEveryLessonLearnt();
}

// A clock set back leaves a building unfinished when the lesson moves on, and much later the tap meant to bring up
// its screen or its panel only completes the build.
TEST_F(TutorialTest, ABuildingsScreenThatDidNotOpenIsPointedAtAgain) {
  const int categories = [&] {
    Begin();
    return Tutorial().datas.Count();
  }();
  for (int category = 0; category < categories; ++category) {
    const List<TutorialStep>& steps = Tutorial().datas[category].datas;
    // Picks the lessons whose first step waits for a completion and whose second points at a
    // building. The count is tested first because steps[1] is read after it. `steps` belongs to
    // the game now running, so it is not used once Begin has launched another.
    if (steps.Count() < 2 || !steps[0].waitComplete || !steps[1].targetPath.starts_with("Buildings/")) continue;
    SCOPED_TRACE(steps[1].targetPath);
    // A folder for each category, such as one ending in "/3", so that no run finds the progress of
    // the one before.
    options.dataFolder = dataFolder.Path() + "/" + std::to_string(category);
    TutorialPlayer player = Begin();
    player.PlayUntil({category, 1});
    game->Pause();
    game->Skip(-20);
    game->Resume();
    player.PlayToEnd();
    ExpectEveryLessonLearnt();
  }
}

TEST_F(TutorialTest, AStepLeavesUsableNothingItsTargetsOrEverything) {
  EnterTownWith(TownAt(1));
  Tutorial().testButtons = {"explore"};
  const auto usableWith = [&](InteractionType interaction) {
    const TutorialStep step{.type = Type::MESSAGE,
                            .targetPath = "town_controls/battle",
                            .targetpath2 = "town_controls/shop",
                            .interaction = interaction};
    // Lifts the limits of the case before, so that each one starts with everything usable.
    Tutorial().AllEnableInteration();
    // The second step gives the tap on a target somewhere to move on to.
    Tutorial().datas = {{.datas = {step, {.type = Type::WAIT_COMPLETE}}}};
    Tutorial().StartTutorial(0);
    game->Wait(0.5);
    return std::tuple(game->CanTap("ClickBattle"), game->CanTap("town_controls/shop"), game->CanTap("ClickExplore"),
                      game->CanTap("Buildings/hq"));
  };
  EXPECT_EQ(usableWith(InteractionType::NONE), std::tuple(false, false, false, false));
  EXPECT_TRUE(Tutorial().focus->arrowIndicator->IsActive());
  EXPECT_EQ(usableWith(InteractionType::ALL), std::tuple(true, true, true, true));
  // Both targets stay usable, and so does the explore button, though it is no target: it is named
  // in `testButtons`. With NONE that name does not help it.
  EXPECT_EQ(usableWith(InteractionType::ONE), std::tuple(true, true, true, false));
  Tap("town_controls/shop");
  EXPECT_EQ(TutorialPlayer::Here(), Place(0, 1));
}

TEST_F(TutorialTest, ARecordBeyondTheScriptCompletesItAtOnce) {
  Json record = TownAt(1);
  record["tutorial"] = false;
  // Must stay above the number of categories in the script.
  record["currentTutorial"] = 999;
  Launch();
  Preferences::Get().SetInt(PrefsKey::INTRO, 1);
  EnterTownWith(record, {"TUTORIAL=true"});
  ExpectFree();
}

TEST_F(TutorialTest, TheFirstOrdinaryBattleStopsOnceToShowTheKits) {
  Begin().Skip();
  ClosePopups();
  const auto hintShows = [&] {
    Tap("ClickBattle");
    game->Wait(1);
    Tap("ClickBattle");
    // True as soon as a popup shows, false after 4 seconds without one.
    return game->WaitUntil([] { return PopupManager::Instance().HasPopup(); }, 4);
  };
  ASSERT_TRUE(hintShows());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Says("drag_hint_heal"));
  EXPECT_TRUE(Says("drag_hint_repair"));
  // The hint has to go away and let time run again without a tap.
  EXPECT_TRUE(game->WaitUntil([] { return Time::Scale() == 1; }));
  EXPECT_EQ(Popups(), Names{});

  // The battle is left to end by itself, so that the second one below starts from the town and can
  // show that the hint does not come back.
  ASSERT_TRUE(game->WaitUntil([] { return !BattleManager::Instance().isStartGame; }, 120));
  GoHome();
  EXPECT_FALSE(hintShows());
}

}  // namespace
}  // namespace vosk
