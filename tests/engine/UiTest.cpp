/*
 * Builds screens from YAML, taps and drags on them in the driver's pixels, and checks sizes,
 * places, text layouts and the buttons that were clicked. Show builds a canvas, lets Listen hook
 * its buttons and runs a frame, so that the layout is settled before a test touches anything.
 * Buttons made after that are not heard. Clicks gather in one string: Tap hands it over and
 * empties it, while after a drag the test has to do so itself.
 */
#include "engine/ui/Ui.h"

#include <gmock/gmock.h>

#include "engine/Input.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public EngineTest {
 protected:
  // Puts the children on a screen canvas, and notes the name of each button that is clicked.
  void Show(const std::string& children) {
    canvas = Build("Canvas: {}\n" + children);
    Listen(*canvas);
    game->Frames(1);
  }
  void Listen(SceneObject& root) {
    for (Button* button : root.GetComponentsInChildren<Button>(true)) {
      // The button owns its own listener, so the listener ends with it and the pointer held here
      // is not used afterwards.
      button->onClick.Add(button, [this, button] { clicks += button->Object().Name(); });
    }
  }
  // From the middle of the screen, y up, to the driver's pixels.
  static Vec2 At(float x, float y) { return {320 + x, 568 - y}; }
  std::string Tap(float x, float y) {
    game->Tap(At(x, y));
    return std::exchange(clicks, {});
  }
  SceneObject& Part(const std::string& path) { return *canvas->FindChild(path); }

  Ref<SceneObject> canvas;
  // Names run together in the order of the clicks, with nothing between them.
  std::string clicks;
};

TEST_F(UiTest, CanvasWidensOrHeightensToTheScreen) {
  Show("/corner: {anchor: top_right, pivot: top_right, size: [80, 80], Button: {}}");
  // The canvas is at least 640 by 1136 and grows in one direction only. The screen is divided by
  // the smaller of width / 640 and height / 1136: for 1280 by 2800 that is 2 and not 2.46, which
  // gives 640 by 1400.
  const std::pair<Vec2, Vec2> cases[] = {
      {{320, 568}, {640, 1136}}, {{1136, 1136}, {1136, 1136}}, {{1280, 2800}, {640, 1400}}};
  for (const auto& [screen, expected] : cases) {
    game->Resize(screen);
    game->Frames(1);
    EXPECT_EQ(canvas->Size(), expected);
    // Five pixels in from the top right corner of the screen, so the button must have moved along
    // with the corner.
    game->Tap(Vec2{screen.x - 5, 5});
    EXPECT_EQ(std::exchange(clicks, {}), "corner");
  }
}

TEST_F(UiTest, LayoutsPlaceActiveChildrenAndFitThemselves) {
  Show(R"(
/column:
  pivot: top
  RowLayout: {vertical: true, spacing: 10, padding: [0, 5, 0, 15], fitHeight: true}
  /first: {size: [50, 40], anchor: bottom_left, pivot: top_right}
  /off: {size: [50, 500], active: false}
  /free: {size: [50, 500], position: [7, 7], IgnoreLayout: {}}
  /grid:
    size: [250, 0]
    GridLayout: {cellSize: [100, 30], spacing: [20, 4], fitHeight: true}
    /a: {}
    /b: {}
    /c: {}
)");
  // Top padding, first row, one gap, grid and bottom padding; the inactive and the ignored child
  // take no room. The grid is 250 wide and holds two cells of 100 with a gap of 20, so the third
  // starts a new row: 30 + 4 + 30 is 64.
  EXPECT_EQ(Part("column").Size().y, 5 + 40 + 10 + 64 + 15);
  // The layout overrules the child's anchor but respects its pivot: a row 50 wide in the middle
  // has its top right corner at 25.
  EXPECT_EQ(Part("column/first").Position(), (Vec2{25, -5}));
  EXPECT_EQ(Part("column/free").LocalPosition(), (Vec2{7, 7}));
  // The grid begins at -55, below 5 + 40 + 10, and half a cell further down is -70.
  EXPECT_EQ(Part("column/grid/b").Position(), (Vec2{60, -70}));
  // One row of 30 and a gap of 4 lower; a last row that is not full still starts at the left.
  EXPECT_EQ(Part("column/grid/c").Position(), (Vec2{-60, -104}));
}

