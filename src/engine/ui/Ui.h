// Lays the interface out, and takes each finger to what it presses. Points are screen pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"
#include "engine/graphics/Roster.h"

namespace vosk {

class Arranger;
class Canvas;
struct Touch;

class Ui : public Current<Ui> {
 public:
  struct Control {
    std::string path;
    std::string handler;
    Vec2 point;
  };

  Ui();
  ~Ui();

  void RoutePointers();
  // The engine calls it; call it yourself only to read a size or place in the same breath as changing it.
  void Layout();

  // Whether a screen canvas stops a press there.
  bool Covers(Vec2 point) const;
  // Whether that finger came down on a screen canvas, or is dragging something.
  bool Holds(int finger) const;

  // Everything that a tap would reach now, topmost first.
  std::vector<Control> Controls() const;
  std::vector<std::string> Texts() const;
  // "path: text" of each visible text that overflows.
  std::vector<std::string> ClippedTexts() const;
  // "path: text (size)" of each visible text whose letters stand less than `kReadablePixels` high on the screen,
  // however they came to be so small: shrunk to fit, scaled down or drawn small on a small window.
  std::vector<std::string> TinyTexts() const;
  static constexpr float kReadablePixels = 10;
  // "path < path" of each control on a canvas and the first widget that is drawn above it, is no part of it, and hides
  // some of it: by reaching over its edge, or by lying within it without being one of its decorations. A decoration
  // takes no presses and belongs to the same card: the smallest object that holds both paints a backing under them, as
  // a card, a row or a shelf does, where the bare canvas or another screen does not. A control that no tap reaches at
  // all is listed with what its middle lies under, unless something that stops presses over the whole screen lies
  // above it, as the backdrop of a screen does. The world scrolls under the interface, so its objects are not asked
  // after.
  std::vector<std::string> CoveredControls() const;

  Roster<Canvas> canvases;
  Roster<Arranger> arrangers;

 private:
  struct Press;
  struct Reached;

  std::vector<Reached> Reachable() const;

  void Begin(const Touch& touch);
  void Move(Press& press, Vec2 position);
  void End(const Press& press);
  void RouteWheel();

  std::vector<Press> presses;
};

}  // namespace vosk
