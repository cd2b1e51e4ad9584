// Keeps the player's record, enciphered, in the preferences.
#pragma once

#include <memory>
#include <string_view>

#include "game/foundation/Singleton.h"

namespace vosk {

struct PlayerData;

class SaveManager : public Singleton<SaveManager> {
 public:
  bool HasPlayerData() const;
  void SaveData(const PlayerData& data);
  // Never null. Without a save it starts and saves a new record; one that cannot be read is kept aside first.
  std::shared_ptr<PlayerData> LoadData();
  // The record in a text made by `Util::Encrypt`; null when there is none to be read.
  static std::shared_ptr<PlayerData> Decode(std::string_view enciphered);

  // True once after a save has been kept aside, for whoever tells the player.
  bool TakeUnreadableNotice() { return std::exchange(unreadableNotice, false); }

 private:
  void OnCreate() override;
  void KeepAside();

  bool unreadableNotice = false;
};

}  // namespace vosk
