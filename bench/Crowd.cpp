// The engine alone under a crowd: moving bodies, triggers that count, short rays and sorting.
#include <benchmark/benchmark.h>

#include <random>

#include "Session.h"
#include "engine/Engine.h"
#include "engine/content/Node.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

namespace vosk {
namespace {

// One instance is shared by all walkers and watchers of a run. The totals show whether two runs
// did the same work, without which their times cannot be compared.
struct Counts {
  long enters = 0;
  long exits = 0;
  long rayHits = 0;
};

class Watcher : public Component {
 public:
  Counts* counts = nullptr;

 private:
  void OnTriggerEnter(Collider&) override { ++counts->enters; }
  void OnTriggerExit(Collider&) override { ++counts->exits; }
};

class Walker : public Component {
 public:
  Counts* counts = nullptr;
  Ref<SpriteRenderer> sprite;
  Vec2 heading;
  float side = 0;
  LayerMask walls;

 private:
  // Moves first and turns afterwards: a walker may stand up to one step outside the square, and
  // the reversed heading brings it back in on the next step. At x = -0.01 with heading.x now 1,
  // the next x is about 0.007, so it does not turn again at once.
  void OnPhysicsStep() override {
    // The square root of one half, which gives the slanting directions the same length of 1 as the
    // straight ones.
    constexpr float kSlant = 0.70710678f;
    constexpr Vec2 kRays[] = {{1, 0},  {kSlant, kSlant},   {0, 1},  {-kSlant, kSlant},
                              {-1, 0}, {-kSlant, -kSlant}, {0, -1}, {kSlant, -kSlant}};
    const Vec2 place = Object().LocalPosition() + heading * kStep;
    if (place.x < 0 || place.x > side) heading.x = -heading.x;
    if (place.y < 0 || place.y > side) heading.y = -heading.y;
    Object().SetLocalPosition(place);
    for (const Vec2 ray : kRays) counts->rayHits += static_cast<bool>(Raycast(place, ray, 0.3f, walls));
    // A lower place gets a higher order: y = 2.5 gives -250 and y = 1 gives -100. The cast drops
    // the fraction, so walkers less than 0.01 apart in height may share an order.
    sprite->sortingOrder = static_cast<int>(place.y * -100);
  }

  static constexpr float kStep = 1.f / 60;
};

template <class T>
T& AddCollider(SceneObject& object, const char* layer) {
  object.SetLayer(Layers::Get().Index(layer));
  return *object.AddComponent<T>();
}

void Populate(int units, Counts& counts) {
  // The fixed seed gives the same crowd in every run. The fraction is worked out by hand because
  // the standard distributions may turn the same generator into other numbers in another library.
  std::minstd_rand generator(12345);
  const auto draw = [&] { return static_cast<float>(static_cast<double>(generator()) / 2147483647); };
  // The area equals the number of units, so the density stays the same at every size and only the
  // amount of work grows: 250 units get a side of about 15.8, and 4000 about 63.2.
  const float side = std::sqrt(static_cast<float>(units));
  const auto placed = [&](const char* name) -> SceneObject& {
    SceneObject& object = *SceneObject::Create(name);
    object.SetLocalPosition(Vec2{draw(), draw()} * side);
    return object;
  };

  for (int i = 0; i < units / 10; ++i) AddCollider<BoxCollider>(placed("wall"), "Wall");
  for (int i = 0; i < units; ++i) {
    SceneObject& unit = placed("unit");
    AddCollider<BoxCollider>(unit, i % 2 ? "OddBody" : "EvenBody").size = {0.4f, 0.6f};
    Walker& walker = *unit.AddComponent<Walker>();
    walker.counts = &counts;
    walker.sprite = unit.AddComponent<SpriteRenderer>();
    walker.heading = Vec2::FromAngle(draw() * 360);
    walker.side = side;
    walker.walls = Layers::Get().Mask("Wall");

    // A child object of its own, because a layer belongs to the whole object: the unit keeps its
    // body layer while the trigger has a sight layer, and the child moves along with its parent.
    SceneObject& sight = *SceneObject::Create("sight", &unit);
    CircleCollider& trigger = AddCollider<CircleCollider>(sight, i % 2 ? "OddSight" : "EvenSight");
    trigger.isTrigger = true;
    trigger.radius = 1.5f;
    sight.AddComponent<Watcher>()->counts = &counts;
  }
}

void Crowd(benchmark::State& state) {
  Session session;
  // Has to come before Populate, which looks the layers up by name. A sight lists just the bodies
  // of the other half, so a unit's own body, which is inside its sight from the start, is not
  // counted.
  Layers::Get().Define(Node::Parse(
      "{Default: [], Wall: [], EvenBody: [], OddBody: [], EvenSight: [OddBody], OddSight: [EvenBody]}", "crowd"));
  Counts counts;
  Populate(static_cast<int>(state.range(0)), counts);
  // A frame as long as a physics step holds exactly one.
  const auto step = [] { Engine::Get().Frame(Time::kPhysicsStep); };
  // Untimed steps for the crowd to get going. The counts are then cleared, which drops the burst
  // of enters from bodies that were placed inside a sight.
  for (int i = 0; i < 30; ++i) step();
  counts = {};
  for (auto _ : state) step();
  // Totals over the whole timed run, not per frame; they compare between runs because the number
  // of iterations is fixed.
  state.counters["enters"] = static_cast<double>(counts.enters);
  state.counters["exits"] = static_cast<double>(counts.exits);
  state.counters["ray_hits"] = static_cast<double>(counts.rayHits);
}

BENCHMARK(Crowd)->Arg(250)->Arg(1000)->Arg(4000)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
