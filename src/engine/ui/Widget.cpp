/*
 * Describes the settings of the widget bases and enters arrangers in the roster that `Ui::Layout`
 * runs through.
 */
#include "engine/ui/Widget.h"

#include "engine/content/Describe.h"
#include "engine/ui/Ui.h"

namespace vosk {

Rect Graphic::Shown() const { return Object().LocalRect(); }

COMPONENT(Widget, Component) {}
COMPONENT(Graphic, Widget) { SETTINGS(color, raycastTarget, material); }

void Arranger::StartArranging(const SceneObject& object) {
  // Set before joining, because `Ui::Layout` reads the depth from it.
  arranged = &object;
  arrangerSeat.Join(Ui::Get().arrangers);
}

}  // namespace vosk
