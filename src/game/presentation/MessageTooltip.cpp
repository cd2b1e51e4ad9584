/*
 * Shows a message in one or two text layers and holds its callback until `CloseComplete` is
 * called.
 */
#include "game/presentation/MessageTooltip.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/presentation/ObjectTweener.h"

namespace vosk {

COMPONENT(MessageTooltip, Component) {
  SETTINGS(messageText1, messageText2, tweener);
  HANDLERS(CloseComplete);
}

void MessageTooltip::SetData(const std::string& message, Action action) {
  SetActive(true);
  messageText1->text = message;
  if (messageText2) messageText2->text = message;
  completeAction = std::move(action);
  if (tweener) tweener->Play();
}

void MessageTooltip::CloseComplete() {
  // Hidden before the callback runs; the other way round, a message shown by the callback would be
  // switched off at once.
  SetActive(false);
  // Taken out first: it may show the next message.
  if (const Action action = std::exchange(completeAction, {})) action();
}

}  // namespace vosk
