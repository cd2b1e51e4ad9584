/*
 * Checks which sounds are played and how the touch widgets read a finger. The sound tests count
 * clips in the list of what was played, or ask an audio source whether it is still running. The
 * input tests build one widget in the middle of the canvas and press, move and release there,
 * counting what the widget reports.
 */
#include "PresentationTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/presentation/FieldInteractiveObject.h"
#include "game/presentation/InputWidgets.h"
#include "game/presentation/SoundManager.h"
#include "platform/Preferences.h"

namespace vosk {

namespace {

using SoundManagerTest = PresentationTest;
using InputWidgetTest = PresentationTest;

// Half of a canvas of 640 by 1136, where the objects built without a position lie.
constexpr Vec2 kMiddle{320, 568};

TEST_F(SoundManagerTest, MusicFollowsTheSceneAndTheMuteSwitchOutlastsTheRun) {
  EnterTown();
  EXPECT_EQ(TimesPlayed("title"), 1);
  EXPECT_EQ(TimesPlayed("town"), 1);
  // MuteBGM is a switch: this call silences the music and the one near the end brings it back.
  // Sound effects have their own setting, which stays at 1.
  SoundManager::Instance().MuteBGM();
  EXPECT_FALSE(SoundManager::Instance().bgmSource->IsPlaying());
  EXPECT_EQ(Preferences::Get().GetInt("EFFECT"), 1);

  ComeBack();
  // The list of played clips starts anew with the second run, so zero means that the music stayed
  // silent from the start.
  for (const char* clip : {"title", "town", "click", "popup_open"}) EXPECT_EQ(TimesPlayed(clip), 0) << clip;
  SoundManager::Instance().MuteBGM();
  EXPECT_EQ(TimesPlayed("town"), 1);
}

TEST_F(SoundManagerTest, ALoopOnAnObjectEndsWithStopOrMute) {
  Launch();
  SoundManager& sound = SoundManager::Instance();
  const Ref<SceneObject> truck = SceneObject::Create("truck");
  // Unmuting straight after muting must not revive the loop. Deactivating the truck comes last
  // because nothing switches it on again for a further round.
  const Action endings[] = {[&] { sound.StopEffect(truck); }, [&] { sound.MuteEffect(true), sound.MuteEffect(false); },
                            [&] { truck->SetActive(false); }};
  for (const Action& end : endings) {
    sound.PlayEffect(truck, "truck", 0.5f, true);
    // A clip that does not exist must leave the running loop alone.
    sound.PlayEffect(truck, "no_such_clip");
    EXPECT_TRUE(truck->GetComponent<AudioSource>()->IsPlaying());
    end();
    EXPECT_FALSE(truck->GetComponent<AudioSource>()->IsPlaying());
  }
}

TEST_F(SoundManagerTest, RandomTracksFollowEachOtherUntilATuneIsAskedFor) {
  Launch();
  SoundManager& sound = SoundManager::Instance();
  const auto tracks = [] { return TimesPlayed("town") + TimesPlayed("trip"); };
  sound.PlayRandomLoopBGM();
  EXPECT_FALSE(sound.bgmSource->loop);
  // Stop plays the part of a track reaching its end. The tracks do not loop, so the next frame
  // notices the silence and starts another, which makes two.
  sound.bgmSource->Stop();
  game->Frames(1);
  EXPECT_EQ(tracks(), 2);

  // Asking for the scene's tune ends the random play, so silence is no longer answered with
  // another track and the count stays at 2.
  sound.PlayCurrentSceneBGM();
  sound.bgmSource->Stop();
  game->Frames(2);
  EXPECT_EQ(tracks(), 2);
}

TEST_F(SoundManagerTest, OnlyAButtonThatWorksClicks) {
  Launch();
  const auto button = Make<Button>("extends: Prefabs/UI/Button");
  game->Tap(kMiddle);
  button->interactable = false;
  // The second tap hits the same spot with the button switched off, so the single click heard
  // belongs to the first.
  game->Tap(kMiddle);
  EXPECT_EQ(TimesPlayed("click"), 1);
}

TEST_F(InputWidgetTest, AFieldObjectClicksUnlessTheFingerLeftOrTravelled) {
  Launch();
  const auto object = Make<FieldInteractiveObject>("size: [300, 300]\nFieldInteractiveObject: {}");
  int clicks = 0;
  object->clickEvent.Add(object.Get(), [&] { ++clicks; });
  // Each list holds the finger's sideways offsets from the middle. The object reaches 150 units
  // either way, so 100 and 101 are both on it and mark the limit of travel. The last case leaves
  // the object at 200 and returns to the start, which still does not count as a click.
  const std::pair<std::vector<float>, int> cases[] = {{{0}, 1}, {{100}, 1}, {{101}, 0}, {{200, 0}, 0}};
  for (const auto& [moves, expected] : cases) {
    clicks = 0;
    game->Press(kMiddle);
    for (const float x : moves) game->Move(kMiddle + Vec2{x, 0});
    game->Release();
    EXPECT_EQ(clicks, expected) << moves.front();
  }
}

TEST_F(InputWidgetTest, OnlyQuickTapsReveal) {
  Launch();
  const auto button = Make<TimeCountButton>(R"(
size: [100, 100]
Button: {onClick: ClickButton}
TimeCountButton: {showObj: secret}
/secret: {active: false})");
  // Two rounds of four taps make eight in total, but the pause of 1.1 seconds between them starts
  // the count over. Five in one go reveal the object.
  for (const auto& [taps, revealed] : {std::pair{4, false}, {4, false}, {5, true}}) {
    for (int i = 0; i < taps; ++i) game->Tap(kMiddle);
    game->Wait(1.1);
    EXPECT_EQ(button->showObj->IsActive(), revealed);
  }
}

TEST_F(InputWidgetTest, AHeldTouchAreaSendsOnePoint) {
  Launch();
  const auto control = Make<TouchControl>("size: [300, 300]\nTouchControl: {}\nEventTrigger: {onDown: Touch}");
  // The area needs a camera to turn the finger's place into a world point, and the popup camera is
  // the one that shows this canvas.
  control->battleCam = PopupStack().popupCamera;
  List<Vec2> points;
  control->eventListener.Add(control.Get(), [&](Vec2 point) { points.push_back(point); });
  game->Press(kMiddle + Vec2{40, 0});
  game->Wait(0.5);
  // Half a second of holding must not repeat the point. The test stops here on a wrong count,
  // since points[0] is read next.
  ASSERT_EQ(points.Count(), 1);
  // The point arrives in world coordinates; undoing the object's transform gives back the 40 units
  // right of the middle that were pressed.
  EXPECT_LT(Distance(control->Object().ToWorld().Undo(points[0]), {40, 0}), 1);
}

}  // namespace

}  // namespace vosk
