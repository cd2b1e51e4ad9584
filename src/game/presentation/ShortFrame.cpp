// Shortens a screen's frame where the window shows less than its height and a margin above and below, so that the
// HUD's bar and the top of its buttons stay in sight as on a tall phone. What the frame holds scrolls within it, so it
// is never shortened below `shortest`, and never grows past the height it was laid out at.
#include <algorithm>

#include "engine/content/Describe.h"
#include "game/rules/GameManager.h"

namespace vosk {

class ShortFrame : public Component {
 public:
  float margin = 0;  // above and below, in canvas units
  float shortest = 0;

 private:
  void OnEnable() override {
    if (tallest == 0) tallest = Object().Size().y;
    Fit();
  }
  void OnLateFrame() override { Fit(); }

  void Fit() {
    const float room = GameManager::Instance().CurrentScreen().y - 2 * margin;
    const float height = std::clamp(room, std::min(shortest, tallest), tallest);
    if (Object().Size().y != height) Object().SetSize({Object().Size().x, height});
  }

  float tallest = 0;
};

COMPONENT(ShortFrame, Component) { SETTINGS(margin, shortest); }

}  // namespace vosk
