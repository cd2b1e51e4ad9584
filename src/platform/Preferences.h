// Values by key that outlast the run. Each is stored as it is set. A value of another kind reads as the fallback.
#pragma once

#include <string>
#include <vector>

namespace vosk {

class Preferences {
 public:
  // Why values could not be stored. They are still read as set, and tried again.
  // TOO_LARGE is the game's own: a record that it would refuse to read is never written. IN_USE: another copy of the
  // game holds the file. SAVED_ELSEWHERE: another copy saved in it since this one read it without holding it, and
  // nothing is written over that again in this run. The TEMPORARY ones tell why a file was not read: the private copy
  // that a read-only folder is read through could not be made in the temporary folder.
  enum class Failure {
    NONE,
    FULL,
    READ_ONLY,
    DISK_ERROR,
    REFUSED,
    TOO_LARGE,
    IN_USE,
    SAVED_ELSEWHERE,
    TEMPORARY_FULL,
    TEMPORARY_FOLDER
  };

  virtual ~Preferences() = default;
  // Those of the current `Platform`.
  static Preferences& Get();

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  // Stores under `to` what `from` holds, as it is stored: of any kind, also one that the game never writes.
  virtual void CopyKey(const std::string& from, const std::string& to) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Tries again whatever could not be stored so far.
  virtual void Save() = 0;
  // Why the latest attempt left something unstored; NONE once everything is stored.
  virtual Failure Unstored() const = 0;
  // Where a damaged file found at the start was kept; empty when there was none.
  virtual std::string KeptAside() const = 0;
  // Whether all that the file kept aside held was read, and goes on in the new one.
  virtual bool CarriedOver() const = 0;
  // Where a log found beside the file that was not its own was kept, unread; empty when there was none.
  virtual std::string LogKeptAside() const = 0;
  // Where what was found beside the file that was no file at all was kept, as a pipe in the place of its log; the file
  // was read without it.
  virtual std::vector<std::string> OddKeptAside() const = 0;
  // Why the file found at the start could not be read; NONE when it was, or when there was none. While it cannot be
  // read nothing is written to it, so that it is never replaced unread: what is set is kept in memory alone.
  virtual Failure Unread() const = 0;
};

}  // namespace vosk
