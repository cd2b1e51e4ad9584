// Bases of the components that a canvas looks for on the objects below it.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Roster.h"
#include "engine/scene/Component.h"

namespace vosk {

class Painter;

class Widget : public Component {
 public:
  // Lets a canvas tell its widgets apart with one cast each.
  enum class Role { Graphic, Group, Mask, Button };

  const Role role;

 protected:
  explicit Widget(Role role) : role(role) {}
};

// Something drawn in its object's rectangle.
class Graphic : public Widget {
 public:
  Color color;
  // Makes it stop presses, which then go to the nearest pointer handler at or above it, if any. An object with a
  // handler of its own needs no graphic for that.
  bool raycastTarget = false;
  Material* material = nullptr;
  Material properties;

  // The painter has its placement, colour and shading already.
  virtual void Paint(Painter& painter) const = 0;
  // The part of its object's rectangle that it may paint on, in the object's own space; nothing when it paints nothing.
  virtual Rect Shown() const;

 protected:
  Graphic() : Widget(Role::Graphic) {}
};

// Anything that sets sizes or places whenever `Ui` lays out. Deeper objects go first.
class Arranger {
 public:
  virtual void Arrange() = 0;

 protected:
  ~Arranger() = default;

  // From `OnEnable` and `OnDisable`.
  void StartArranging(const SceneObject& object);
  void StopArranging() { arrangerSeat.Leave(); }

 private:
  friend class Ui;

  Roster<Arranger>::Seat arrangerSeat{this};
  const SceneObject* arranged = nullptr;
};

}  // namespace vosk
