#include "game/foundation/DataHandler.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

fs::path DataFolder() { return Platform::Get().device->DataFolder(); }

fs::path RecordFile(const std::string& name) { return DataFolder() / "data" / (name + ".txt"); }

void Write(const fs::path& file, const std::string& text) {
  try {
    fs::create_directories(file.parent_path());
    std::ofstream stream;
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(file, std::ios::binary);
    stream << text << std::flush;
    Util::Debug("Saved Data to: ", file.string());
  } catch (const std::system_error& error) {
    Util::Debug("Failed To PlayerInfo Data to: ", file.string());
    Util::Debug("Error: ", error.what());
  }
}

}  // namespace

void DataHandler::saveData(const WaveData& data) {
  const std::string name = Util::Format("Wave_{0:0000}.json", GameManager::Instance().GetCurrentWave());
  Write(DataFolder() / "Replay" / name, ToJson(data));
}

void DataHandler::saveData(const PlayerData& data, const std::string& name) { Write(RecordFile(name), ToJson(data)); }

std::shared_ptr<PlayerData> DataHandler::loadData(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(RecordFile(name), std::ios::binary).rdbuf();
  auto record = ReadPlayerData(text.str());
  Util::Debug(record ? "Loaded Data from: " : "Failed To Load Data from: ", RecordFile(name).string());
  return record;
}

bool DataHandler::hasFile(const std::string& name) {
  std::error_code ignored;
  return fs::exists(RecordFile(name), ignored);
}

bool DataHandler::deleteData(const std::string& name) {
  std::error_code ignored;
  return fs::remove(RecordFile(name), ignored);
}

}  // namespace vosk
