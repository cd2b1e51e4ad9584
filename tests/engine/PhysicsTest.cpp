/*
 * Places colliders by hand, runs a few frames and compares the contacts that each object heard,
 * written as a short string. `Add` gives an object a `Probe`, which notes events by the other's
 * name and can run a handler on one. `Take` hands over the notes and empties them, so each check
 * covers what happened since the last. Most shapes keep their default size, one unit across. The
 * ray tests ask directly, without waiting for contacts.
 */
#include "engine/Probe.h"
#include "engine/content/Node.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Default meets itself and Ghost meets nothing.
    Layers::Get().Define(Node::Parse("{Default: [Default], Ghost: []}", "test"));
  }

  Ref<Probe> Add(const std::string& name, const std::string& yaml) {
    const auto object = Build(yaml);
    object->SetName(name);
    const auto probe = object->AddComponent<Probe>();
    // Drops what was noted up to the start, so that the strings begin with contacts.
    probe->on["start"] = [probe] { probe->Take(); };
    return probe;
  }
  void Step() { game->Frames(2); }
};

TEST_F(PhysicsTest, BothSidesHearOfContactsThatTheLayersAllow) {
  const auto area = Add("area", "CircleCollider: {radius: 1, isTrigger: true}");
  // Its left edge is at 0.9, just inside the circle of radius 1.
  const auto body = Add("body", "position: [1.4, 0]\nBoxCollider: {}");
  const auto wall = Add("wall", "position: [9, 0]\nrotation: 45\nBoxCollider: {}");
  const auto ghost = Add("ghost", "layer: Ghost\nBoxCollider: {}");
  Step();
  body->SetPosition({7.9f, 0});
  Step();
  // The turned wall is a diamond reaching 0.71 from (9, 0). The body's nearest corner (8.6, 0.4)
  // is 0.4 + 0.4 = 0.8 away along the axes, so they part although their bounding boxes still
  // overlap.
  body->SetPosition({8.1f, 0.9f});
  Step();
  EXPECT_EQ(area->Take(), "+body -body");
  EXPECT_EQ(body->Take(), "+area -area bump:wall part:wall");
  EXPECT_EQ(ghost->Take(), "");
}

TEST_F(PhysicsTest, SwitchingOffEndsAContactAndSwitchingOnInsideBeginsOne) {
  const auto area = Add("area", "CircleCollider: {radius: 2, isTrigger: true}");
  const auto body = Add("body", "BoxCollider: {}");
  Step();
  body->GetComponent<Collider>()->SetEnabled(false);
  // No step lies between, so switching off tells of the exit at once.
  EXPECT_EQ(area->Take(), "+body -body");
  body->GetComponent<Collider>()->SetEnabled(true);
  Step();
  // Off and on again before any step must still give an exit and a new enter.
  body->SetActive(false);
  body->SetActive(true);
  Step();
  body->Object().Destroy();
  Step();
  EXPECT_EQ(area->Take(), "+body -body +body -body");
}

TEST_F(PhysicsTest, AContactMayRemoveEitherSideAndEntersStillPairWithExits) {
  const auto shot = Add("shot", "CircleCollider: {isTrigger: true}");
  const auto a = Add("a", "position: [0.8, 0]\nBoxCollider: {}");
  const auto b = Add("b", "position: [-0.8, 0]\nBoxCollider: {}");
  // Whichever contact comes first removes the shot while contacts are still being told. The 40 new
  // colliders make their storage grow at that same moment.
  shot->on["+a"] = shot->on["+b"] = [&] {
    shot->SetActive(false);
    shot->Object().Destroy();
    for (int i = 0; i < 40; ++i) Build("position: [50, 50]\nlayer: Ghost\nBoxCollider: {}");
  };
  Step();
  // Either box may be the one told, hence the joined strings, but it must hear both the enter and
  // the exit.
  EXPECT_EQ(a->Take() + b->Take(), "+shot -shot");
}

