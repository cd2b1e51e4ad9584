#include <map>

#include "game/presentation/PopupManager.h"
#include "game/progression/PopupCutScene.h"
#include "support/RecordTest.h"
#include "support/WindowShapes.h"

namespace vosk {
namespace {

class CutSceneTest : public RecordTest {
 protected:
  void LaunchIntro() { Launch({"TUTORIAL=true"}); }
  static float Scroll() { return FindComponent<PopupCutScene>()->GetScrollValue(); }
  float ScrolledInASecond() {
    const float before = Scroll();
    game->Wait(1);
    return before - Scroll();
  }
  // Seconds each text stays on screen while the intro plays to the title untouched.
  std::map<std::string, double> WatchIntro() {
    constexpr double kStep = 0.05;
    std::map<std::string, double> onScreen;
    for (double played = 0; !game->CanTap("ClickTitle") && played < 120; played += kStep) {
      game->Wait(kStep);
      for (const std::string& text : game->Texts()) onScreen[text] += kStep;
    }
    return onScreen;
  }
};

// The pictures carry no words, so the captions tell the story in every language.
class IntroTest : public CutSceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(IntroTest, TheIntroPlaysOnceWithItsSoundsAndSubtitlesAndLeadsToTheTitle) {
  options.language = GetParam();
  LaunchIntro();
  game->Back();
  for (const char* key : {"cut_scene_0_0", "cut_scene_0_1", "cut_scene_0_2", "cut_scene_0_3", "cut_scene_0_4"}) {
    EXPECT_TRUE(game->WaitUntil([&] { return ShowsText(key); })) << key;
    EXPECT_FALSE(game->CanTap("ClickTitle"));
  }
  EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("ClickTitle"); }));
  const std::deque<std::string> story(std::ranges::find(Played(), "cut_scene"), Played().end());
  EXPECT_EQ(story, (std::deque<std::string>{"cut_scene", "siren", "groan", "fire", "truck", "wind", "title"}));

  LaunchIntro();
  EXPECT_EQ(Popups(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroTest, testing::Values("en", "ko"));

TEST_F(CutSceneTest, EachIntroCaptionStaysLongEnoughToBeReadAndNoLonger) {
  constexpr double kShortest = 4;
  constexpr double kLongest = 6;          // past that the player waits on a picture already seen
  constexpr double kLettersASecond = 12;  // slower than a film's subtitles: a new player looks at the picture too
  const std::vector<std::string> keys{"cut_scene_0_0", "cut_scene_0_1", "cut_scene_0_2", "cut_scene_0_3",
                                      "cut_scene_0_4"};
  std::vector<double> played;                      // seconds, by language
  std::vector<std::vector<double>> captionsShown;  // likewise, by caption
  for (const char* language : {"en", "ko"}) {
    SCOPED_TRACE(language);
    options.language = language;
    LaunchIntro();
    // The next start is a first one again.
    for (const char* key : {PrefsKey::INTRO, PrefsKey::LOCALE}) Preferences::Get().DeleteKey(key);
    const std::map<std::string, double> onScreen = WatchIntro();
    ASSERT_TRUE(game->CanTap("ClickTitle"));
    const std::string skip = TextManager::Get("cut_scene_skip");
    played.push_back(onScreen.contains(skip) ? onScreen.at(skip) : 0);
    captionsShown.emplace_back();
    for (const std::string& key : keys) {
      const std::string caption = TextManager::Get(key);
      const double shown = onScreen.contains(caption) ? onScreen.at(caption) : 0;
      captionsShown.back().push_back(shown);
      if (options.language == "en") {
        EXPECT_GE(shown, std::max(kShortest, static_cast<double>(caption.size()) / kLettersASecond)) << caption;
      }
      EXPECT_LE(shown, kLongest) << caption;
    }
  }
  EXPECT_GT(played[0], 20) << "the intro did not play";
  EXPECT_NEAR(played[1], played[0], 0.1) << "the pictures go by at one pace in both languages";
  // A Korean caption takes its time from the same stretch of picture.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_NEAR(captionsShown[1][i], captionsShown[0][i], 0.1) << keys[i];
}

// Every caption of every strip, in each shape of window that the screen walk looks at.
class CaptionBarTest : public CutSceneTest, public testing::WithParamInterface<WindowShape> {};

TEST_P(CaptionBarTest, EachCaptionFitsItsBarWhole) {
  PlayIn(GetParam(), options);
  LaunchIntro();
  const auto popup = FindComponent<PopupCutScene>();
  for (int strip = 0; strip < popup->cutScenes.Count(); ++strip) {
    if (strip > 0) PopupManager::Instance().Open<PopupCutScene>("cut_scene")->SetData(strip);
    // Hurried by the arrow, each caption still shows for a good part of a second.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("faster"); })) << strip;
    game->Press(game->Locate("faster"));
    const auto& captions = popup->cutScenes[strip]->GetComponent<CutSceneObject>()->subtitleDatas;
    EXPECT_FALSE(captions.empty()) << strip;
    for (const CutSceneObject::SubtitleData& caption : captions) {
      ASSERT_TRUE(game->WaitUntil([&] { return ShowsText(caption.textKey); })) << caption.textKey;
      const Json state = game->State();
      EXPECT_EQ(state["clipped"], Json::array()) << caption.textKey;
      EXPECT_EQ(state["tiny"], Json::array()) << caption.textKey;
    }
    game->Release();
    ASSERT_TRUE(game->WaitUntil([&] { return !PopupManager::Instance().HasPopup(); })) << strip;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CaptionBarTest, testing::ValuesIn(EveryWindowShape()),
                         [](const auto& info) { return ShapeName(info.param); });

TEST_F(CutSceneTest, HoldingTheStripStopsItAndHoldingTheArrowHurriesIt) {
  LaunchIntro();
  const float steady = ScrolledInASecond();
  game->Press({320, 400});
  EXPECT_NEAR(ScrolledInASecond(), 0, 1e-4);
  game->Release();
  EXPECT_NEAR(ScrolledInASecond(), steady, 1e-4);
  game->Press(game->Locate("faster"));
  EXPECT_GT(ScrolledInASecond(), 2 * steady);
  game->Release();
  EXPECT_NEAR(ScrolledInASecond(), steady, 1e-4);
}

// The subtitle bar is the popup's own, and the popup comes back for the tutorial's strips.
TEST_F(CutSceneTest, AStripOpensWithoutTheCaptionOfTheOneSkippedBefore) {
  LaunchIntro();
  ASSERT_TRUE(game->WaitUntil([&] { return ShowsText("cut_scene_0_0"); }));
  game->Tap("Skip");
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("ClickTitle"); }));

  PopupManager::Instance().Open<PopupCutScene>("cut_scene")->SetData(1);
  EXPECT_FALSE(ShowsText("cut_scene_0_0")) << "drawn over the first picture of the next strip";
  EXPECT_TRUE(game->WaitUntil([&] { return ShowsText("cut_scene_1_0"); }));
}

TEST_F(CutSceneTest, SkippingTwiceFadesOnce) {
  LaunchIntro();
  const auto popup = FindComponent<PopupCutScene>();
  popup->Skip();
  popup->Skip();
  EXPECT_TRUE(PopupManager::Instance().HasPopup()) << "a second fade would have ended the first at once";
  EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("ClickTitle"); }, 2));
}

}  // namespace
}  // namespace vosk
