/*
 * Shows the loading texts in turn, moving on once more than `speed` seconds have built up.
 */
#include "game/presentation/Loading.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"

namespace vosk {

COMPONENT(Loading, Component) { SETTINGS(loadingLabel, speed, texts); }

void Loading::OnFrame() {
  time += Time::Delta();
  if (time <= speed || texts.empty()) return;
  time = 0;
  // Wraps before the lookup: with three texts, 3 becomes 0. The empty list has already returned,
  // so this cannot divide by zero.
  idx %= texts.Count();
  loadingLabel->text = texts[idx++];
}

}  // namespace vosk
