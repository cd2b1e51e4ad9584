// A message that plays its tweener's sequence; content binds the sequence's end to `CloseComplete`.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vosk {

class ObjectListTweener;
class Text;

class MessageTooltip : public Component {
 public:
  Ref<Text> messageText1;
  Ref<Text> messageText2;  // optional second layer
  Ref<ObjectListTweener> tweener;

  void SetData(const std::string& message, Action action);
  void CloseComplete();

 private:
  Action completeAction;
};

}  // namespace vosk
