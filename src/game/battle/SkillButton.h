// The HUD's button for one skill. While it has no uses left or cools down, it is covered and ignores taps.
#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Kinds.h"

namespace vosk {

class Image;
class Text;

class SkillButton : public Component {
 public:
  SkillType type = SkillType::NONE;
  float coolTime = 0;
  Ref<Text> numText;
  Ref<Image> disableImage;

  void SetData(int num);
  void SetData(int num, int max);
  void ClickSkill();
  // Ends the cool-down.
  void InitCool();
  void StartCool();

 protected:
  void OnDisable() override { InitCool(); }

  bool IsCovered() const;

 private:
  Routine CoolDown();
  void UpdateCover();

  int currentNum = 0;
  RoutineHandle cooling;
};

}  // namespace vosk
