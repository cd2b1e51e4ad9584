// A save may come from another version, another machine or a text editor. The rules trust their record, so one is made
// trustworthy on the way in: what the tables do not know is dropped, and numbers are brought into range. A record that
// play could have led to is left as it is.
#pragma once

namespace vosk {

struct GameData;
struct PlayerData;

void RepairRecord(PlayerData& record, const GameData& tables);

}  // namespace vosk
