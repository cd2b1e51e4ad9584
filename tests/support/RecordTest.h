// What the fixtures of the game's features share: a start from a given save, and ways to the record and the screen.
#pragma once

#include <deque>
#include <nlohmann/json.hpp>

#include "game/foundation/PrefsKey.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/Speakers.h"
#include "support/EndGameTown.h"
#include "support/GameTest.h"

namespace vosk {

class RecordTest : public GameTest {
 protected:
  using Json = nlohmann::ordered_json;
  using Names = std::vector<std::string>;

  static GameManager& Rules() { return GameManager::Instance(); }
  static PlayerData& Record() { return Rules().GetPlayerData(); }
  // What a start after a kill would find.
  static std::shared_ptr<PlayerData> Saved() {
    return SaveManager::Decode(Preferences::Get().GetString(PrefsKey::PLAYERDATA));
  }

  // A record in which all seven buildings stand idle at that level.
  static Json TownAt(int level) {
    Json record{{"tutorial", true}, {"dragTutorial", true}, {"researchObjects", {{"sandbags", 1}}}};
    for (int id = 1; id <= 7; ++id) record["buildingDatas"][std::to_string(id)] = {{"state", 3}, {"level", level}};
    return record;
  }

  void EnterTownWith(const Json& record, const std::vector<std::string>& settings = {}) {
    Launch(settings);
    Preferences::Get().SetString(PrefsKey::PLAYERDATA, Util::Encrypt(record.dump()));
    game->EnterTown();
  }

  // See EndGameTown.h.
  void EnterEndGameTown(const std::vector<std::string>& settings = {}) {
    Launch(settings);
    Preferences::Get().SetString(PrefsKey::PLAYERDATA, Util::Encrypt(ToJson(*EndGameRecord(*Rules().gameData))));
    game->EnterTown();
    FillStores();
  }

  bool ShowsText(const std::string& key) const { return game->Shows(TextManager::Get(key)); }
  // Whether that text, up to its first line break, shows within a few seconds.
  bool Says(const std::string& key, const auto&... arguments) {
    const std::string words = Util::Split(TextManager::Format(key, arguments...), '\n').front();
    return game->WaitUntil([&] { return game->Shows(words); }, 5);
  }
  // Top first.
  Names Popups() const { return game->State()["popups"]; }
  // The latest clips, oldest first.
  static std::deque<std::string>& Played() { return static_cast<SilentSpeaker&>(*Platform::Get().speaker).played; }
};

}  // namespace vosk