TEST_F(UiTest, OnlyAnImageWithoutASizeFollowsItsSprite) {
  Show("/free: {Image: {sprite: Graphics/UI/circle}}\n/fixed: {size: [9, 9], Image: {sprite: Graphics/UI/circle}}");
  const Sprite* other = LoadSprite("Graphics/UI/dot_on");
  for (Image* image : canvas->GetComponentsInChildren<Image>()) image->sprite = other;
  // The size follows the sprite in the next frame, not at the assignment.
  game->Frames(1);
  EXPECT_EQ(Part("free").Size(), other->size);
  EXPECT_EQ(Part("fixed").Size(), (Vec2{9, 9}));
}

TEST_F(UiTest, APressReachesTheTopmostThingThatStopsIt) {
  // Each case puts something over a button and names what the tap in the middle should click. The
  // mask spans 35 to 85, so the wide button under it is cut off before the middle. The turned
  // strip has the middle inside its bounding box, but passes it at a distance of about 57, so the
  // test must follow the real shape.
  const std::pair<const char*, const char*> cases[] = {
      {"{size: [50, 50], Button: {}}", "top"},
      {"{size: [50, 50], Image: {solid: true}}", "under"},
      {"{size: [50, 50], Image: {raycastTarget: true}}", ""},
      {"{Button: {}, /icon: {size: [50, 50], Image: {raycastTarget: true}}}", "top"},
      {"{size: [50, 50], Button: {enabled: false}}", ""},
      {"{size: [50, 50], Button: {interactable: false}}", ""},
      {"{size: [50, 50], Button: {}, CanvasGroup: {interactable: false}}", ""},
      {"{size: [50, 50], Button: {}, CanvasGroup: {blocksRaycasts: false}}", "under"},
      {"{size: [50, 50], Button: {}, Canvas: {sortingOrder: -1}}", "under"},
      {"{size: [50, 50], position: [60, 0], Mask: {}, /wide: {size: [400, 50], Button: {}}}", "under"},
      {"{size: [200, 10], position: [40, 40], rotation: -45, Button: {}}", "under"},
  };
  for (const auto& [top, expected] : cases) {
    Show(std::string("/under: {size: [300, 300], Button: {}}\n/top: ") + top);
    EXPECT_EQ(Tap(0, 0), expected) << top;
    // Earlier canvases stay in the scene, and an active one could take the next case's tap.
    canvas->SetActive(false);
  }
}

TEST_F(UiTest, AClickNeedsTheFingerOnTheButtonAndSurvivesItsDestruction) {
  Show("/button: {size: [100, 100], Button: {}}");
  // Ends 200 from the middle of a button that reaches only 50, so letting go there is no click;
  // the next drag stays inside and is one.
  game->Drag(At(0, 0), At(200, 0));
  EXPECT_EQ(clicks, "");
  game->Drag(At(-30, 0), At(30, 0));
  EXPECT_EQ(std::exchange(clicks, {}), "button");

  game->Press(At(0, 0));
  // The button goes while the finger is still down, so the moves and the release have to cope with
  // a target that no longer exists.
  Part("button").Destroy();
  game->Move(At(20, 0));
  game->Move(At(30, 0));
  game->Release();
  EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, InTheWorldTheFrontSpriteWinsAndTheInterfaceCovers) {
  Listen(*Build(R"(
Camera: {}
/front: {BoxCollider: {}, Button: {}, SpriteRenderer: {sortingOrder: 2}}
/back: {BoxCollider: {size: [4, 1]}, Button: {}, SpriteRenderer: {sortingOrder: 1}}
/sight: {CircleCollider: {radius: 5}, SpriteRenderer: {sortingOrder: 9}}
/cell: {position: [1.5, 0], scale: 0.01, size: [60, 60], Canvas: {mode: WORLD, sortingOrder: 3}, Button: {}}
)"));
  Show("/panel: {position: [-150, 0], size: [60, 60], Image: {raycastTarget: true}}");
  // The sight is drawn above everything here and covers the middle too, but it has no button and
  // so does not stop the press.
  EXPECT_EQ(Tap(0, 0), "front");
  // About a hundred pixels make one unit: this is 0.8 to the right, past the front box but within
  // the back one, which reaches to 2.
  EXPECT_EQ(Tap(80, 0), "back");
  EXPECT_EQ(Tap(150, 0), "cell");
  // The back sprite lies here as well, but the panel on the screen canvas takes the press first.
  EXPECT_EQ(Tap(-150, 0), "");
  // In the world a drag is no click even when it starts and ends over the sprites, unlike the same
  // drag on a canvas button.
  game->Drag(At(-30, 0), At(30, 0));
  EXPECT_EQ(clicks, "");

  for (const Driver::Control& control : game->Controls()) game->Tap(control.point);
  // Controls come with the frontmost first, here by sorting orders 3, 2 and 1, and each gives a
  // point where a tap reaches it.
  EXPECT_EQ(clicks, "cellfrontback");
}

// The rows are 500 + 900 = 1400 high in a view of 400, which leaves 1000 to scroll. A normalized
// position of 1 is the top and 0 the bottom, so 100 units are 0.1.
constexpr const char* kList = R"(
/list:
  size: [200, 400]
  ScrollView: {content: rows, verticalScrollbar: bar}
  /rows:
    anchor: fill_top
    pivot: top
    RowLayout: {vertical: true, fitHeight: true}
    /first: {size: [200, 500], Button: {}}
    /second: {size: [200, 900], Button: {}}
/bar: {position: [150, 0], size: [20, 400], Scrollbar: {handle: handle}, /handle: {}}
)";

