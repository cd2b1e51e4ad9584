/*
 * Finds ways over the map of the running trip and steers the leader along them with one held
 * finger. WalkingDistances spreads out from a goal over a grid of nodes, so that a walker has only
 * to step to a neighbour that lies nearer. TripPilot::Play picks one goal after another, and
 * WalkTo works out the distances to it and drags until it is done. The map comes from
 * ExploreManager's instance, so a trip must be loaded before a WalkingDistances is made.
 */
#include "support/TripPilot.h"

#include <queue>

#include "drive/Driver.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/explore/ExploreCheckPoint.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreMap.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"

namespace vosk {
namespace {

using State = ExploreManager::State;

constexpr float kSpacing = 0.25f;
// Also marks the nodes that the search has not reached yet.
constexpr float kNoWay = std::numeric_limits<float>::infinity();
constexpr float kArrived = 0.15f;
constexpr float kFullDrag = 0.25f;  // of the screen's width
// Around a survivor's feet, a little beyond their probes.
constexpr Rect kBody = Rect::Between({-0.26f, -0.08f}, {0.26f, 0.48f});
constexpr Vec2 kDangerMargin{0.3f, 0.3f};

// False outside a trip, when there is no instance to ask.
bool IsIn(State state) { return ExploreManager::HasInstance() && ExploreManager::Instance().GetState() == state; }

Vec2 Leader() { return ExploreManager::Instance().GetLeaderTransform().Position(); }

// A way is as long in both directions, so one search from the leader serves all points, and those
// without a way come last. At least one point must still be closed, as an empty list has no
// minimum.
Ref<ExploreCheckPoint> NearestClosedPoint() {
  List<Ref<ExploreCheckPoint>> points = FindComponents<ExploreCheckPoint>();
  points.RemoveIf([](const auto& point) { return point->IsGet(); });
  const WalkingDistances walk(Leader());
  return std::ranges::min(points, {}, [&](const auto& point) { return walk.From(point->Position()); });
}

}  // namespace

WalkingDistances::WalkingDistances(Vec2 goal) {
  const ExploreMap& map = ExploreManager::Instance().Map();
  columns = CeilToInt(map.camRect.Max().x / kSpacing) + 1;
  rows = CeilToInt(map.camRect.Max().y / kSpacing) + 1;
  blocked.resize(columns * rows);
  for (const auto& collider : map.Object().GetComponentsInChildren<Collider>()) {
    const std::string& layer = collider->Object().LayerName();
    const Rect area = collider->Bounds();
    if (layer == "Wall" && !collider->GetComponentInParent<LeaderZone>()) Block(area);
    // Block adds the body to this margin: a zone from x 2 to 3 grows to 1.7 to 3.3 and closes
    // columns 6 to 14, which is x 1.5 to 3.5.
    if (layer == "KillZone") Block(Rect::Between(area.Min() - kDangerMargin, area.Max() + kDangerMargin));
  }

  distances.assign(blocked.size(), kNoWay);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (open.emplace(0.f, NearestNode(goal)); !open.empty();) {
    const Entry reached = open.top();
    open.pop();
    // A node may be queued several times. Its shortest entry comes out first, and the later ones
    // are dropped here.
    if (distances[reached.second] != kNoWay) continue;
    distances[reached.second] = reached.first;
    ForNeighbours(reached.second, [&](int next, float step) {
      if (distances[next] == kNoWay) open.emplace(reached.first + step, next);
    });
  }
}

void WalkingDistances::Block(const Rect& area) {
  const Vec2 min = (area.Min() - kBody.Max()) / kSpacing, max = (area.Max() - kBody.Min()) / kSpacing;
  for (int y = std::max(0, CeilToInt(min.y)); y <= std::min(rows - 1, FloorToInt(max.y)); ++y) {
    for (int x = std::max(0, CeilToInt(min.x)); x <= std::min(columns - 1, FloorToInt(max.x)); ++x) {
      blocked[y * columns + x] = true;
    }
  }
}

Vec2 WalkingDistances::PlaceOf(int node) const {
  return Vec2{static_cast<float>(node % columns), static_cast<float>(node / columns)} * kSpacing;
}

// An open one, if there is any close by.
int WalkingDistances::NearestNode(Vec2 place) const {
  const auto nodeAt = [&](int dx, int dy) {
    return std::clamp(RoundToInt(place.y / kSpacing) + dy, 0, rows - 1) * columns +
           std::clamp(RoundToInt(place.x / kSpacing) + dx, 0, columns - 1);
  };
  // Stays the choice when all the nodes around are blocked too. A search that starts on a blocked
  // node reaches no other.
  int best = nodeAt(0, 0);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const int node = nodeAt(dx, dy);
      if (!blocked[node] && (blocked[best] || Distance(PlaceOf(node), place) < Distance(PlaceOf(best), place))) {
        best = node;
      }
    }
  }
  return best;
}

