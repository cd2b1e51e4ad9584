// The options, with a developer panel that quick taps on the version line reveal in test mode. However it goes away,
// the HUD has its button back.
#pragma once

#include "game/foundation/Kinds.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Image;
class Text;
struct Sprite;
enum class Locale;

class PopupOption : public Popup {
 public:
  // ---- The player's options (PopupOption.cpp)

  Ref<Text> versionText;
  Ref<SceneObject> muteObj;
  Ref<Image> localeImage;
  const Sprite* localeSpriteKR = nullptr;
  const Sprite* localeSpriteEN = nullptr;
  Ref<SceneObject> localeSelectObj;
  // Optional marks of the chosen language in the chooser, and the name of the chosen colour filter.
  Ref<SceneObject> localeCurrentObjKR;
  Ref<SceneObject> localeCurrentObjEN;
  Ref<Text> screenColorText;
  List<std::string> screenColorNames;  // text keys, one for each of the filter's tints
  Ref<SceneObject> localPushOffObj;
  Ref<Text> googleLoginStateText;
  Ref<SceneObject> loginButton;
  Ref<SceneObject> logoutButton;

  void Open(Vec2 position) override;
  void UpdatePopup() override;
  void Close() override;

  void ClickSound();
  void ClickLocale() { localeSelectObj->SetActive(true); }
  void CloseSelectLocale() { localeSelectObj->SetActive(false); }
  void ClickLocaleKR();
  void ClickLocaleEN();
  void ClickPush();
  void ClickSave();
  void ClickCredits();
  void ClickLogin();
  void ClickLogout();
  void ClickBugReport();
  void ClickGrayScale();

  // ---- The developer panel (PopupOptionCheats.cpp)

  Ref<SceneObject> cheatObj;
  Ref<Text> stageText;
  int cheatCount = 5;  // this many taps within `cheatCheckTime` reveal it
  float cheatCheckTime = 1;

  void ClickCheat();
  void ClickCheatExplore() { Toggle(Cheat::Type::EXPLORE); }
  void ClickCheatCharacterUnlock() { Toggle(Cheat::Type::CHARACTER_ALL_UNLOCK); }
  void ClickCheatTestBattle() { Toggle(Cheat::Type::TEST_BATTLE); }
  void ClickCheatChargeAllMechanic() { Toggle(Cheat::Type::ALL_MECHANIC_CHARGE); }
  void ClickCheatATKBuff() { Toggle(Cheat::Type::ATK_BUFF); }
  void ClickCheatHPBuff() { Toggle(Cheat::Type::HP_BUFF); }
  void ClickTestDailyReward();
  void ClickStageUp() { SetStage(currentStage + 1); }
  void ClickStageDown() { SetStage(currentStage - 1); }
  void ClickCheatBuildingLevelup();
  // The control's name says what to give: "<kind>_<level>" for an item, the skill's number for a skill.
  void ClickChargeItem(SceneObject& control);
  void ClickChargeSkill(SceneObject& control);
  void ClickCharacterUpgrade();
  void ClickSaveTest();
  void ClickLoadTest();
  void ClickInitialize();
  void ClickResourceCharge();

 private:
  void OnDisable() override { ReturnButton(); }
  void ReturnButton();
  void ChooseLocale(Locale locale);

  Routine CountCheatClicks();
  void Toggle(Cheat::Type type);
  void SetStage(int stage);

  bool holdsButton = false;
  int currentStage = 0;
  int currentCheatClickCount = 0;
  RoutineHandle cheatWindow;
};

}  // namespace vosk
