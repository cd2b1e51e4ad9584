/*
 * Turns the player's record into JSON, enciphers it and stores it under one key of the
 * preferences; loading takes the same steps backwards. Trouble on either path does not stop the
 * game: it is kept as state, here or in the preferences, until `TakeNotices` makes messages of it.
 * The flags set there keep a second call from repeating them.
 */
#include "game/foundation/SaveManager.h"

#include "engine/content/Describe.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/TextManager.h"
#include "game/foundation/Util.h"
#include "platform/JsonReader.h"

namespace vosk {
namespace {

std::string UnstoredReason(Preferences::Failure failure) {
  switch (failure) {
    case Preferences::Failure::FULL: return TextManager::Get("save_failed_full");
    case Preferences::Failure::READ_ONLY: return TextManager::Get("save_failed_read_only");
    case Preferences::Failure::DISK_ERROR: return TextManager::Get("save_failed_disk");
    case Preferences::Failure::TOO_LARGE: return TextManager::Get("save_failed_too_large");
    case Preferences::Failure::IN_USE: return TextManager::Get("save_failed_in_use");
    default: return TextManager::Get("save_failed_refused");
  }
}

std::string UnreadReason(Preferences::Failure failure) {
  switch (failure) {
    case Preferences::Failure::FULL: return TextManager::Get("save_failed_full");
    case Preferences::Failure::READ_ONLY: return TextManager::Get("unread_denied");
    case Preferences::Failure::DISK_ERROR: return TextManager::Get("unread_disk");
    case Preferences::Failure::TEMPORARY_FULL: return TextManager::Get("unread_temporary_full");
    case Preferences::Failure::TEMPORARY_FOLDER: return TextManager::Get("unread_temporary");
    default: return TextManager::Get("unread_damaged");
  }
}

}  // namespace

COMPONENT(SaveManager, Component) {}

bool SaveManager::HasPlayerData() const { return Preferences::Get().HasKey(PrefsKey::PLAYERDATA); }

void SaveManager::SaveData(const PlayerData& data) {
  Preferences& preferences = Preferences::Get();
  // The limit below counts the enciphered text, as `Decode` does, so a record that passes here
  // also passes there.
  std::string record = Util::Encrypt(ToJson(data));
  // Never one that the next start would refuse: the last good save stays whole instead.
  if (record.size() > kMaxSaveLength) {
    // The preferences are not touched on this path, so the failure has to be noted here for
    // `TakeNotices`.
    unstored = Preferences::Failure::TOO_LARGE;
    return;
  }
  preferences.SetString(PrefsKey::PLAYERDATA, record);
  unstored = preferences.Unstored();
  // A stored save ends the spell of failures, so that the next failure is told anew.
  if (unstored == Preferences::Failure::NONE) toldUnstored = false;
}

std::shared_ptr<PlayerData> SaveManager::LoadData() {
  Util::Debug("SaveManager.LoadData");
  if (HasPlayerData()) {
    if (auto saved = Decode(Preferences::Get().GetString(PrefsKey::PLAYERDATA))) return saved;
    // Has to come before the new record is saved, which overwrites the same key.
    KeepAside();
  }
  auto fresh = std::make_shared<PlayerData>();
  SaveData(*fresh);
  return fresh;
}

std::shared_ptr<PlayerData> SaveManager::Decode(std::string_view enciphered) {
  // Tested first, so that no work goes into deciphering an overlong text.
  if (enciphered.size() > kMaxSaveLength) return nullptr;
  const std::optional<std::string> json = Util::Decrypt(enciphered);
  // Null stands for both failures: a text that cannot be deciphered, and JSON that is not a
  // player's record.
  return json ? ReadPlayerData(*json) : nullptr;
}

List<std::string> SaveManager::TakeNotices() {
  List<std::string> notices;
  const std::string damaged = Preferences::Get().KeptAside();
  // The flag is set only when there is something to tell, because `&&` stops at an empty path. It
  // is not cleared again, so this is told once in the life of the manager.
  if (!damaged.empty() && !std::exchange(toldOfDamage, true)) {
    // Apart, so that a long folder leaves the words large enough to read.
    const std::size_t name = damaged.rfind('/') + 1;
    const char* notice = Preferences::Get().CarriedOver() ? "refusing_preferences" : "damaged_preferences";
    notices.push_back(TextManager::Format(notice, damaged.substr(0, name), damaged.substr(name)));
  }
  const std::string log = Preferences::Get().LogKeptAside();
  if (!log.empty() && !std::exchange(toldOfLog, true)) {
    // In `/a/b.log` the last slash is at 2, so `name` is 3 and the parts are `/a/` and `b.log`.
    // Without a slash, `npos` + 1 wraps to 0: the folder is empty and the name is whole.
    const std::size_t name = log.rfind('/') + 1;
    notices.push_back(TextManager::Format("foreign_log", log.substr(0, name), log.substr(name)));
  }
  const std::vector<std::string> odd = Preferences::Get().OddKeptAside();
  // One flag covers the whole list: all its files are told together, and any that join it later
  // are not.
  if (!odd.empty() && !std::exchange(toldOfOdd, true)) {
    for (const std::string& aside : odd) {
      const std::size_t name = aside.rfind('/') + 1;
      notices.push_back(TextManager::Format("odd_beside_preferences", aside.substr(0, name), aside.substr(name)));
    }
  }
  // Cleared as it is told, so a later `KeepAside` can raise it again.
  if (std::exchange(unreadableNotice, false)) notices.push_back(TextManager::Get("unreadable_save"));
  // Then the save was not read at all, and no save is tried: the file is left as it is.
  const Preferences::Failure unread = Preferences::Get().Unread();
  if (unread != Preferences::Failure::NONE) {
    // Shares its flag with the failed saves below, so only one of the two is told until a save is
    // stored.
    if (!std::exchange(toldUnstored, true))
      notices.push_back(TextManager::Format("unread_preferences", UnreadReason(unread)));
    return notices;
  }
  // That one is for good, and is told even after another: no change is tried again.
  if (unstored == Preferences::Failure::SAVED_ELSEWHERE) {
    if (!std::exchange(toldSavedElsewhere, true)) notices.push_back(TextManager::Get("saved_elsewhere"));
  } else if (unstored != Preferences::Failure::NONE && !std::exchange(toldUnstored, true)) {
    notices.push_back(TextManager::Format("save_failed", UnstoredReason(unstored)));
  }
  return notices;
}

void SaveManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
}

void SaveManager::KeepAside() {
  Preferences& preferences = Preferences::Get();
  std::string key = PrefsKey::PLAYERDATA_UNREADABLE;
  // Earlier unreadable saves are not overwritten: when the plain key and the one ending in `_2`
  // are taken, this copy goes to `_3`.
  for (int number = 2; preferences.HasKey(key); ++number) {
    key = Util::Format("{0}_{1}", PrefsKey::PLAYERDATA_UNREADABLE, number);
  }
  preferences.CopyKey(PrefsKey::PLAYERDATA, key);
  unreadableNotice = true;
}

}  // namespace vosk