TEST_F(UiTest, AListGlidesOnAfterADragAndSpringsBackFromItsEnds) {
  Show(kList);
  const Ref<ScrollView> view = Part("list").GetComponent<ScrollView>();
  // The second row reaches down to here, but the view ends at -200 and what lies outside it cannot
  // be pressed.
  EXPECT_EQ(Tap(0, -250), "");

  game->Drag(At(0, -50), At(0, 50));
  EXPECT_EQ(clicks, "");
  const float released = view->NormalizedPosition().y;
  // The drag moved the list by 100 of 1000. It began and ended over buttons, yet clicked none,
  // because the list had taken it over.
  EXPECT_NEAR(released, 0.9f, 0.02f);
  game->Wait(4);
  EXPECT_LT(view->NormalizedPosition().y, released - 0.1f);
  // At rest a tap clicks again. The list has moved by more than 200, so the first row now ends
  // above this point.
  EXPECT_EQ(Tap(0, -190), "second");

  view->SetVerticalPosition(1);
  game->Press(At(0, 150));
  game->Move(At(0, -150));
  // Pulling down from the top carries the list past its end for as long as the finger holds it;
  // the spring back comes only after the release.
  EXPECT_GT(view->NormalizedPosition().y, 1.02f);
  game->Release();
  game->Wait(2);
  EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-4f);

  Input::Get().ReportWheel(-1);
  game->Frames(1);
  EXPECT_LT(view->NormalizedPosition().y, 0.95f);
}

TEST_F(UiTest, AScrollbarKeepsItsValueWhileTheListIsFilledAndCanBeDragged) {
  Show(kList);
  const Ref<Scrollbar> bar = Part("bar").GetComponent<Scrollbar>();
  bar->SetValue(0.25f);
  Part("list/rows/second").SetSize({200, 1900});
  game->Frames(2);
  // The value must hold while the content grows to 2400. Of the 2000 to scroll, three quarters lie
  // above the view, which puts the rows at 1500.
  EXPECT_NEAR(bar->Value(), 0.25f, 1e-4f);
  EXPECT_NEAR(Part("list/rows").LocalPosition().y, 1500, 0.1f);

  // Ends 50 above the top of the bar, so the value stops at its limit and the rows return to 0.
  game->Drag(At(150, -80), At(150, 250));
  EXPECT_NEAR(Part("list/rows").LocalPosition().y, 0, 0.1f);
}

TEST_F(UiTest, TextWrapsAtSpacesThenShrinksThenOverflows) {
  Show("/label: {Text: {fontSize: 20}}");
  Text& text = *Part("label").GetComponent<Text>();
  // Wrapping is tried first, at the full size of 20. If the lines do not fit the box, the font
  // shrinks, as it does for a long word without spaces; only when that is not enough does the text
  // overflow. A box of no size sets no limit, tags take no room, and a path is broken although it
  // has no spaces. The last case is malformed UTF-8, which must still give a line.
  const struct {
    const char* words;
    Vec2 box;
    int lines;
    bool shrunk;
    bool overflows;
  } cases[] = {
      {"One two three four", {0, 0}, 1, false, false},
      {"One two three four", {110, 60}, 2, false, false},
      {"One two three four", {130, 22}, 1, true, false},
      {"One\n\ntwo", {200, 100}, 3, false, false},
      {"Headquarters", {100, 100}, 1, true, false},
      {"Kept in\n/home/somebody/a/very/long/folder/of/saves/", {100, 200}, 6, false, false},
      {"마을을 지켜 주세요", {110, 60}, 2, false, false},
      {"<color=#ff0000>One</color>", {50, 20}, 1, false, false},
      {"One two three four", {60, 12}, 2, true, true},
      {"\xff\xe2", {60, 20}, 1, false, false},
  };
  for (const auto& [words, box, lines, shrunk, overflows] : cases) {
    SCOPED_TRACE(words);
    text.text = words;
    text.Object().SetSize(box);
    // The layout answers for the new text and box at once, without a frame in between.
    EXPECT_EQ(text.Layout().lineCount, lines);
    EXPECT_EQ(text.Layout().fontSize < 20, shrunk);
    // The label is the only text on show, so the number of clipped texts is 0 or 1 and can be
    // compared with the flag.
    EXPECT_EQ(Ui::Get().ClippedTexts().size(), overflows);
  }
}

