// Base of the zones of a map that give way, once, to a leader who stays in them. Leaving forfeits the time spent.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class TimeIndicator;

bool IsLeader(const Collider& collider);

// The ring over an object that is being worked on.
class CountdownRing {
 public:
  void Show(SceneObject& target, float duration);
  void Close();

 private:
  Ref<TimeIndicator> marker;
};

// Ends at once for a duration of 0, and otherwise with the frame in which that much game time has passed.
Routine Countdown(float duration);

class LeaderZone : public Component {
 public:
  bool IsGet() const { return isGet; }

 protected:
  // Starts the count, from 0.
  void Stay(float duration, bool showRing);
  virtual void OnLeaderEnter(Collider& leader) = 0;
  virtual void OnLeaderExit();
  virtual void Complete() = 0;

  CountdownRing ring;

 private:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;
  Routine CheckStay(float duration);

  RoutineHandle stay;
  bool isGet = false;
};

}  // namespace vosk
