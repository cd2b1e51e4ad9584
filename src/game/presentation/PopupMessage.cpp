#include "game/presentation/PopupMessage.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"

namespace vosk {

COMPONENT(PopupMessage, Popup) {
  SETTINGS(messageLabel1, messageLabel2, closeButton, choiceButtons);
  HANDLERS(ClickYes, ClickNo);
}

void PopupMessage::SetData(const std::string& msg, bool showButton, MessageCallback callback) {
  messageCallback = std::move(callback);
  isYes = false;
  SetText(msg);
  closeButton->SetActive(!showButton);
  choiceButtons->SetActive(showButton);
}

void PopupMessage::SetText(const std::string& msg) {
  messageLabel1->text = msg;
  if (messageLabel2) messageLabel2->text = msg;
}

void PopupMessage::Answer(bool yes) {
  isYes = yes;
  Close();
}

void PopupMessage::Close() {
  // Taken out first: the callback may open a message in this very box. A second close finds none and only hides.
  const MessageCallback callback = std::exchange(messageCallback, {});
  const bool answer = isYes;
  Popup::Close();
  if (callback) callback(answer);
}

}  // namespace vosk