TEST_F(UiTest, ListsOnlyWhatCanBeSeenOrReached) {
  Show(R"(
/hidden: {size: [50, 50], Button: {}, CanvasGroup: {alpha: 0}, Text: {text: faded}}
/half: {position: [0, 100], size: [300, 50], Button: {}, Text: {text: shown}}
/away: {position: [900, 0], size: [50, 50], Button: {}, Text: {text: away}}
/cover: {size: [100, 400], Image: {raycastTarget: true}}
)");
  EXPECT_THAT(game->Texts(), ElementsAre("shown"));
  ASSERT_EQ(game->Controls().size(), 1u);
  // The cover hides the middle 100 of a button 300 wide, so a tap by name has to aim at a side
  // that is still free.
  game->Tap("half");
  EXPECT_EQ(clicks, "half");
  canvas->SetActive(false);
  EXPECT_THAT(game->Controls(), IsEmpty());
}

TEST_F(UiTest, AControlIsCoveredByWhatIsDrawnAboveItReachesOverItsEdgeAndIsNoPartOfIt) {
  // The strip overlaps its card by 20, from -50 to -30, and is wider than it. The shelf's upper
  // edge at -250 only touches the lower edge of card_3. The plug leaves a rim of 2 units around
  // it, which counts as nothing left to tap.
  Show(R"(
/backdrop: {anchor: fill, Button: {}, Image: {solid: true}}
/card:
  position: [0, 200]
  size: [200, 100]
  Button: {}
  Image: {solid: true}
  /badge: {position: [100, 50], size: [40, 40], Image: {solid: true}}
/card_2: {position: [0, 0], size: [200, 100], Button: {}, Image: {solid: true}}
/strip: {position: [0, -50], size: [400, 40], Image: {solid: true}}
/ghost: {position: [0, 200], size: [300, 30], Image: {solid: true, color: "#ffffff00"}}
/card_3: {position: [0, -200], size: [200, 100], Button: {}, Image: {solid: true}}
/shelf: {position: [0, -252], size: [300, 4], Image: {solid: true}}
/sticker: {position: [0, -200], size: [40, 40], Image: {solid: true}}
/row:
  position: [0, 400]
  size: [220, 100]
  Image: {solid: true}
  /button: {size: [200, 100], Button: {}, Image: {solid: true}}
  /icon: {size: [40, 40], Image: {solid: true}}
/card_4: {position: [-200, -400], size: [100, 100], Button: {}, Image: {solid: true}}
/lid: {position: [-200, -400], size: [120, 120], Image: {solid: true, raycastTarget: true}}
/card_5: {position: [200, -400], size: [100, 100], Button: {}, Image: {solid: true}}
/plug: {position: [200, -400], size: [96, 96], Image: {solid: true, raycastTarget: true}}
/card_6: {position: [-220, 100], size: [200, 100], Button: {}, Image: {solid: true}}
/notice:
  position: [-220, 100]
  size: [240, 40]
  CanvasGroup: {blocksRaycasts: false}
  /plate: {anchor: fill, Image: {solid: true}}
)");
  // The strip reaches over a card's edge, the sticker lies on a card without belonging to it, and the lid and the plug
  // leave no part of theirs to tap. The badge is the card's own, the icon is drawn on the same row as its button, the
  // ghost shows nothing, the shelf meets the card along a hairline, the notice lets every press through to the card for
  // the moment that it shows, and the backdrop lies under everything.
  EXPECT_THAT(Ui::Get().CoveredControls(),
              testing::UnorderedElementsAre("object/card_2 < object/strip", "object/card_3 < object/sticker",
                                            "object/card_5 < object/plug", "object/card_4 < object/lid"));
}

}  // namespace
}  // namespace vosk
