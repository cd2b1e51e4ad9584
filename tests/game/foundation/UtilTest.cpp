/*
 * Pins down the results of the shared helpers, from formatting, dates and angles to text effects,
 * singletons and the object pool. The tests of pure functions need no engine and use plain TEST.
 * The others run on the EngineTest fixture, whose `game` lets frames and time pass, because what
 * they check depends on scene objects, coroutine timing or destruction. PoolTest adds a template
 * of its own for the pool to copy.
 */
#include "game/foundation/Util.h"

#include <numeric>
#include <set>

#include "engine/content/Content.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/Conversions.h"
#include "game/foundation/DebugRay.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/TextEffects.h"
#include "game/foundation/TextManager.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

// D2 sets a least width, so 123 keeps its three digits, and n0 rounds, so 1999.7 becomes 2,000.
// Inserted text is not scanned again: a "{1}" passed for {0} stays as it is. A placeholder with no
// argument, no number or no closing brace is left in the text.
TEST(Format, FillsPlaceholdersInTheirForms) {
  const std::pair<std::string, std::string> cases[] = {
      {Util::Format("{1} and {0}, {1}", 1, "b"), "b and 1, b"},
      {Util::Format("{0:n0} {1:n0} {2:n0}", 1234567, -123456, 999), "1,234,567 -123,456 999"},
      {Util::Format("{0:D2}:{1:D2} Wave_{0:0000}", 7, 123), "07:123 Wave_0007"},
      {Util::Format("{0:F1} {0:0.00} {0} {1:n0}", 2.5f, 1999.7), "2.5 2.50 2.5 2,000"},
      {Util::Format("{0}", SkillType::AIR_DROP), "AIR_DROP"},
      {Util::Format("{0}{1}", "{1}", "x"), "{1}x"},
      {Util::Format("{3} {a} { {0", 1), "{3} {a} { {0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(DateTime, ReadsOnlyWellFormedHttpDates) {
  // The number is in seconds since the start of 1970, UTC.
  EXPECT_EQ(DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime{784111777});
  // In turn: nothing at all, a zone other than GMT, a 31st of November, an unknown month, hour 24,
  // the older long form of the date, and numbers with a sign.
  for (const char* text :
       {"", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Noz 1994 08:49:37 GMT",
        "Sun, 06 Nov 1994 24:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, -6 Nov -994 08:49:37 GMT"}) {
    EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
  }
}

TEST(Geometry, FacingsChangeAtTheirExactAngles) {
  using enum FaceDirection;
  // The diagonals are the borders. 45 still faces RIGHT and 135 already LEFT, while -45 is FORWARD
  // and -135 is LEFT. With two sides to choose from, straight up goes to LEFT and straight down to
  // RIGHT.
  const std::tuple<Vec2, float, FaceDirection, FaceDirection> cases[] = {
      {{0, 0}, 0, RIGHT, RIGHT},    {{1, 1}, 45, RIGHT, RIGHT},     {{0, 1}, 90, BACK, LEFT},
      {{-1, 1}, 135, LEFT, LEFT},   {{-1, 0}, 180, LEFT, LEFT},     {{1, -1}, -45, FORWARD, RIGHT},
      {{-1, -1}, -135, LEFT, LEFT}, {{0, -1}, -90, FORWARD, RIGHT},
  };
  for (const auto& [to, angle, facing, side] : cases) {
    EXPECT_EQ(Util::GetAngle({}, to), angle);
    EXPECT_EQ(Util::GetDirection(angle), facing) << angle;
    EXPECT_EQ(Util::GetDirectionSide(angle), side) << angle;
  }
  // Results wrap into the range of -180 to 180: 170 + 90 = 260 becomes -100, and -170 - 90 = -260
  // becomes 100.
  EXPECT_EQ(Util::GetPerpendicularAngle(170, true), -100);
  EXPECT_EQ(Util::GetPerpendicularAngle(-170, false), 100);
}

TEST(Conversions, GoThereAndBack) {
  const List<int> numbers{0, -5, 123456789};
  EXPECT_EQ(Conversions::ByteArrayToIntArray(Conversions::IntArrayToByteArray(numbers)), numbers);
  EXPECT_EQ(Conversions::IntArrayToString(numbers), "0 -5 123456789");
  EXPECT_EQ(Conversions::StringToIntArray("0 -5 123456789"), numbers);
  EXPECT_EQ(Conversions::ByteArrayToString(Conversions::StringToByteArray("907")), "907");
  EXPECT_EQ(Conversions::SwapBytes(0x01020304), 0x04030201u);
}

using FoundationTest = EngineTest;

TEST_F(FoundationTest, DayKeysAndDurations) {
  // A day key is the year and the day within it, counted from 1. 2024 is a leap year, so its last
  // day is 366, and day 61 is 31 + 29 + 1, the first of March.
  EXPECT_EQ(Util::GetDayString(DateTime::FromDate(2024, 12, 31)), "2024_366");
  EXPECT_EQ(Util::GetDateTime(std::string("2024_61")).DateText(), "2024-03-01");
  // A malformed key gives a fixed date instead of an error. Day 0 counts as malformed, since days
  // start at 1.
  for (const std::string nonsense : {"", "2024", "x_y", "2024_0", "99999999_1"}) {
    EXPECT_EQ(Util::GetDateTime(nonsense).DateText(), "2030-01-31") << nonsense;
  }
  // This form has no hours, so the minutes run past 59.
  EXPECT_EQ(Util::GetTimeString(3601), "60:01");
  EXPECT_EQ(Util::GetTimeDayString(86399), "23:59:59");
  // From one day on the seconds are dropped: 90061 is 86400 + 3600 + 60 + 1, and the last second
  // is not shown.
  EXPECT_EQ(Util::GetTimeDayString(90061), "1d 01:01");
  // Shows the largest unit alone, rounded down, and nothing smaller than minutes: 59 seconds are
  // 0m.
  EXPECT_EQ(Util::GetTimeAmount(59) + Util::GetTimeAmount(3600) + Util::GetTimeAmount(86400), "0m1h1d");
}

TEST_F(FoundationTest, ChanceReachesEveryOrderAndOnlyTheEdgesAskedFor) {
  std::set<std::vector<int>> orders;
  std::set<bool> edges;
  // Three items have six orders. In 100 rounds the chance of missing one of them is below one in a
  // million.
  for (int i = 0; i < 100; ++i) {
    List<int> list{1, 2, 3};
    Util::Shuffle(list);
    orders.insert(list);
    const Vec2 point = Util::GetSidePosition({1, 2, 4, 4}, false, true, false, true);
    EXPECT_TRUE(point.x == 1 || point.y == 2);
    // The set reaches two entries when a point off the edge x = 1 has come up as well, and the
    // check above puts that point on y = 2.
    edges.insert(point.x == 1);
  }
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(edges.size(), 2u);

  List<int> many(1000);
  std::iota(many.begin(), many.end(), 0);
  Util::Shuffle(many);
  // A fair shuffle leaves 1000 numbers sorted once in 1000! tries, so this does not fail by
  // chance.
  EXPECT_FALSE(std::ranges::is_sorted(many));
}

TEST_F(FoundationTest, TextEffectsEndOnTheirWholeText) {
  const Ref<Text> label = Build("Text: {}")->GetComponent<Text>();
  label->Start(TextEffects::RevealLines(label, "a\nb", 1));
  // The first line is there as soon as the effect starts, before a frame has passed.
  EXPECT_EQ(label->text, "a");
  game->Wait(1.1);
  EXPECT_EQ(label->text, "a\nb");

  label->Start(TextEffects::CountUp(label, 4000, 1, 0.25f));
  game->Wait(0.6);
  // The count moves in steps of a quarter of a second. After 0.6 seconds two of the four steps are
  // done, which is half of 4000.
  EXPECT_EQ(label->text, "2,000");
  game->Wait(1);
  EXPECT_EQ(label->text, "4,000");
}

TEST_F(FoundationTest, ADebugRayShowsUpToItsHitForOneFrame) {
  Build("{position: [3, 0], BoxCollider: {size: [2, 2]}}");
  const LayerMask mask = LayerMask::All();
  EXPECT_TRUE(Util::DebugRaycast({}, {1, 0}, 9, mask, false));
  EXPECT_FALSE(FindComponent<SpriteRenderer>());

  Util::DebugRaycast({}, {1, 0}, 9, mask, true);
  // The box is centred on x = 3 and two wide, so the ray meets it at x = 2 and is drawn no
  // further, though its length is 9.
  EXPECT_NEAR(FindComponent<SpriteRenderer>()->Bounds().Max().x, 2, 0.01);
  game->Frames(2);
  EXPECT_FALSE(FindComponent<SpriteRenderer>());
}

// A type used nowhere else, so no instance can exist before the test asks for one.
struct Lighthouse : Singleton<Lighthouse> {};

TEST_F(FoundationTest, AManagerIsMadeWhenMissingAndFoundAgainWhenItsTwinGoes) {
  EXPECT_FALSE(Lighthouse::HasInstance());
  const Ref<Lighthouse> first = &Lighthouse::Instance();
  EXPECT_EQ(first->Object().Name(), "Lighthouse");

  // The second instance must neither replace the first while it lives nor leave the lookup empty
  // when it is destroyed.
  const Ref<SceneObject> twin = SceneObject::Create("twin");
  twin->AddComponent<Lighthouse>();
  EXPECT_EQ(&Lighthouse::Instance(), first);
  twin->Destroy();
  game->Frames(1);
  EXPECT_EQ(&Lighthouse::Instance(), first);
}

// The pool puts its prefix before each name, so the tests ask for "sign" and get copies of
// Pool/sign.
class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Content::Get().AddTemplates("Pool/sign: {TextSetter: {}}", "pool.yaml");
  }
  Ref<TextSetter> Get() { return pool.Get("sign", nullptr); }

  ObjectPooler<TextSetter> pool{"Pool/"};
};

