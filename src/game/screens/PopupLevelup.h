// Shows what a level-up has brought, one stat after another.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Image;
class Text;
class UI2DSpriteAnimation;
struct CharacterStatData;

class PopupLevelup : public Popup {
 public:
  Ref<UI2DSpriteAnimation> levelupAni;
  // Each stat's row, with its text on it.
  Ref<Image> atkImage;
  Ref<Image> hpImage;
  Ref<Image> criImage;
  Ref<Text> atkText;
  Ref<Text> hpText;
  Ref<Text> criText;
  float showStatTerm = 0.5f;

  void SetData(const CharacterStatData& before, std::shared_ptr<CharacterData> data);

 private:
  Routine Reveal();

  RoutineHandle reveal;
};

}  // namespace vosk
