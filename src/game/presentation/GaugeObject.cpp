/*
 * Shows a fraction as a row of lit segments, with an optional object for the full state.
 */
#include "game/presentation/GaugeObject.h"

#include "engine/content/Describe.h"

namespace vosk {

COMPONENT(GaugeObject, Component) { SETTINGS(gauges, fullObj); }

void GaugeObject::SetPercent(float percent) {
  // Rounds down: 5 segments at 0.5 light 2, and at 0.99 only 4, so fullObj stays off.
  const int lit = FloorToInt(static_cast<float>(gauges.Count()) * percent);
  for (int i = 0; i < gauges.Count(); ++i) gauges[i]->SetActive(i < lit);
  if (fullObj) fullObj->SetActive(lit >= gauges.Count());
}

}  // namespace vosk
