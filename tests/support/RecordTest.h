// A fixture for tests that start the game from a given save and look at the record.
#pragma once

#include <nlohmann/json.hpp>

#include "game/foundation/PrefsKey.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace vosk {

class RecordTest : public GameTest {
 protected:
  using Json = nlohmann::ordered_json;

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

  // Whether that text, up to its first line break, shows within a few seconds.
  bool Says(const std::string& key, const auto&... arguments) {
    const std::string words = Util::Split(TextManager::Format(key, arguments...), '\n').front();
    return game->WaitUntil([&] { return game->Shows(words); }, 5);
  }
  Json Popups() const { return game->State()["popups"]; }
};

}  // namespace vosk
