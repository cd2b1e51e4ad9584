/*
 * Stores player records, wave replays and pictures under the device's data folder. Reads and
 * writes pass through Load and Save, which log the outcome and turn a runtime error into an empty
 * result or a skipped write.
 */
#include "game/foundation/DataHandler.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/Graphics.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

fs::path DataFolder() { return Platform::Get().device->DataFolder(); }

fs::path RecordFile(const std::string& name) { return DataFolder() / "data" / (name + ".txt"); }

fs::path PictureFile(const std::string& name) { return DataFolder() / "data" / (name + ".png"); }

// The caller is not told of a failure, which is only logged. File system errors are runtime errors
// too, so a folder that cannot be created also ends here.
void Save(const fs::path& file, auto write) {
  try {
    fs::create_directories(file.parent_path());
    write(file);
    Util::Debug("Saved Data to: ", file.string());
  } catch (const std::runtime_error& error) {
    Util::Debug("Failed To PlayerInfo Data to: ", file.string());
    Util::Debug("Error: ", error.what());
  }
}

// Empty when `read` fails.
template <class Result>
Result Load(const fs::path& file, auto read) {
  try {
    Result result = read(file);
    Util::Debug("Loaded Data from: ", file.string());
    return result;
  } catch (const std::runtime_error& error) {
    Util::Debug("Failed To Load Data from: ", file.string());
    Util::Debug("Error: ", error.what());
    return {};
  }
}

void SaveJson(const fs::path& file, const auto& record) {
  Save(file, [&](const fs::path& target) {
    // A false result becomes an exception, so that Save logs it as a failure.
    if (!WriteWholeFile(target, ToJson(record))) throw std::runtime_error(target.string() + " cannot be written");
  });
}

}  // namespace

void DataHandler::saveData(const WaveData& data) {
  // The name depends on the wave alone, so saving again in the same wave goes to the same file.
  const std::string name = Util::Format("Wave_{0:0000}.json", GameManager::Instance().GetCurrentWave());
  SaveJson(DataFolder() / "Replay" / name, data);
}

void DataHandler::saveData(const PlayerData& data, const std::string& name) { SaveJson(RecordFile(name), data); }

std::shared_ptr<PlayerData> DataHandler::loadData(const std::string& name) {
  return Load<std::shared_ptr<PlayerData>>(RecordFile(name), [](const fs::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty text here and no exception, so the outcome is
    // then up to FromJson.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    auto record = std::make_shared<PlayerData>();
    FromJson(text.str(), *record);
    return record;
  });
}

bool DataHandler::hasFile(const std::string& name) {
  std::error_code ignored;
  // With an error code passed, a failed check does not throw but counts as no file.
  return fs::exists(RecordFile(name), ignored);
}

bool DataHandler::deleteData(const std::string& name) {
  std::error_code ignored;
  // False both when there was no such file and when it could not be removed.
  return fs::remove(RecordFile(name), ignored);
}

void DataHandler::saveTexture(const Picture& picture, const std::string& name) {
  Save(PictureFile(name), [&](const fs::path& file) { picture.Save(file); });
}

std::optional<Picture> DataHandler::loadTexture(const std::string& name) {
  return Load<std::optional<Picture>>(PictureFile(name), Picture::Load);
}

}  // namespace vosk
