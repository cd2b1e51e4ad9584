/*
 * Spends a skill's uses by tap and covers the button when it cannot be used. ClickSkill fires the
 * skill and starts the cool-down, and while that runs UpdateCover leaves the cover to CoolDown.
 */
#include "game/battle/SkillButton.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(SkillButton, Component) {
  SETTINGS(type, coolTime, numText, disableImage);
  HANDLERS(ClickSkill);
}

void SkillButton::SetData(int num) {
  currentNum = num;
  numText->text = std::to_string(num);
  UpdateCover();
}

void SkillButton::SetData(int num, int max) {
  SetData(num);
  numText->text = Util::Format("{0}/{1}", num, max);
}

void SkillButton::ClickSkill() {
  if (IsCovered() || !GameManager::Instance().UseSkill(type)) return;
  // Counted before the skill runs, so that a SetData during that call cannot make it drop by two.
  const int left = currentNum - 1;
  BattleManager::Instance().Skill(type);
  StartCool();
  SetData(left);
}

void SkillButton::InitCool() {
  cooling.Stop();
  UpdateCover();
}

void SkillButton::StartCool() {
  InitCool();
  cooling = Start(CoolDown());
}

Routine SkillButton::CoolDown() {
  disableImage->SetActive(true);
  for (float left = coolTime; left > 0;) {
    left = std::max(left - Time::Delta(), 0.f);
    // With a coolTime of 4, one second leaves 0.75 of the cover.
    disableImage->fillAmount = left / coolTime;
    co_await EndOfFrame();
  }
  // UpdateCover does nothing while the handle is set, so it is cleared first.
  cooling = {};
  UpdateCover();
}

bool SkillButton::IsCovered() const { return disableImage->Object().ActiveSelf(); }

void SkillButton::UpdateCover() {
  if (cooling) return;
  disableImage->fillAmount = 1;
  disableImage->SetActive(currentNum == 0);
}

}  // namespace vosk
