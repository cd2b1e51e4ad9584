// Types out one message, or the lines of a story with their speakers' portraits. Closing it advances the tutorial.
#pragma once

#include <string>

#include "game/foundation/GameData.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Image;
class Text;
struct Sprite;

class PopupDialogue : public Popup {
 public:
  using Data = DialogueData;
  using Focus = DialogueFocus;

  Ref<Text> nameText;
  Ref<SceneObject> namePlate;  // optional; hidden while nobody is named
  // Optional: the plate of whoever speaks from the right, so that the name stands on the speaker's side.
  Ref<Text> nameTextRight;
  Ref<SceneObject> namePlateRight;
  Ref<Text> messageText;
  Ref<Image> characterImageLeft;
  Ref<Image> characterImageRight;
  List<const Sprite*> characterSprites;
  Color focusColor;
  Color unfocusColor{0.5f, 0.5f, 0.5f, 1};
  int focusChildIdx = 1;
  float focusDuration = 0.5f;
  float textSettingTime = 0.05f;

  // `action` runs as the box begins to close.
  void SetData(const std::string& message, Action action = {});
  void SetData(const List<Data>& lines);
  // A tap: shows the rest of the text, or goes on when it is all there.
  void Next();
  void Close() override;

 private:
  struct Portrait {
    int shown = -1;
    Tween tween;
  };

  void SetDialogue();
  void ShowName(const std::string& name, bool onRight = false);
  void ShowPortrait(Image* image, Portrait& portrait, int index, bool speaks);
  void Type(const std::string& message);
  Routine TextSetting(std::string message);

  List<Data> datas;
  int currentIdx = 0;
  bool isText = false;
  bool isTextComplete = false;
  bool isTextSkip = false;
  Action completeAction;
  Portrait left;
  Portrait right;
  RoutineHandle typing;
};

}  // namespace vosk
