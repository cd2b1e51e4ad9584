// A tool for making wave files: it notes which zombies the developer picks in a test battle, and when. Stopping it
// advances the wave, so it exists only with the setting `waveRecorder`; ask `HasInstance` first.
#pragma once

#include "game/foundation/GameData.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Text;

class ReplayManager : public Singleton<ReplayManager> {
 public:
  Ref<Text> timeText;
  Ref<Text> zombieCount;

  bool isRecording = false;
  WaveData recordingData;

  // The clock starts with the first zombie.
  void StartRecording();
  void AddZombie(int id);
  // Writes Replay/Wave_NNNN.json in the data folder.
  void StopRecording();
  void CancelRecording();
  void PauseRecording();
  void ResumeRecording();

 private:
  void OnCreate() override;

  Routine CountTime();
  float RecordedTime() const;
  void WriteFile() const;

  float currentTime = 0;
  OrderedMap<int, int> currentZombies;  // kind, count
  RoutineHandle clock;
};

}  // namespace vosk
