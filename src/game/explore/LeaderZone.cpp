/*
 * Times how long the leader stays inside a trigger and completes the zone once. Entering calls the
 * subclass's OnLeaderEnter, which may call Stay; CheckStay then waits, sets isGet and calls
 * Complete.
 */
#include "game/explore/LeaderZone.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/explore/ExploreManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(LeaderZone, Component) {}

bool IsLeader(const Collider& collider) { return collider.Object().Name() == ExploreManager::LEADER; }

void CountdownRing::Show(SceneObject& target, float duration) {
  if (!marker) marker = Hud().GetIndicator<TimeIndicator>("reloading");
  marker->SetTarget(&target, Camera::Main());
  marker->SetTime(duration);
}

void CountdownRing::Close() {
  // The marker is cleared before it is closed, so a second Close does nothing.
  if (const Ref<TimeIndicator> shown = std::exchange(marker, nullptr)) shown->Close();
}

Routine Countdown(float duration) {
  for (float time = 0; time < duration; time += Time::Delta()) co_await EndOfFrame();
}

void LeaderZone::OnTriggerEnter(Collider& other) {
  if (!isGet && IsLeader(other)) OnLeaderEnter(other);
}

void LeaderZone::OnTriggerExit(Collider& other) {
  if (IsLeader(other)) OnLeaderExit();
}

void LeaderZone::Stay(float duration, bool showRing) {
  // A count that is still running goes on: a second call neither restarts it nor changes its
  // duration.
  if (stay.IsRunning()) return;
  if (showRing) ring.Show(Object(), duration);
  stay = Start(CheckStay(duration));
}

void LeaderZone::OnLeaderExit() {
  stay.Stop();
  ring.Close();
}

Routine LeaderZone::CheckStay(float duration) {
  co_await Countdown(duration);
  // Set before Complete, and from then on OnTriggerEnter ignores the leader.
  isGet = true;
  ring.Close();
  Complete();
}

}  // namespace vosk
