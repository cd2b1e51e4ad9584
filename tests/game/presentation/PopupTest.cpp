/*
 * Checks the popup stack and what is shown through it: messages, questions, dialogues, the toast,
 * and screens that leave the HUD in sight. Popups return to a pool and the same box is used again,
 * so many tests look for callbacks, hides or pictures that leak from one use into the next.
 * Closing takes time, and several tests tap or close again during that hide to see that an answer
 * or action is given once. Waits run on the game's own clock helper, also with the time scale at
 * zero.
 */
#include <nlohmann/json.hpp>

#include "PresentationTest.h"
#include "engine/camera/CameraPanZoom.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupMessage.h"
#include "platform/Http.h"

namespace vosk {

namespace {

class PopupTest : public PresentationTest {
 protected:
  static Ref<PopupDialogue> OpenDialogue(const std::string& name) { return PopupStack().Open<PopupDialogue>(name); }
};

TEST_F(PopupTest, TheStackCoversTheHudAndHoldsTheCameraAlsoWhileTimeStandsStill) {
  EnterTown();
  const Ref<CameraPanZoom> pan = Camera::Main()->GetComponent<CameraPanZoom>();
  // Popups must open and close while the game is halted, so their tweens cannot depend on scaled
  // time.
  Time::SetScale(0);
  PopupStack().Message("first");
  const Ref<Popup> first = PopupStack().GetCurrentPopup();
  PopupStack().Message("second");
  EXPECT_NE(PopupStack().GetCurrentPopup(), first);
  game->Wait(0.5);
  EXPECT_EQ(first->tweenTransform->LocalScale(), (Vec2{1, 1}));
  // One control is left to tap, the Close of the top message. The HUD's buttons and the first
  // message's own Close are covered.
  EXPECT_EQ(game->Controls().size(), 1u);

  Tap("Close");
  EXPECT_EQ(PopupStack().GetCurrentPopup(), first);
  EXPECT_FALSE(game->Shows("second"));
  // One message is still open, so the camera stays held. It is let go after the last one closes.
  EXPECT_FALSE(pan->Enabled());

  game->Back();
  game->Wait(0.5);
  // False means there was nothing left to close, so Back has removed the first message.
  EXPECT_FALSE(PopupStack().ClosePopup());
  EXPECT_TRUE(pan->Enabled());
  EXPECT_TRUE(game->CanTap("ClickBattle"));
}

TEST_F(PopupTest, AQuestionIsAnsweredOnceHoweverOftenItIsTapped) {
  Launch();
  // An empty first name stands for the Back key, which answers a question with no.
  const struct {
    const char* first;
    const char* second;
    bool answer;
  } cases[] = {{"ClickYes", "ClickNo", true}, {"ClickNo", "ClickYes", false}, {"", "ClickYes", false}};
  for (const auto& [first, second, answer] : cases) {
    std::vector<bool> answers;
    PopupStack().Message("sure?", true, [&](bool yes) { answers.push_back(yes); });
    game->Wait(0.5);
    EXPECT_FALSE(game->CanTap("Close"));
    // The other button is located beforehand, because once the first answer is given no control
    // can be found any more.
    const Vec2 other = game->Locate(second);
    *first ? game->Tap(first) : game->Back();
    EXPECT_TRUE(game->Controls().empty());
    // Both the tap and the Back fall into the hide, where a box that still listened would answer a
    // second time.
    game->Tap(other);
    game->Back();
    game->Wait(0.5);
    EXPECT_EQ(answers, std::vector{answer}) << first;
    EXPECT_FALSE(PopupStack().HasPopup());
  }
}

TEST_F(PopupTest, ASecondCloseOnTheWayOutStartsTheHideAgainAndAnswersNoMore) {
  Launch();
  int calls = 0;
  PopupStack().Message("sure?", true, [&](bool) { ++calls; });
  game->Wait(0.5);
  const float hide = PopupStack().GetCurrentPopup()->hideDuration;
  ASSERT_GT(hide, 0);
  PopupStack().ClosePopup();
  game->Wait(hide * 0.6);
  PopupStack().ClosePopup();
  // By now 1.2 hides have passed since the first close but 0.6 since the second. The box being
  // still listed shows that the second close started the hide afresh; one more full hide brings it
  // to 1.6 and removes it.
  game->Wait(hide * 0.6);
  EXPECT_EQ(Popups(), Names{"message"});
  game->Wait(hide);
  EXPECT_EQ(Popups(), Names{});
  EXPECT_EQ(calls, 1);
}

TEST_F(PopupTest, WhatACallbackOpensInTheSameBoxKeepsItsOwnCallback) {
  Launch();
  Names calls;
  // The inner message goes into the box whose callback is just running. Clearing the callback
  // after the call, instead of before it, would wipe the one set for "two".
  PopupStack().Message("one", [&](bool) { PopupStack().Message("two", [&](bool) { calls.push_back("message"); }); });
  OpenDialogue("dialogue_bottom")->SetData("", [&] {
    OpenDialogue("dialogue_bottom")->SetData("", [&] { calls.push_back("dialogue"); });
  });
  // Without a hide the box is back in the pool by the time its callback runs.
  for (const Ref<Popup>& popup : PopupStack().CurrentPopups()) popup->hideType = PopupShowType::NONE;
  ClosePopups();
  // The dialogue was opened last and so lies on top, which is why its inner callback is the first
  // to run.
  EXPECT_EQ(calls, (Names{"dialogue", "message"}));
}

TEST_F(PopupTest, CloseAllRunsNoCallbackAndLeavesNoHideToCloseTheNextUse) {
  Launch();
  int calls = 0;
  // This dialogue lies beneath the message and is still open when CloseAll comes, so its callback
  // has to be dropped, not run.
  OpenDialogue("dialogue_bottom")->SetData("dropped", [&] { ++calls; });
  PopupStack().Message("hiding");
  const Ref<Popup> box = PopupStack().GetCurrentPopup();
  // The hide has begun when CloseAll cuts it short. If it lived on, it would close the box during
  // the wait below, after "again" has moved in.
  PopupStack().ClosePopup();
  PopupStack().CloseAll();

  PopupStack().Message("again");
  game->Wait(1);
  // Without this the test would prove little: the leftover hide can do harm only if the same box
  // is used again.
  EXPECT_EQ(PopupStack().GetCurrentPopup(), box);
  EXPECT_EQ(Popups(), Names{"message"});
  EXPECT_TRUE(game->CanTap("Close"));
  EXPECT_EQ(calls, 0);
}

TEST_F(PopupTest, APopupGrowsFromItsOpenerAndShrinksBackThere) {
  Launch();
  const Ref<SceneObject> opener = Build("position: [100, -200]", &PopupStack().Object());
  const Ref<Popup> popup = PopupStack().Open("message", opener);
  const auto place = [&] { return popup->tweenTransform->LocalPosition(); };
  // Read before any frame has passed, so this is where the growth starts: at the opener, 100 right
  // of and 200 below the middle.
  EXPECT_LT(Distance(place(), {100, -200}), 0.1);
  game->Wait(1);
  EXPECT_EQ(place(), Vec2{});
  ClosePopups();
  // The box is closed by now, but the reference still reaches it and shows where the shrinking
  // ended.
  EXPECT_LT(Distance(place(), {100, -200}), 0.1);
}

TEST_F(PopupTest, AnUnknownNamePushesNothing) {
  Launch();
  // The failure must come before anything is put on the stack, or an empty entry would stay there
  // and count as an open popup.
  EXPECT_THROW(PopupStack().Open("no_such_popup"), ContentError);
  EXPECT_FALSE(PopupStack().HasPopup());
}

TEST_F(PopupTest, TheRetryMessageCanBeReachedOverTheLoadingOverlayAndComesBackAfterCloseAll) {
  struct Failure : HttpRequest {
    // The caller gets a pointer, so the response is a member and lives as long as the request. It
    // is ready at the first poll, which makes each attempt fail at once.
    const HttpResponse* Poll() override { return &response; }
    HttpResponse response{.error = "unreachable"};
  };
  struct Offline : Http {
    std::unique_ptr<HttpRequest> Get(const std::string&, float) override { return std::make_unique<Failure>(); }
  };
  // Set before Launch, so that the game starts with the failing network already in place.
  adjustPlatform = [](Platform& platform) { platform.http = std::make_unique<Offline>(); };
  Launch({"NOCONNECT=false"});
  // Closing the message leads to another attempt, which fails too and brings the message back.
  Tap("Close");
  EXPECT_EQ(Popups(), Names{"message"});
  // CloseAll takes the message away without an answer, yet it has to return, since the loading
  // overlay would otherwise stay up with nothing to tap.
  PopupStack().CloseAll();
  game->Wait(0.5);
  EXPECT_TRUE(game->CanTap("Close"));
  EXPECT_TRUE(PopupStack().loadingObject->IsActive());
}

TEST_F(PopupTest, TheToastGoesWithItsFirstTimer) {
  Launch();
  PopupStack().SimpleMessage("first");
  game->Wait(1);
  PopupStack().SimpleMessage("second");
  // The first toast's timer has run for 1.9 seconds here and 2.1 at the last check. The second
  // text therefore goes after about 1.1 seconds of its own, because it does not restart the timer.
  game->Wait(0.9);
  EXPECT_TRUE(game->Shows("second"));
  game->Wait(0.2);
  EXPECT_FALSE(game->Shows("second"));
}

TEST_F(PopupTest, TheTypewriterShowsWholeLettersAndSkipsSpaces) {
  Launch();
  Time::SetScale(0);
  const Ref<PopupDialogue> box = OpenDialogue("dialogue_bottom");
  // The Korean letters take three bytes each in UTF-8, so stepping by bytes would show broken text
  // in between. The space appears together with the letter after it, so "a가 " is never a step of
  // its own.
  box->SetData("a가 나b");
  Names shown{box->messageText->text};
  for (int frame = 0; frame < 60; ++frame) {
    game->Frames(1);
    // Texts are noted when they change, so the result does not depend on how many frames a letter
    // takes.
    if (box->messageText->text != shown.back()) shown.push_back(box->messageText->text);
  }
  EXPECT_EQ(shown, (Names{"", "a", "a가", "a가 나", "a가 나b"}));
}

TEST_F(PopupTest, ATapFinishesTheTextAndTheNextClosesWithOneAction) {
  Launch();
  int actions = 0;
  // Long enough that the text is still being typed when the first tap comes.
  const std::string message(200, 'm');
  OpenDialogue("dialogue_bottom")->SetData(message, [&] { ++actions; });
  Tap("Next");
  EXPECT_TRUE(game->Shows(message));
  EXPECT_EQ(actions, 0);

  // The first tap at this point closes the box. The second tap and the Back arrive during the hide
  // and must not run the action again.
  const Vec2 point = game->Locate("Next");
  game->Tap(point);
  game->Tap(point);
  game->Back();
  game->Wait(0.5);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(PopupStack().HasPopup());
}

TEST_F(PopupTest, AStoryLightsItsSpeakerAndEndsAfterItsLastLine) {
  Launch();
  using enum DialogueFocus;
  const Ref<PopupDialogue> box = OpenDialogue("dialogue");
  const Image& left = *box->characterImageLeft;
  const Image& right = *box->characterImageRight;
  // Where the speaker's name stands: -1 left of the box's middle, 1 right of it, 0 nowhere to be seen.
  const auto nameSide = [&box](const std::string& name) {
    for (const auto& [plate, label] :
         {std::pair{box->namePlate, box->nameText}, {box->namePlateRight, box->nameTextRight}}) {
      // A plate counts when it is active and carries the name, so a hidden plate with an old name
      // is passed over.
      if (!plate->IsActive() || label->text != name) continue;
      return plate->Position().x < plate->Parent()->Position().x ? -1 : 1;
    }
    return 0;
  };
  box->SetData(List<DialogueData>{{1, 0, 0, 1, LEFT, "Ann", "hi"}, {1, 1, -1, 1, RIGHT, "Bob", "ho"}});
  game->Wait(1);
  EXPECT_EQ(nameSide("Ann"), -1);
  EXPECT_NEAR(left.color.r, 1, 0.01);
  EXPECT_NEAR(right.color.r, 0.5, 0.01);
  // The speaker is drawn in front of the listener, whose picture is dimmed to half brightness.
  EXPECT_GT(left.Object().SiblingIndex(), right.Object().SiblingIndex());

  Tap("Next");
  EXPECT_TRUE(game->Shows("Bob"));
  EXPECT_EQ(nameSide("Bob"), 1) << "on the side of who speaks";
  EXPECT_FALSE(game->Shows("Ann"));
  // The second line has -1 where the first has 0, and the left picture disappears with it.
  EXPECT_FALSE(left.IsActive());
  EXPECT_NEAR(right.color.r, 1, 0.01);
  Tap("Next");
  EXPECT_FALSE(PopupStack().HasPopup());

  // The same box is used again, so the references from the first story still point at its
  // pictures. A story without lines must clear them and close without a tap.
  OpenDialogue("dialogue")->SetData(List<DialogueData>{});
  EXPECT_FALSE(right.IsActive());
  game->Wait(0.5);
  EXPECT_FALSE(PopupStack().HasPopup());
}

// How high the object's rectangle reaches on its canvas, and how low.
std::pair<float, float> Span(const SceneObject& object) {
  const Rect rect = object.LocalRect();
  return {object.ToWorld()(rect.Max()).y, object.ToWorld()(rect.Min()).y};
}

class WidePopupTest : public PopupTest {
 protected:
  // The window's shape is chosen before the base set-up and before EnterTown, so the game is wide
  // from its start.
  void SetUp() override {
    options.width = 1280;
    options.height = 720;
    PopupTest::SetUp();
  }
};

// As on a tall phone, the HUD's bar stays in sight above them and its buttons below.
TEST_F(WidePopupTest, ScreensThatScrollLeaveTheHudInSightOnAShortWindow) {
  EnterTown();
  // The lower edge of the bar and the upper edge of the buttons bound the space that a screen may
  // fill.
  const float bar = Span(*Hud().resourceFrameObj).second;
  const float buttons = Span(*Hud().battleButton).first;
  for (const char* name : {"shop", "quest"}) {
    const Ref<Popup> screen = PopupStack().Open(name);
    game->Wait(0.5);
    const SceneObject& frame = *screen->tweenTransform;
    // The top of the plate must stay under the bar and the bottom of the frame above the buttons,
    // with no text cut off to make it fit.
    EXPECT_LT(Span(*frame.FindChild("plate")).first, bar) << name;
    EXPECT_GT(Span(frame).second, buttons) << name;
    EXPECT_EQ(game->State()["clipped"], nlohmann::ordered_json::array()) << name;
    PopupStack().CloseAll();
  }
}

}  // namespace

}  // namespace vosk
