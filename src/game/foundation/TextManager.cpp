/*
 * Keeps the texts of one language at a time in a map by key. On creation the language is settled
 * first, from the preferences unless it is forced, and then the table is loaded. A change of
 * language loads the table again, as the other language's texts are not kept, and a successful
 * load ends by rewriting the texts on show.
 */
#include "game/foundation/TextManager.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Text.h"
#include "game/foundation/Packaged.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/TextData.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

constexpr char kTable[] = "Data/Text";

Locale StoredLocale() {
  Preferences& preferences = Preferences::Get();
  if (!preferences.HasKey(PrefsKey::LOCALE)) {
    // The device's language counts only while none is stored. It is stored at once, so a later
    // change on the device has no effect.
    const Locale system = Platform::Get().device->Language() == "ko" ? Locale::KOR : Locale::EN;
    preferences.SetInt(PrefsKey::LOCALE, static_cast<int>(system));
  }
  preferences.Save();
  return preferences.GetInt(PrefsKey::LOCALE) == static_cast<int>(Locale::KOR) ? Locale::KOR : Locale::EN;
}

void RefreshShownTexts() {
  for (const Ref<TextSetter>& setter : FindComponents<TextSetter>()) setter->UpdateText();
  // `Instance` would create a missing manager, so `HasInstance` is asked first.
  if (PopupManager::HasInstance()) PopupManager::Instance().UpdateAllPopup();
  if (!GameManager::HasInstance()) return;
  GameManager::Instance().UpdateHud();
  // The markers in the town and on the line were written in the language before.
  const bool inTown = GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN;
  if (inTown && BuildingManager::HasInstance()) BuildingManager::Instance().UpdateBuildings();
  if (GameManager::Instance().gameUIManager) Hud().UpdateIndicatorTexts();
}

}  // namespace

COMPONENT(TextManager, Component) { SETTINGS(forceLocale, locale); }
COMPONENT(TextSetter, Component) { SETTINGS(key, label); }

std::string TextManager::Get(const std::string& key) {
  const auto& texts = Instance().textData;
  const auto found = texts.find(key);
  // An empty text counts as missing, so an untranslated row shows its key.
  return found == texts.end() || found->second.empty() ? key : found->second;
}

Font& TextManager::FontEn() { return Graphics::Get().TextFont(); }

void TextManager::ChangeLocale(Locale newLocale) {
  if (newLocale == locale) return;
  locale = newLocale;
  LoadText();
}

void TextManager::LoadText() {
  textData.clear();
  TextModelData table;
  // The map is already empty here, so after a failed load `Get` gives back the keys.
  if (!LoadPackaged(kTable, table)) return;
  for (TextData& row : table.text) {
    // Only the current language's text is moved into the map. `emplace` refuses a key that is
    // already there, which is how a repeated row is found.
    if (!textData.emplace(row.key, std::move(locale == Locale::KOR ? row.kor : row.en)).second) {
      return AbortOver(kTable, "the key " + row.key + " stands twice");
    }
  }
  RefreshShownTexts();
}

void TextManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
  // Has to come before the load, which picks each row's text by `locale`.
  if (!forceLocale) locale = StoredLocale();
  LoadText();
}

void TextSetter::UpdateText() {
  if (!label) label = GetComponent<Text>();
  if (label && !key.empty()) label->text = TextManager::Get(key);
}

}  // namespace vosk
