// Plays a trip as a player would, by the joystick alone: it searches the nearest box until every reward is found, and
// then walks to the truck. It knows the walls, but not what the boxes hold, and it does not dodge zombies.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vosk {

class Driver;

// How far a survivor has to walk to one point of the loaded map from everywhere else. Gates count as open.
class WalkingDistances {
 public:
  explicit WalkingDistances(Vec2 goal);

  // Infinite where there is no way.
  float From(Vec2 place) const { return distances[NearestNode(place)]; }
  // A point a little further along the way.
  Vec2 NextFrom(Vec2 place) const;

 private:
  void Block(const Rect& area);
  int NearestNode(Vec2 place) const;
  Vec2 PlaceOf(int node) const;
  void ForNeighbours(int node, auto visit) const;

  int columns = 0;
  int rows = 0;
  std::vector<bool> blocked;
  std::vector<float> distances;
};

class TripPilot {
 public:
  explicit TripPilot(Driver& game) : game(game) {}

  // From the town, without the launch screen or its cost; returns when the party has stepped out.
  void SetOut(int area, const List<int>& party);
  // True once the trip is cleared. It also lets go when the trip fails, a popup opens or the time is up, and may then
  // be called again.
  bool Play(double seconds = 600);
  // Walks there and stands, until `done` holds, or without it until the leader has arrived. False if cut short.
  bool WalkTo(Vec2 goal, const std::function<bool()>& done = {}, double seconds = 120);

 private:
  bool MayGoOn() const;

  Driver& game;
};

}  // namespace vosk