// The map's border is blocked, so an open node has all eight. No step cuts a corner.
void WalkingDistances::ForNeighbours(int node, auto visit) const {
  if (blocked[node]) return;
  for (int dy = -columns; dy <= columns; dy += columns) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int next = node + dx + dy;
      if (next < 0 || next >= columns * rows || next == node) continue;
      // With 41 columns, the diagonal step from node 100 to 142 needs 101 and 141 open as well.
      if (!blocked[next] && !blocked[node + dx] && !blocked[node + dy])
        visit(next, Distance(PlaceOf(node), PlaceOf(next)));
    }
  }
}

// Gives the place of the nearest node itself when no neighbour is closer to the goal: at the goal,
// and where there is no way.
Vec2 WalkingDistances::NextFrom(Vec2 place) const {
  const int node = NearestNode(place);
  int best = node;
  float shortest = kNoWay;
  ForNeighbours(node, [&](int next, float step) {
    if (distances[next] >= distances[node] || distances[next] + step >= shortest) return;
    best = next;
    shortest = distances[next] + step;
  });
  return PlaceOf(best);
}

void TripPilot::SetOut(int area, const List<int>& party) {
  GameManager& rules = GameManager::Instance();
  rules.SetCurrentExplore(area);
  if (!rules.GoExplore(rules.GetExplorePointData(area), 0, party)) throw std::runtime_error("the trip was refused");
  rules.gameUIManager->GoExplore();
  if (!game.WaitUntil([] { return IsIn(State::RUNNING); })) throw std::runtime_error("the truck never arrived");
}

bool TripPilot::MayGoOn() const { return IsIn(State::RUNNING) && !PopupManager::Instance().HasPopup(); }

bool TripPilot::Play(double seconds) {
  game.WaitUntil([] { return !IsIn(State::ARRIVING) || PopupManager::Instance().HasPopup(); });
  const double end = Time::Unscaled() + seconds;
  while (MayGoOn() && Time::Unscaled() < end) {
    const ExploreManager& trip = ExploreManager::Instance();
    if (trip.HasAllCheckPoints()) {
      const auto hasBoarded = [] { return !IsIn(State::RUNNING); };
      WalkTo(trip.Map().GetTruckTransform()->Position(), hasBoarded, end - Time::Unscaled());
    } else {
      const auto point = NearestClosedPoint();
      const auto isOpen = [&] { return point->IsGet(); };
      WalkTo(point->Position(), isOpen, end - Time::Unscaled());
    }
  }
  // Boarding is not yet the outcome; the state that follows it is.
  game.WaitUntil([] { return !IsIn(State::BOARDING); });
  return IsIn(State::CLEARED);
}

bool TripPilot::WalkTo(Vec2 goal, const std::function<bool()>& done, double seconds) {
  const WalkingDistances walk(goal);
  // At the goal's node NextFrom returns that same node, so the second test measures how far the
  // leader still is from it. The goal may lie a little beside it.
  const auto hasArrived = [&] {
    return walk.From(Leader()) == 0 && Distance(walk.NextFrom(Leader()), Leader()) < kArrived;
  };
  const auto isDone = [&] { return done ? done() : hasArrived(); };

  const Camera& camera = *Camera::Main();
  const Vec2 screen = camera.ViewSize() * camera.PixelsPerUnit();
  const Vec2 grip = screen / 2;
  const double end = Time::Unscaled() + seconds;
  game.Press(grip);
  while (MayGoOn() && !isDone() && Time::Unscaled() < end) {
    // After arrival the finger goes back to the grip, so the leader stands still while `done` is
    // awaited.
    const Vec2 way = hasArrived() ? Vec2{} : (walk.NextFrom(Leader()) - Leader()).Normalized();
    game.Move(grip + Vec2{way.x, -way.y} * (screen.x * kFullDrag));
  }
  // Asked before the finger lifts, so that the release cannot change the answer. It may be true
  // although MayGoOn is false, as when the party boards.
  const bool reached = isDone();
  game.Release();
  return reached;
}

}  // namespace vosk
