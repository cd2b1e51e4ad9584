/*
 * Writes the player's record to a cloud snapshot and restores it from one. The player's choice
 * leads either to SaveGameData, which opens a new snapshot for Commit, or to LoadGameData, which
 * opens the picked one for Restore; LoadSnapshot joins the second path with a copy it selects
 * itself. Each step goes on in the service's answer to the one before. A restore that fails ends
 * in FailRestore, which loads the local save on the title and only shows a message in a running
 * game.
 */
#include "engine/graphics/Graphics.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/services/GPManager.h"
#include "platform/Cipher.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

constexpr char kGameName[] = "Vosk";
constexpr int kCoverSide = 512;

Snapshots& Cloud() { return *Platform::Get().snapshots; }

bool IsOnTitle() { return GameManager::Instance().CurrentScene() == GameManager::Scene::TITLE; }

void Tell(const std::string& key) { PopupManager::Instance().Message(TextManager::Get(key)); }

void DebugSnapshot(const Snapshot& snapshot) {
  if (!Util::IsDebug()) return;
  Util::Debug("We have snapshot, reading data...");
  Util::Debug("Snapshot data: ", Cipher::ToBase64(snapshot.contents));
  Util::Debug("Snapshot progress: ", snapshot.metadata.progressValue);
  Util::Debug("Snapshot played time: ", snapshot.metadata.playedTime);
}

void PrintMeta(const SnapshotMetadata& meta) {
  Log::Plain(std::string(48, '-'));
  Log::Plain("meta.CoverImageUri: " + meta.coverImageUri);
  Log::Plain("meta.Title: " + meta.title);
  Log::Plain("meta.Description: " + meta.description);
  Log::Plain("meta.DeviceName: " + meta.deviceName);
  Log::Plain(Util::Format("meta.PlayedTime: {0}", meta.playedTime));
  Log::Plain(Util::Format("meta.ProgressValue: {0}", meta.progressValue));
}

void ReportCommit(const ServiceStatus& status, const SnapshotMetadata& meta) {
  if (status.Ok()) {
    PrintMeta(meta);
  } else {
    Util::Debug("CommitAndClose Snapshots Failed: ", status.message);
  }
  Tell(status.Ok() ? "success_save_data" : "fail_save_data");
}

// If the managers cannot take the record, they get the running one back.
bool Install(std::shared_ptr<PlayerData> record) {
  GameManager& game = GameManager::Instance();
  if (!IsOnTitle()) Hud().CreditFlights();
  // Holding the pointer keeps the old record alive through the swap, so that it can be put back
  // below.
  const std::shared_ptr<PlayerData> running = game.playerData;
  try {
    game.SetPlayerData(std::move(record));
    if (!IsOnTitle()) game.InitGameData();
    return true;
  } catch (const std::exception& failure) {
    Util::Debug("LoadGameData Exception ", failure.what());
  }
  // InitGameData may have thrown halfway, with managers already filled from the new record. It
  // therefore runs again on the old one, which is then saved.
  game.playerData = running;
  if (!IsOnTitle()) {
    game.InitGameData();
    game.SaveGame();
  }
  return false;
}

}  // namespace

void GPManager::ShowSaveGame() {
  if (!RequireSignIn()) return;
  PopupManager::Instance().Loading();
  Cloud().Choose(kGameName, Bind(this, &GPManager::HandleChoice));
}

// An answer that is Ok but neither creates nor picks means the player closed the screen, and only
// the loading popup goes.
void GPManager::HandleChoice(const ServiceStatus& status, const SnapshotChoice& choice) {
  PopupManager::Instance().CloseLoading();
  if (!status.Ok()) {
    Util::Debug("Snapshots UI Failed: ", status.message);
  } else if (choice.createNew) {
    Util::Debug("User choosed to create the Snapshot");
    SaveGameData(GameManager::Instance().playerData);
  } else if (choice.picked) {
    Util::Debug("User choosed to load the Snapshot");
    LoadGameData(*choice.picked);
  }
}

