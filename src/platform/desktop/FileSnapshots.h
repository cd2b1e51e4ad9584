// Snapshots as files in one folder: NAME.snapshot holds the metadata and the contents, and NAME.png the cover. A file
// appears whole or not at all, and the folder may be shared with other machines.
#pragma once

#include <filesystem>

#include "platform/GameServices.h"

namespace vosk {

class FileSnapshots final : public Snapshots {
 public:
  explicit FileSnapshots(std::filesystem::path folder) : folder(std::move(folder)) {}

  void UseFolder(const std::string& chosen) override;
  std::int64_t NextId() override;
  void Load(ServiceAnswer<std::vector<SnapshotMetadata>> done) override;
  void Choose(const std::string& title, ServiceAnswer<SnapshotChoice> done) override;
  void Open(const std::string& name, ServiceAnswer<Snapshot> done) override;
  void Commit(const Snapshot& snapshot, const SnapshotCover& cover, ServiceAnswer<SnapshotMetadata> done) override;

 private:
  // The latest first.
  std::vector<std::string> Names() const;
  // One that cannot be read is listed by its title and its flaw.
  std::vector<SnapshotMetadata> List() const;
  // The contents only when asked for; with a flaw, the title alone.
  Snapshot Read(const std::string& name, bool withContents) const;
  std::filesystem::path FileOf(const std::string& name) const;
  std::filesystem::path CoverOf(const std::string& name) const;

  std::filesystem::path folder;
};

}  // namespace vosk
