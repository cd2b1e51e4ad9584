// Keeps the player's record, enciphered, in the preferences, and what the player has yet to be told of it: a save
// that could not be read, a damaged file kept aside, a save that cannot be written. Each is told once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "game/foundation/Singleton.h"
#include "platform/Preferences.h"

namespace vosk {

struct PlayerData;

class SaveManager : public Singleton<SaveManager> {
 public:
  bool HasPlayerData() const;
  void SaveData(const PlayerData& data);
  // Never null. Without a save it starts and saves a new record; one that cannot be read is kept aside first.
  std::shared_ptr<PlayerData> LoadData();
  // The record in a text made by `Util::Encrypt`; null when there is none to be read, or when the text is far longer
  // than any play could make it.
  static std::shared_ptr<PlayerData> Decode(std::string_view enciphered);

  // The messages for the player, in their language, that have not been taken yet.
  List<std::string> TakeNotices();

 private:
  void OnCreate() override;
  void KeepAside();

  bool unreadableNotice = false;
  bool toldOfDamage = false;
  bool toldOfLog = false;
  bool toldOfOdd = false;
  Preferences::Failure unstored = Preferences::Failure::NONE;  // as the latest save left it
  bool toldUnstored = false;                                   // since the last save that was stored
  bool toldSavedElsewhere = false;
};

}  // namespace vosk
