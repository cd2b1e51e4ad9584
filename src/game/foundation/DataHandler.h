// Plain files in the data folder, for the developers. A failure shows only as a debug line.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vosk {

struct Picture;
struct PlayerData;
struct WaveData;

namespace DataHandler {

// As Replay/Wave_<current wave>.json.
void saveData(const WaveData& data);
// As data/<name>.txt.
void saveData(const PlayerData& data, const std::string& name);
// Null when the file is missing or broken.
std::shared_ptr<PlayerData> loadData(const std::string& name);
bool hasFile(const std::string& name);
bool deleteData(const std::string& name);
// As data/<name>.png.
void saveTexture(const Picture& picture, const std::string& name);
std::optional<Picture> loadTexture(const std::string& name);

}  // namespace DataHandler
}  // namespace vosk
