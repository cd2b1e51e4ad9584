// The player's account and what is kept with it. Every answer comes on the main thread, during the call or later.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vosk {

struct ServiceStatus {
  enum Code { kOk, kSignInRequired, kCancelled, kFailed };

  bool Ok() const { return code == kOk; }

  int code = kOk;
  std::string message;
};

template <class... Values>
using ServiceAnswer = std::function<void(const ServiceStatus&, const Values&...)>;

class Account {
 public:
  // What the game asks to be told and allowed.
  struct Request {
    bool id = false;
    bool email = false;
    bool profile = false;
    bool snapshots = false;
    std::string serverClientId;  // asks for a code that this client's server could redeem
  };

  virtual ~Account() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void SignInSilently(const Request& request, ServiceAnswer<> done) = 0;
  virtual void SignIn(const Request& request, ServiceAnswer<> done) = 0;
  virtual void SignOut(std::function<void()> done) = 0;
};

struct SnapshotMetadata {
  std::string title;  // the name that opens it
  std::string description;
  std::string deviceName;
  std::string coverImageUri;
  std::int64_t playedTime = 0;  // milliseconds
  std::int64_t progressValue = 0;
  // Why the copy could not be restored, as far as the service can tell without reading all of it.
  enum class Flaw { NONE, DAMAGED, TOO_LARGE };
  Flaw flaw = Flaw::NONE;
};

struct Snapshot {
  SnapshotMetadata metadata;
  std::string contents;
};

// Rows from the top, four bytes a pixel.
struct SnapshotCover {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// The copies as a chooser lists them, the latest first: all their names at once, and the metadata of each only when
// it is asked for, so that any number of them can be listed at once.
struct SnapshotShelf {
  std::vector<std::string> titles;
  std::function<SnapshotMetadata(const std::string& title)> read;
};

// Neither of the two when the player has cancelled.
struct SnapshotChoice {
  bool createNew = false;
  std::optional<SnapshotMetadata> picked;
};

class Snapshots {
 public:
  virtual ~Snapshots() = default;
  // For a service that keeps them in files; empty leaves the place to the service.
  virtual void UseFolder(const std::string&) {}
  // From 1; never the same twice.
  virtual std::int64_t NextId() = 0;
  virtual void Load(ServiceAnswer<std::vector<SnapshotMetadata>> done) = 0;
  virtual void Choose(const std::string& title, ServiceAnswer<SnapshotChoice> done) = 0;
  // One that does not exist opens empty.
  virtual void Open(const std::string& name, ServiceAnswer<Snapshot> done) = 0;
  virtual void Commit(const Snapshot& snapshot, const SnapshotCover& cover, ServiceAnswer<SnapshotMetadata> done) = 0;
};

// Steps of achievements, or scores of leaderboards, by id.
using Tally = std::map<std::string, std::int64_t>;

class Achievements {
 public:
  virtual ~Achievements() = default;
  // Fresh from the service, and without the ids that it does not know.
  virtual void Load(const std::vector<std::string>& ids, ServiceAnswer<Tally> done) = 0;
  virtual void Increment(const std::string& id, std::int64_t steps, ServiceAnswer<> done) = 0;
  virtual void Show(ServiceAnswer<> done) = 0;
};

class Leaderboards {
 public:
  virtual ~Leaderboards() = default;
  // The player's best of all time.
  virtual void LoadScore(const std::string& id, ServiceAnswer<std::int64_t> done) = 0;
  virtual void Submit(const std::string& id, std::int64_t score, ServiceAnswer<> done) = 0;
  virtual void Show(ServiceAnswer<> done) = 0;
};

}  // namespace vosk
