/*
 * Times the zombies that are picked during a test battle and writes them out as one JSON file per
 * wave. StartRecording empties the data and starts CountTime, AddZombie stamps each entry with
 * that clock, and StopRecording saves the entries and moves the wave on.
 */
#include "game/battle/ReplayManager.h"

#include <filesystem>

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace vosk {

COMPONENT(ReplayManager, Component) { SETTINGS(timeText, zombieCount); }

void ReplayManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
}

void ReplayManager::StartRecording() {
  Util::Debug("StartRecording!!!");
  currentZombies.clear();
  recordingData = {};
  currentTime = 0;
  ResumeRecording();
}

void ReplayManager::ResumeRecording() {
  isRecording = true;
  // The old clock goes first, since two CountTime routines would add each frame's time twice.
  clock.Stop();
  clock = Start(CountTime());
}

void ReplayManager::PauseRecording() {
  isRecording = false;
  clock.Stop();
}

void ReplayManager::CancelRecording() {
  PauseRecording();
  recordingData = {};
}

void ReplayManager::StopRecording() {
  PauseRecording();
  // Written first, because the file is named after the current wave, which ClearWave advances.
  WriteFile();
  GameManager::Instance().ClearWave();
}

Routine ReplayManager::CountTime() {
  while (recordingData.waveData.empty()) co_await EndOfFrame();
  while (isRecording) {
    currentTime += Time::Delta();
    timeText->text = Util::Format("{0}", RecordedTime());
    co_await EndOfFrame();
  }
}

// Cuts to hundredths: 12.347 becomes 12.34.
float ReplayManager::RecordedTime() const { return std::floor(currentTime * 100) / 100; }

void ReplayManager::AddZombie(int id) {
  recordingData.waveData.push_back({RecordedTime(), id});
  ++currentZombies[id];
  zombieCount->text.clear();
  for (const auto& [kind, count] : currentZombies) zombieCount->text += Util::Format("\n{0} : {1}", kind, count);
}

void ReplayManager::WriteFile() const {
  const std::filesystem::path folder = std::filesystem::path(Platform::Get().device->DataFolder()) / "Replay";
  const std::string path = folder / Util::Format("Wave_{0:0000}.json", GameManager::Instance().GetCurrentWave());
  try {
    std::filesystem::create_directories(folder);
    // Thrown so that a failed write is logged by the same handler as a filesystem error;
    // StopRecording goes on to ClearWave in both cases.
    if (!WriteWholeFile(path, ToJson(recordingData))) throw std::runtime_error(path + " cannot be written");
    Util::Debug("Saved Data to: ", path);
  } catch (const std::runtime_error& error) {
    Util::Debug("Failed To PlayerInfo Data to: ", path);
    Util::Debug("Error: ", error.what());
  }
}

}  // namespace vosk
