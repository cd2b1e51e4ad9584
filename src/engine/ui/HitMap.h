// A snapshot of everything that can be pressed, to be asked and dropped within one moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"

namespace vosk {

class Canvas;

struct Hit {
  SceneObject* object = nullptr;
  Camera* camera = nullptr;
  bool onScreenCanvas = false;
  bool interactable = true;
  std::int64_t rank = 0;  // in its camera's order of drawing

  explicit operator bool() const { return object != nullptr; }
};

class HitMap {
 public:
  // An object that can be pressed, and the box of the screen that it lies in.
  struct Candidate {
    SceneObject* object;
    Rect area;
  };

  HitMap();

  Hit At(Vec2 point) const;
  // Topmost first. It walks the whole scene.
  std::vector<Candidate> Candidates() const;

 private:
  struct Surface {
    Hit hit;
    Rect area;
    std::optional<Rect> hole;

    bool Contains(Vec2 point) const;
  };

  void Add(const Canvas& canvas, Camera& camera);

  std::vector<Camera*> cameras;   // topmost first
  std::vector<Surface> surfaces;  // likewise
};

// The canvases that a camera shows, in the order of drawing.
std::vector<const Canvas*> CanvasesOf(const Camera& camera);

}  // namespace vosk
