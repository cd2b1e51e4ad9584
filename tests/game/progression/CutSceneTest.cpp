#include "game/presentation/PopupManager.h"
#include "game/progression/PopupCutScene.h"
#include "support/RecordTest.h"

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
};

TEST_F(CutSceneTest, TheIntroPlaysOnceWithItsSoundsAndSubtitlesAndLeadsToTheTitle) {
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

TEST_F(CutSceneTest, KoreanHasNoSubtitlesAndSkippingTwiceFadesOnce) {
  options.language = "ko";
  LaunchIntro();
  game->Wait(2);
  EXPECT_FALSE(game->Shows(TextManager::Get("cut_scene_0_0")));

  const auto popup = FindComponent<PopupCutScene>();
  popup->Skip();
  popup->Skip();
  EXPECT_TRUE(PopupManager::Instance().HasPopup()) << "a second fade would have ended the first at once";
  EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("ClickTitle"); }, 2));
}

}  // namespace
}  // namespace vosk
