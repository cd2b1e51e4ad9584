/*
 * Signs the player in and gets the save loaded on the way into the game. The title's sign-in tries
 * an account that is already signed in, then a silent sign-in, then the interactive one. Success
 * and failure both lead to LoadLocalSave, which hands the save to the GameManager. A failed
 * interactive sign-in is kept in the preferences, and the next start then goes straight to the
 * local save. Signing in from a running game takes another path, which only refreshes the popups.
 */
#include "game/services/GPManager.h"

#include "engine/content/Describe.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

Account& PlayerAccount() { return *Platform::Get().account; }

void LogSignIn(const ServiceStatus& status) {
  Log::Plain(Util::Format("Sign In StatusCode: {0}", status.code));
  Log::Plain(status.Ok() ? "SignIn Succeeded" : "SignIn filed: " + status.message);
}

}  // namespace

RECORD(GPManager::AchievementsData) { SETTINGS(id, type); }
COMPONENT(GPManager, Component) {
  SETTINGS(clientId, achievementsDatas, killLeaderboardId, stageLeaderboardId);
  SETTINGS(notiCompleteHeal, notiCompleteUpgrade, notiCompleteProduce, icon);
}

void GPManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
  Platform::Get().snapshots->UseFolder(Content::Get().Setting("snapshotFolder").Text());
  Platform::Get().notifications->RemoveAll();
}

bool GPManager::IsLoginGMS() const { return PlayerAccount().IsSignedIn(); }

Account::Request GPManager::SignInRequest() const {
  return {.id = true, .email = true, .profile = true, .snapshots = true, .serverClientId = clientId};
}

void GPManager::SignInGamePlayService() {
  // Asked before the skip preference, so an account that is signed in counts even where an earlier
  // failure was recorded.
  if (IsLoginGMS()) return SignInComplete();
  if (Preferences::Get().GetInt(PrefsKey::GMS_LOGIN_SKIP) == 1) return LoadLocalSave();
  SignInFlow();
}

void GPManager::SignInFlow() {
  Log::Plain("SignIn started");
  PopupManager::Instance().Loading();
  Log::Plain("Let's try Silent SignIn first");
  // Both branches run on to CloseLoading, which pairs with the Loading above; without it a failed
  // silent attempt would leave the loading popup up.
  const auto handleSilent = [this](const ServiceStatus& status) {
    if (status.Ok()) {
      Log::Plain("SilentSignIn Succeeded");
      SignInComplete();
    } else {
      Log::Plain(Util::Format("SilentSignIn Failed with code: {0}", status.code));
      Log::Plain("Starting the default Sign in flow");
      PlayerAccount().SignIn(SignInRequest(), Bind(this, &GPManager::HandleTitleSignIn));
    }
    PopupManager::Instance().CloseLoading();
  };
  PlayerAccount().SignInSilently(SignInRequest(), Bind(this, handleSilent));
}

void GPManager::HandleTitleSignIn(const ServiceStatus& status) {
  LogSignIn(status);
  if (status.Ok()) return SignInComplete();
  Preferences::Get().SetInt(PrefsKey::GMS_LOGIN_SKIP, 1);
  LoadLocalSave();
}

void GPManager::LoadLocalSave() {
  GameManager& game = GameManager::Instance();
  game.SetPlayerData(SaveManager::Instance().LoadData());
  // Only the title moves on to the town. In another scene the data is replaced and the scene
  // stays.
  if (game.CurrentScene() == GameManager::Scene::TITLE) Hud().GoTitleToTown();
}

void GPManager::SignInNoSilent() {
  Log::Plain("SignInNoSilent Start ");
  PlayerAccount().SignIn(SignInRequest(), [](const ServiceStatus& status) {
    LogSignIn(status);
    PopupManager::Instance().UpdateAllPopup();
  });
}

// A caller gives up at once on false, and nothing resumes its action after the sign-in: the player
// has to ask for it again.
bool GPManager::RequireSignIn() {
  if (IsLoginGMS()) return true;
  SignInNoSilent();
  return false;
}

void GPManager::SignOutFlow() {
  PlayerAccount().SignOut([] { PopupManager::Instance().UpdateAllPopup(); });
}

}  // namespace vosk