TEST_F(PhysicsTest, NoComponentHearsAnExitBeforeItsEnter) {
  // Tries both sides, since the one told first may be the older or the younger.
  for (const bool olderLeaves : {true, false}) {
    const auto older = Add("unit", "CircleCollider: {isTrigger: true}");
    const auto younger = Add("unit", "BoxCollider: {}");
    const auto leaver = olderLeaves ? older : younger;
    const auto bystander = leaver->Object().AddComponent<Probe>();
    bystander->on["start"] = [&] { bystander->Take(); };
    // Ends the contact from within its own enter, before the second probe on the same object may
    // have heard of it.
    leaver->on["+unit"] = [&] { leaver->GetComponent<Collider>()->SetEnabled(false); };
    Step();
    EXPECT_EQ(bystander->Take(), "+unit -unit") << olderLeaves;
    older->SetActive(false);
    younger->SetActive(false);
    // Its handler refers to a variable of this pass of the loop.
    bystander->on.clear();
  }
}

TEST_F(PhysicsTest, APolygonMayBeConcaveAndKeepsItsContactsWhenReplaced) {
  const auto sight =
      Add("sight", "PolygonCollider: {isTrigger: true, points: [[-3, -3], [3, -3], [0, 0], [3, 3], [-3, 3]]}");
  Add("seen", "position: [-2, 0]\nBoxCollider: {}");
  Add("hidden", "position: [2, 0]\nCircleCollider: {}");
  Step();
  EXPECT_EQ(sight->Take(), "+seen");
  // Without that corner the shape is a full square, which now reaches the circle at (2, 0). The
  // box it already touched is not announced again.
  sight->GetComponent<PolygonCollider>()->points.RemoveAt(2);
  Step();
  EXPECT_EQ(sight->Take(), "+hidden");
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderEvenFromInside) {
  Add("box", "position: [3, 0]\nBoxCollider: {}");
  Add("circle", "position: [6, 0]\nCircleCollider: {}");
  Add("triangle", "position: [0, 4]\nPolygonCollider: {points: [[-1, 0], [1, 0], [0, 1]]}");
  Add("ghost", "position: [1, 0]\nlayer: Ghost\nBoxCollider: {}");
  const struct {
    Vec2 origin, direction;
    float length;
    std::string hit;
    float distance;
  } rays[] = {
      {{0, 0}, {5, 0}, 10, "box", 2.5f},   {{0, 0}, {1, 0}, 2.4f, "", 0},     {{9, 0}, {-1, 0}, 10, "circle", 2.5f},
      {{0, 0}, {0, 1}, 10, "triangle", 4}, {{6, 0}, {0, 1}, 10, "circle", 0}, {{3, 0}, {0, 0}, 10, "box", 0},
      {{2, 0}, {0, 0}, 10, "", 0},         {{NAN, 0}, {1, 0}, 10, "", 0},     {{0, 0}, {1, 0}, INFINITY, "box", 2.5f}};
  // A direction counts without its length: {5, 0} still gives 2.5. A zero direction tests just the
  // origin, which lies in the box at (3, 0) but in nothing at (2, 0). The ghost is nearer than the
  // box, but the mask leaves it out.
  for (const auto& ray : rays) {
    const RayHit hit = Raycast(ray.origin, ray.direction, ray.length, Layers::Get().Mask("Default"));
    EXPECT_EQ(hit ? hit.collider->Object().Name() : "", ray.hit);
    EXPECT_NEAR(hit.distance, ray.distance, 1e-4) << ray.hit;
  }
}

TEST_F(PhysicsTest, TheSameRaySeesCollidersComeAndGo) {
  // No step runs between the rays, so each must see the colliders as they are at that moment.
  const auto hits = [] { return static_cast<bool>(Raycast({0, 0}, {1, 0}, 3, LayerMask::All())); };
  EXPECT_FALSE(hits());
  const auto wall = Add("wall", "position: [2, 0]\nBoxCollider: {}");
  EXPECT_TRUE(hits());
  wall->SetActive(false);
  EXPECT_FALSE(hits());
}

TEST_F(PhysicsTest, DegenerateShapesAreHarmless) {
  const auto area = Add("area", "CircleCollider: {radius: 5, isTrigger: true}");
  // The shapes stand inside the large circle, so one that still counted as touching would show up
  // in its notes.
  for (const char* shape : {"CircleCollider: {radius: 0}", "BoxCollider: {size: [0, 0]}", "PolygonCollider: {}",
                            "PolygonCollider: {points: [[1, 1], [1, 1], [1, 1]]}", "scale: 0\nBoxCollider: {}"}) {
    Build(shape);
  }
  Build("BoxCollider: {}")->SetLocalPosition({NAN, INFINITY});
  Step();
  EXPECT_EQ(area->Take(), "");
}

}  // namespace
}  // namespace vosk
