// The message box: a text with a close button, or with yes and no.
#pragma once

#include <functional>
#include <string>

#include "game/presentation/Popup.h"

namespace vosk {

class Text;

class PopupMessage : public Popup {
 public:
  using MessageCallback = std::function<void(bool confirm)>;

  Ref<Text> messageLabel1;
  Ref<Text> messageLabel2;  // optional second layer
  Ref<SceneObject> closeButton;
  Ref<SceneObject> choiceButtons;

  void SetData(const std::string& msg, bool showButton, MessageCallback callback);
  // For a question whose terms change while it is open.
  void SetText(const std::string& msg);
  void ClickYes() { Answer(true); }
  void ClickNo() { Answer(false); }
  void Close() override;

 private:
  void Answer(bool yes);

  MessageCallback messageCallback;
  bool isYes = false;
};

}  // namespace vosk
