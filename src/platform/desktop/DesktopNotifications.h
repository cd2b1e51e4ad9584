#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Notifications.h"

namespace vosk {

// Waits on a thread of its own, and shows each notification through the desktop's service on the session bus. Where
// there is none, nothing is shown. What still waits when the game quits is dropped.
class DesktopNotifications final : public Notifications {
 public:
  DesktopNotifications();

  void Schedule(const Notification& notification) override;
  void RemoveAll() override;

 private:
  struct Waiting {
    std::chrono::system_clock::time_point due;  // by the wall clock, which runs on while the machine sleeps
    Notification notification;
  };

  void Serve(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::map<int, Waiting> waiting;  // by id
  bool changed = false;
  bool removeShown = false;
  std::jthread worker;  // last, so that it ends first
};

// The driver's: it only keeps a list.
class SimulatedNotifications final : public Notifications {
 public:
  void Schedule(const Notification& notification) override { scheduled[notification.id] = notification; }
  void RemoveAll() override { scheduled.clear(); }

  std::map<int, Notification> scheduled;
};

}  // namespace vosk
