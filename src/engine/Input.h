// What the player is doing this frame. Positions are screen pixels from the bottom left.
#pragma once

#include <functional>

#include "engine/core/Current.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vosk {

struct Touch {
  enum class Phase { Began, Moved, Ended };

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 position;
};

class Input : public Current<Input> {
 public:
  // The fingers that are down, oldest first. The mouse is a finger while its button is held.
  const List<Touch>& Touches() const { return touches; }
  // Where the first finger is, or was last.
  Vec2 PointerPosition() const { return pointer; }
  // What the fingers did since the last frame, in order.
  const List<Touch>& Changes() const { return changes; }
  // Notches of the wheel since the last frame; positive zooms in.
  float Wheel() const { return now.wheel; }
  bool BackPressed() const { return now.back; }
  // For what stands over the game: it hears of the back key first, and keeps it to itself by returning true.
  std::function<bool()> interceptBack;

  // The device reports here; it shows from the next frame on.
  void Report(const Touch& touch) { reported.push_back(touch); }
  void ReportWheel(float notches) { next.wheel += notches; }
  void ReportBack() { next.back = true; }
  void BeginFrame();

 private:
  struct Keys {
    float wheel = 0;
    bool back = false;
  };

  List<Touch> touches;
  List<Touch> changes;
  List<Touch> reported;
  Vec2 pointer;
  Keys now;
  Keys next;
};

}  // namespace vosk
