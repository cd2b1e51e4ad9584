/*
 * Checks the life of objects and components in a scene: the order of their hooks, when destruction
 * takes effect, and how loads, anchors and events behave. Probes log the hooks they get, and a
 * reaction hung on a hook changes the scene from inside it. Destroyed objects last until the end
 * of a frame, so the tests run one before they look at what is left.
 */
#include "engine/Engine.h"
#include "engine/Probe.h"
#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentHearsOfItsLifeInOrderAndIsFreedAtTheEndOfTheFrame) {
  const auto parent = SceneObject::Create("parent");
  // Under an inactive parent the child's component is not even created; create and enable come at
  // once when the parent is switched on, and start waits for a frame.
  parent->SetActive(false);
  const auto probe = MakeProbe("child", parent);
  game->Frames(1);
  EXPECT_EQ(probe->Take(), "");

  parent->SetActive(true);
  EXPECT_EQ(probe->Take(), "create enable");
  game->Frames(2);
  probe->SetEnabled(false);
  game->Frames(2);
  probe->SetEnabled(true);
  // Start comes only once: switching the component on again brings a second enable but no second
  // start.
  EXPECT_EQ(probe->Take(), "start disable enable");
  EXPECT_EQ(probe->frames, 2);

  std::string last;
  // The log has to be taken inside the hook, since the probe is gone after the frame. "destroy" is
  // noted before the reaction runs, so it is included.
  probe->on["destroy"] = [&] { last = probe->Take(); };
  parent->Destroy();
  parent->Destroy();
  EXPECT_TRUE(probe);
  game->Frames(1);
  EXPECT_EQ(last, "disable destroy");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Take(), std::logic_error);
  EXPECT_EQ(World::Get().ObjectCount(), 1);
}

TEST_F(SceneTest, HooksMayRearrangeAnythingIncludingTheirCaller) {
  const auto first = MakeProbe();
  const auto second = MakeProbe();
  Ref<Probe> born;
  first->on["frame"] = [&] {
    second->SetActive(false);
    first->Destroy();
    born = MakeProbe();
    // Hung on after creation, when create and enable have already been noted. Start switches the
    // object off before its first frame call, which is why frames stays at 0.
    born->on["start"] = [&] { born->SetActive(false); };
  };
  first->on["destroy"] = [&] { second->Object().Destroy(); };
  game->Frames(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(born->Take(), "create enable start disable");
  EXPECT_EQ(born->frames, 0);

  born->on["enable"] = [&] { born->SetActive(false); };
  born->SetActive(true);
  EXPECT_EQ(born->Take(), "enable disable");
}

TEST_F(SceneTest, AFailingCallCostsOneErrorLineAndNothingElse) {
  const auto broken = MakeProbe();
  const auto sound = MakeProbe();
  broken->on["frame"] = [] { (void)List<int>{1}[1]; };
  game->Frames(3);
  EXPECT_EQ(sound->frames, 3);
  // Three frames with a failing hook leave one line in the log, while the other probe gets all of
  // its frames.
  EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"Probe: index 1 is outside a list of 1"});
}

TEST_F(SceneTest, PhysicsStepsFiftyTimesASecondOfGameTime) {
  const auto probe = MakeProbe();
  for (const auto& [scale, steps] : {std::pair(1.f, 50), {2.f, 100}, {0.f, 0}}) {
    Time::SetScale(scale);
    probe->physicsSteps = 0;
    game->Wait(1);
    // A step may fall on either side of the second's edge, so one more or less is allowed.
    EXPECT_NEAR(probe->physicsSteps, steps, 1);
  }
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptObjects) {
  StartEngine({"scenes=[Test/First, Test/Second]"});
  Content::Get().AddTemplates("Test/First:\n  /a: {/b: {}}\n  /kept: {/b: {}}\nTest/Second:\n  /c: {}\n", "test.yaml");
  game->Launch();
  const auto leaving = SceneObject::Find("a/b");
  // Keeping a child keeps the root it hangs from as well: after the load it is still found at
  // kept/b.
  SceneObject::Find("/kept/b")->KeepAcrossScenes();
  // A leading slash asks for a root object; without one, as in the search for "b" below, the name
  // is found at any depth.
  EXPECT_FALSE(SceneObject::Find("/b"));

  Engine::Get().LoadScene(1);
  // The load waits for the next frame, so the old objects are still there right after the call.
  EXPECT_TRUE(leaving && Engine::Get().IsLoadingScene());
  game->Frames(1);
  EXPECT_FALSE(leaving || Engine::Get().IsLoadingScene());
  EXPECT_EQ(SceneObject::Find("b")->Path(), "kept/b");
  EXPECT_TRUE(SceneObject::Find("c"));
}