void GPManager::SaveGameData(std::shared_ptr<PlayerData> playerData) {
  const auto write = [this, playerData](const ServiceStatus& status, const Snapshot& opened) {
    if (!status.Ok()) return Tell("fail_save_data");
    Start(Commit(opened, playerData));
  };
  // With a next id of 7 the snapshot is opened as "Vosk_7".
  Cloud().Open(Util::Format("{0}_{1}", kGameName, Cloud().NextId()), Bind(this, write));
}

// Both parameters are taken by value because the coroutine outlives the callback that starts it:
// after the wait for the end of the frame, a reference to the opened snapshot could dangle.
Routine GPManager::Commit(Snapshot snapshot, std::shared_ptr<PlayerData> playerData) {
  DebugSnapshot(snapshot);
  Util::Debug("Writing data...");
  playerData->playTime += GameManager::Instance().GetPlayTime();
  // The encrypted text is Base64 and is stored as the bytes it stands for. Restore turns them back
  // into Base64 before decoding, so the two must change together.
  snapshot.contents = Cipher::FromBase64(Util::Encrypt(ToJson(*playerData))).value();

  const DateTime now{Platform::Get().clock->LocalNow()};
  SnapshotMetadata& meta = snapshot.metadata;
  // Gives "2031-03-04/14:04", with the seconds cut off. The snapshot sheet splits it at the slash
  // and the dashes to show the date, so the form must stay.
  meta.description = now.DateText() + "/" + now.TimeText().substr(0, 5);
  // A playTime of 3600 is stored as 3600000; the sheet divides by 1000 again.
  meta.playedTime = playerData->playTime * 1000;
  // Goes up by one with each commit to a snapshot. A negative value counts as 0, so -1 becomes 1
  // and 4 becomes 5.
  meta.progressValue = std::max<std::int64_t>(meta.progressValue, 0) + 1;

  co_await EndOfFrame();
  Picture cover = Graphics::Get().TakePicture().FittedWithin(kCoverSide);
  Cloud().Commit(snapshot, {cover.width, cover.height, std::move(cover.rgba)}, ReportCommit);
}

void GPManager::LoadSnapshot() {
  Util::Debug("GPManager.LoadSnapshot");
  Cloud().Load(Bind(this, [this](const ServiceStatus& status, const std::vector<SnapshotMetadata>& list) {
    if (!status.Ok()) {
      Util::Debug("Load Snapshots Failed: ", status.message);
      return FailRestore();
    }
    Log::Plain(Util::Format("Load Snapshots Succeeded, count: {0}", list.size()));
    if (list.empty()) return FailRestore();
    // The empty list has been turned away above, so there is an element to take. Of copies with
    // equal time the first in the list wins.
    LoadGameData(*std::ranges::max_element(list, {}, &SnapshotMetadata::playedTime));
  }));
}

void GPManager::LoadGameData(const SnapshotMetadata& meta) {
  Cloud().Open(meta.title, Bind(this, &GPManager::Restore));
}

void GPManager::Restore(const ServiceStatus& status, const Snapshot& snapshot) {
  if (!status.Ok()) {
    Util::Debug("Open Snapshots Failed: ", status.message);
    return FailRestore();
  }
  DebugSnapshot(snapshot);
  const std::shared_ptr<PlayerData> record = SaveManager::Decode(Cipher::ToBase64(snapshot.contents));
  if (!record) Util::Debug("LoadGameData Exception ", "the snapshot holds no record");
  // When Install fails it has already put the running record back, so FailRestore has nothing to
  // undo.
  if (!record || !Install(record)) return FailRestore();

  if (IsOnTitle()) return Hud().GoTitleToTown();
  Tell("success_load_data");
}

void GPManager::FailRestore() {
  if (IsOnTitle()) return LoadLocalSave();
  Tell("no_saved_data");
}

}  // namespace vosk
