// A town at the end of the game: every building at its top and idle, the last wave won, every area cleared with three
// stars, every line of mechanic items researched to its end, every survivor employed at the top level with full hit
// points, and the stores and the mechanic stock full. Nobody is hurt, building or at work.
#pragma once

#include <memory>

namespace vosk {

struct GameData;
struct PlayerData;

// What the record holds before the town is entered: its stores are filled afterwards, at the caps the town sets.
std::shared_ptr<PlayerData> EndGameRecord(const GameData& tables);
// Fills every capped store and the mechanic stock to the warehouse's caps through the game's own rules, and saves.
void FillStores();
// The level that a survivor can reach and not leave.
int TopSurvivorLevel();

}  // namespace vosk