TEST_F(PoolTest, HandsBackTheOldestOnceEach) {
  const Ref<TextSetter> first = Get(), second = Get();
  first->SetActive(false);
  // `first` is returned twice on purpose. Were it queued twice, the third Get below would hand out
  // an object already in use.
  for (TextSetter* returned : {first, second, first}) pool.Put(returned);

  const Ref<SceneObject> parent = Build("position: [5, 5]");
  EXPECT_EQ(pool.Get("sign", parent, {2, 2}, {1, 3}), first);
  // The position passed in is in world space: {1, 3} under a parent at {5, 5} is {-4, -2} locally.
  EXPECT_EQ(first->Object().LocalPosition(), (Vec2{-4, -2}));
  // Get leaves switching on to its caller: the object was inactive when it was returned and still
  // is.
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(Get(), second);
  EXPECT_NE(Get(), first);

  pool.Put(first);
  EXPECT_EQ(pool.GetRemove("sign"), first);
  EXPECT_FALSE(pool.Has("sign"));
}

TEST_F(PoolTest, ReplacesWhatWasDestroyedWhileItWaited) {
  const Ref<TextSetter> lost = Get();
  pool.Put(lost);
  // The pool still holds the destroyed object, so Get has to notice that and make a new copy.
  lost->Object().Destroy();
  game->Frames(1);
  const Ref<TextSetter> fresh = Get();
  ASSERT_TRUE(fresh);

  pool.Put(fresh);
  pool.Clear();
  game->Frames(1);
  // Clear destroys the waiting objects and does not merely forget them, which the Ref shows by
  // turning false.
  EXPECT_FALSE(fresh);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_THROW(pool.Get("nothing", nullptr), ContentError);
}

}  // namespace
}  // namespace vosk
