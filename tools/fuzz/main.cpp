// A libFuzzer target for the way from a save's JSON to a record that the rules trust. Whatever is read must come out
// of its repair as a record that reads back the same and needs no second one.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/RecordJson.h"
#include "game/rules/RecordRepair.h"
#include "platform/desktop/Desktop.h"

namespace vosk {
namespace {

GameData ReadTables() {
  std::ostringstream text;
  text << std::ifstream(FindContentFolder() + "/Data/Data.json").rdbuf();
  GameData tables;
  FromJson(text.str(), tables);
  return tables;
}

// Empty for a text that is no record.
std::string Repaired(std::string_view text) {
  static const GameData tables = ReadTables();
  const auto record = ReadPlayerData(text);
  if (!record) return {};
  RepairRecord(*record, tables);
  return ToJson(*record);
}

}  // namespace
}  // namespace vosk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string repaired = vosk::Repaired({reinterpret_cast<const char*>(bytes), size});
  if (!repaired.empty() && vosk::Repaired(repaired) != repaired) std::abort();
  return 0;
}