TEST_F(SceneTest, PlacesFollowParentsAndAnchors) {
  const auto root = Build(R"(
position: [10, 0]
size: [200, 100]
scale: 2
/corner: {anchor: top_right, position: [-5, -5]}
/sheet: {anchor: fill, margin: [10, 20, 30, 0]}
/arm: {rotation: 90, /hand: {position: [3, 0]}})");
  // The corner lies at half the size less 5, which is (95, 45); doubled by the scale and moved by
  // 10 it gives (200, 90).
  EXPECT_EQ(root->FindChild("corner")->Position(), (Vec2{200, 90}));
  // Margins run left, top, right, bottom: 200 - 10 - 30 is 160 and 100 - 20 - 0 is 80.
  EXPECT_EQ(root->FindChild("sheet")->Size(), (Vec2{160, 80}));
  EXPECT_EQ(root->FindChild("sheet")->Position(), (Vec2{-10, -20}));
  root->SetSize({400, 100});
  EXPECT_EQ(root->FindChild("corner")->Position(), (Vec2{400, 90}));

  const auto hand = root->FindChild("arm/hand");
  hand->SetParent(nullptr);
  // Leaving its parents keeps the hand where it was seen: 3 along the arm, turned upwards and
  // doubled, is 6 above the root's 10.
  EXPECT_NEAR(Distance(hand->LocalPosition(), {10, 6}), 0, 1e-4);
  EXPECT_EQ(hand->LocalScale(), (Vec2{2, 2}));
  EXPECT_THROW(root->SetParent(root->FindChild("arm")), std::logic_error);
}

struct Listener : Component {
  void Hear(int value) { heard += value; }
  // Counts double, so that the sum tells which of the two methods ran: 1, 2 or both for 3.
  void HearTwice(int value) { heard += 2 * value; }
  int heard = 0;
};

TEST_F(SceneTest, ListenersAreRemovedByOwnerAndMethodAndEndWithTheirOwner) {
  const auto a = SceneObject::Create("a")->AddComponent<Listener>();
  const auto b = SceneObject::Create("b")->AddComponent<Listener>();
  Event<int> event;
  for (Listener* listener : {a.Get(), b.Get()}) {
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::HearTwice);
  }
  event.Remove(a, &Listener::Hear);
  event(1);
  EXPECT_EQ(std::pair(a->heard, b->heard), std::pair(2, 3));
  b->Destroy();
  game->Frames(1);
  event(1);
  EXPECT_EQ(a->heard, 4);
}

TEST_F(SceneTest, AListenerMayChangeOrDestroyItsEvent) {
  const auto owner = SceneObject::Create("a")->AddComponent<Listener>();
  auto event = std::make_unique<Event<int>>();
  event->Add(owner.Get(), [&](int) {
    // Changes made during a call: the removed listener is not called any more, the added one not
    // yet, and HearTwice still gets its turn although the event itself is gone. That makes 2.
    event->Remove(owner, &Listener::Hear);
    event->Add(owner.Get(), &Listener::Hear);
    event.reset();
  });
  event->Add(owner.Get(), &Listener::Hear);
  event->Add(owner.Get(), &Listener::HearTwice);
  (*event)(1);
  EXPECT_EQ(owner->heard, 2);
}

}  // namespace
}  // namespace vosk
