// The screens of the services. A desktop has none of its own, so the game lends its window for them and fills in this
// one interface itself. Each answer comes exactly once, after the sheet has gone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/GameServices.h"

namespace vosk {

class Sheets {
 public:
  using TallyReader = std::function<std::int64_t(const std::string& id)>;

  virtual void PlayClip(std::function<void(bool watched)> done) = 0;
  virtual void AskSignIn(std::function<void(bool accepted)> done) = 0;
  virtual void ChooseSnapshot(const std::string& title, const SnapshotShelf& snapshots,
                              std::function<void(const SnapshotChoice&)> done) = 0;
  virtual void ShowAchievements(const TallyReader& steps) = 0;
  virtual void ShowLeaderboards(const TallyReader& scores) = 0;
  virtual void ShowShared(const std::string& title, const std::string& text, bool copied) = 0;

 protected:
  ~Sheets() = default;
};

}  // namespace vosk
