/*
 * Shows the player's settings and passes changes on to the preferences and the managers.
 * UpdatePopup redraws from what those hold, not from what was clicked, so handlers change the
 * state first and redraw afterwards. Open takes on a debt to the HUD, kept in holdsButton, and
 * ReturnButton settles it when the popup closes or is disabled.
 */
#include "game/screens/PopupOption.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/GameManager.h"
#include "game/services/GPManager.h"
#include "game/town/BuildingManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

// A missing key reads as 1, so notifications count as on until the player first turns them off.
bool IsPushOn() { return Preferences::Get().GetInt(PrefsKey::LOCAL_PUSH, 1) != 0; }

}  // namespace

COMPONENT(PopupOption, Popup) {
  SETTINGS(versionText, muteObj, localeImage, localeSpriteKR, localeSpriteEN, localeSelectObj, localPushOffObj);
  SETTINGS(localeCurrentObjKR, localeCurrentObjEN, screenColorText, screenColorNames);
  SETTINGS(googleLoginStateText, loginButton, logoutButton, cheatObj, stageText, cheatCount, cheatCheckTime);
  HANDLERS(ClickSound, ClickLocale, CloseSelectLocale, ClickLocaleKR, ClickLocaleEN, ClickPush, ClickSave);
  HANDLERS(ClickCredits, ClickLogin, ClickLogout, ClickBugReport, ClickGrayScale);
  HANDLERS(ClickCheat, ClickCheatExplore, ClickCheatCharacterUnlock, ClickCheatTestBattle, ClickCheatChargeAllMechanic,
           ClickCheatATKBuff, ClickCheatHPBuff, ClickCheatBuildingLevelup);
  HANDLERS(ClickTestDailyReward, ClickStageUp, ClickStageDown, ClickChargeItem, ClickChargeSkill);
  HANDLERS(ClickCharacterUpgrade, ClickSaveTest, ClickLoadTest, ClickInitialize, ClickResourceCharge);
}

void PopupOption::Open(Vec2 position) {
  Popup::Open(position);
  holdsButton = true;
  versionText->text = "Version " + Platform::Get().device->GameVersion();
  // The developer panel starts hidden at each opening, even if it was revealed during the last
  // one.
  cheatObj->SetActive(false);
  CloseSelectLocale();
  UpdatePopup();
}

void PopupOption::UpdatePopup() {
  muteObj->SetActive(SoundManager::Instance().GetMuteBGM());
  localPushOffObj->SetActive(!IsPushOn());

  const bool signedIn = GPManager::Instance().IsLoginGMS();
  googleLoginStateText->text = TextManager::Get(signedIn ? "google_logout_description" : "google_login_description");
  loginButton->SetActive(!signedIn);
  logoutButton->SetActive(signedIn);

  // Any stored value but 1 is shown as English, which fits ChooseLocale: it writes 1 for Korean
  // and 0 for English.
  const bool korean = Preferences::Get().GetInt(PrefsKey::LOCALE) == 1;
  localeImage->sprite = korean ? localeSpriteKR : localeSpriteEN;
  if (localeCurrentObjKR) localeCurrentObjKR->SetActive(korean);
  if (localeCurrentObjEN) localeCurrentObjEN->SetActive(!korean);
  const int filter = GameManager::Instance().ScreenColor();
  // An index outside the list of names leaves the text as it was.
  if (screenColorText && screenColorNames.HasIndex(filter))
    screenColorText->text = TextManager::Get(screenColorNames[filter]);
}

void PopupOption::Close() {
  Popup::Close();
  ReturnButton();
}

void PopupOption::ReturnButton() {
  // Both Close and OnDisable come here, and the exchange lets just the first of them through for
  // each opening. The flag is cleared before the manager is looked for, so the debt is dropped
  // when there is no manager left, as can happen while the game shuts down.
  if (!std::exchange(holdsButton, false) || !GameManager::HasInstance()) return;
  Hud().isPauseReady = true;
}

void PopupOption::ClickSound() {
  SoundManager::Instance().MuteBGM();
  UpdatePopup();
}

void PopupOption::ClickLocaleKR() { ChooseLocale(Locale::KOR); }

void PopupOption::ClickLocaleEN() { ChooseLocale(Locale::EN); }

void PopupOption::ChooseLocale(Locale locale) {
  // Stored before the language changes, so that anything which reads the preference during
  // ChangeLocale finds the new value.
  Preferences::Get().SetInt(PrefsKey::LOCALE, locale == Locale::KOR ? 1 : 0);
  TextManager::Instance().ChangeLocale(locale);
  CloseSelectLocale();
}

void PopupOption::ClickPush() {
  // Flips what IsPushOn reports: on a fresh install that is on, so the first click stores 0 and
  // the next one 1.
  Preferences::Get().SetInt(PrefsKey::LOCAL_PUSH, IsPushOn() ? 0 : 1);
  UpdatePopup();
}

void PopupOption::ClickSave() {
  // Closing first gives the HUD its button back before the saved games are shown.
  Close();
  GPManager::Instance().ShowSaveGame();
}

void PopupOption::ClickCredits() { PopupManager::Instance().Open("credits"); }

void PopupOption::ClickLogin() { GPManager::Instance().SignInNoSilent(); }

void PopupOption::ClickLogout() { GPManager::Instance().SignOutFlow(); }

void PopupOption::ClickBugReport() { GameManager::Instance().SendingBugReport(); }

void PopupOption::ClickGrayScale() {
  GameManager::Instance().NextScreenColor();
  UpdatePopup();
}

}  // namespace vosk
