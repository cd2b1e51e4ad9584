// The JSON form of the saved and packaged records: no white space, keys in field order, enumerations as numbers in
// fields and as names in map keys.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vosk {

struct GameData;
struct PlayerData;
struct TextModelData;
struct WaveData;

class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

std::string ToJson(const PlayerData& record);
std::string ToJson(const GameData& record);
std::string ToJson(const WaveData& record);

// These fill in `record`: what the text leaves out keeps its value, and unknown keys are passed over. They throw
// `JsonError` on anything that is not such a record.
void FromJson(std::string_view text, PlayerData& record);
void FromJson(std::string_view text, GameData& record);
void FromJson(std::string_view text, WaveData& record);
void FromJson(std::string_view text, TextModelData& record);

// A new record filled in from the text; null when that cannot be done.
std::shared_ptr<PlayerData> ReadPlayerData(std::string_view text);

}  // namespace vosk
