#include "game/foundation/SaveManager.h"

#include "engine/content/Describe.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "platform/Preferences.h"

namespace vosk {

COMPONENT(SaveManager, Component) {}

bool SaveManager::HasPlayerData() const { return Preferences::Get().HasKey(PrefsKey::PLAYERDATA); }

void SaveManager::SaveData(const PlayerData& data) {
  Preferences::Get().SetString(PrefsKey::PLAYERDATA, Util::Encrypt(ToJson(data)));
}

std::shared_ptr<PlayerData> SaveManager::LoadData() {
  Util::Debug("SaveManager.LoadData");
  if (HasPlayerData()) {
    if (auto saved = Decode(Preferences::Get().GetString(PrefsKey::PLAYERDATA))) return saved;
    KeepAside();
  }
  auto fresh = std::make_shared<PlayerData>();
  SaveData(*fresh);
  return fresh;
}

std::shared_ptr<PlayerData> SaveManager::Decode(std::string_view enciphered) {
  const std::optional<std::string> json = Util::Decrypt(enciphered);
  return json ? ReadPlayerData(*json) : nullptr;
}

void SaveManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
}

void SaveManager::KeepAside() {
  Preferences& preferences = Preferences::Get();
  std::string key = PrefsKey::PLAYERDATA_UNREADABLE;
  for (int number = 2; preferences.HasKey(key); ++number) {
    key = Util::Format("{0}_{1}", PrefsKey::PLAYERDATA_UNREADABLE, number);
  }
  preferences.CopyKey(PrefsKey::PLAYERDATA, key);
  unreadableNotice = true;
}

}  // namespace vosk
