/*
 * Keeps scheduled notifications in a map that the game's calls and one worker thread share under a
 * mutex. Schedule and RemoveAll only change that state and wake the worker; Serve sleeps until the
 * earliest is due, then sends it over D-Bus with the mutex released, so a slow desktop does not
 * hold up the game. The bus connection and the handles of what was shown belong to the worker
 * alone.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <SDL_image.h>
#include <dbus/dbus.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace vosk {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kObject[] = "/org/freedesktop/Notifications";
constexpr int kAnswerMilliseconds = 1000;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Appends the arguments of a message.
class Writer {
 public:
  explicit Writer(DBusMessage& message) { dbus_message_iter_init_append(&message, &place); }

  // libdbus wants the address of the value, and for a string the address of the pointer, so taking
  // `value` by copy serves both.
  void Add(int type, auto value) { dbus_message_iter_append_basic(&place, type, &value); }
  void AddText(const std::string& text) {
    // libdbus does not accept strings that are not valid UTF-8, so such a text is sent empty.
    Add(DBUS_TYPE_STRING, dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "");
  }
  void AddBytes(const std::vector<unsigned char>& bytes) {
    Nest(DBUS_TYPE_ARRAY, "y", [&] {
      const unsigned char* first = bytes.data();
      dbus_message_iter_append_fixed_array(&place, DBUS_TYPE_BYTE, &first, static_cast<int>(bytes.size()));
    });
  }
  // What `fill` adds goes inside a container.
  void Nest(int type, const char* signature, const std::function<void()>& fill) {
    // While `fill` runs, `place` is the inside of the container, so the Add calls need not know
    // how deep they are. Each level keeps its parent in its own `outer`, and putting it back lets
    // the next argument follow the container.
    DBusMessageIter outer = place;
    dbus_message_iter_open_container(&outer, type, signature, &place);
    fill();
    dbus_message_iter_close_container(&outer, &place);
    place = outer;
  }

 private:
  DBusMessageIter place;
};

// Empty when the picture cannot be had.
std::vector<unsigned char> PixelsOf(const Notification::Icon& icon) {
  const Surface file(IMG_Load(icon.file.c_str()), SDL_FreeSurface);
  if (!file || icon.width <= 0 || icon.height <= 0) return {};
  std::vector<unsigned char> pixels(static_cast<std::size_t>(icon.width) * icon.height * 4);
  // This surface draws straight into `pixels` and does not own them, so the blit below is what
  // fills the vector.
  const Surface part(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
  const SDL_Rect area{icon.x, icon.y, icon.width, icon.height};
  // Copies the colours and alpha as they are; blending would mix them with the empty target.
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(file.get(), &area, part.get(), nullptr) != 0) return {};
  return pixels;
}

// Adds one dictionary entry, or none without a picture, which leaves the hints empty but valid.
void AddIconHint(Writer& writer, const Notification::Icon& icon) {
  const std::vector<unsigned char> pixels = PixelsOf(icon);
  if (pixels.empty()) return;
  const auto addImage = [&] {
    // Width, height and bytes a row: a 64 by 64 icon sends 64, 64 and 256, followed by 16384 bytes
    // of pixels.
    for (const int measure : {icon.width, icon.height, icon.width * 4}) writer.Add(DBUS_TYPE_INT32, measure);
    writer.Add(DBUS_TYPE_BOOLEAN, dbus_bool_t{true});  // it has alpha
    writer.Add(DBUS_TYPE_INT32, 8);                    // bits a sample
    writer.Add(DBUS_TYPE_INT32, 4);                    // samples a pixel
    writer.AddBytes(pixels);
  };
  writer.Nest(DBUS_TYPE_DICT_ENTRY, nullptr, [&] {
    writer.AddText("image-data");
    writer.Nest(DBUS_TYPE_VARIANT, "(iiibiiay)", [&] { writer.Nest(DBUS_TYPE_STRUCT, nullptr, addImage); });
  });
}

// The desktop's service, reached when it is first needed.
class NotificationService {
 public:
  ~NotificationService() {
    if (!bus) return;
    // A private connection must be closed before its last reference is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }

  void Show(const Notification& notification) {
    const Message answer = Call("Notify", [&](Writer& writer) {
      writer.AddText(notification.title);             // the application
      writer.Add(DBUS_TYPE_UINT32, dbus_uint32_t{});  // it replaces none
      for (const std::string& text : {notification.smallIcon, notification.title, notification.text}) {
        writer.AddText(text);
      }
      writer.Nest(DBUS_TYPE_ARRAY, "s", [] {});  // no buttons
      writer.Nest(DBUS_TYPE_ARRAY, "{sv}", [&] { AddIconHint(writer, notification.largeIcon); });
      writer.Add(DBUS_TYPE_INT32, -1);  // for as long as the desktop sees fit
    });
    dbus_uint32_t handle = 0;
    // The service answers with a handle, kept so that RemoveShown can close this notification
    // later. Without an answer there is nothing to keep.
    if (answer && dbus_message_get_args(answer.get(), nullptr, DBUS_TYPE_UINT32, &handle, DBUS_TYPE_INVALID)) {
      shown.push_back(handle);
    }
  }

  void RemoveShown() {
    for (const dbus_uint32_t handle : std::exchange(shown, {})) {
      Call("CloseNotification", [&](Writer& writer) { writer.Add(DBUS_TYPE_UINT32, handle); });
    }
  }

 private:
  bool Connect() {
    // Without an address the library would start a bus of its own.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A connection once opened is reused; after a failure the next call tries again. A private
    // connection has to register itself before the bus passes its calls on.
    if (!bus && address && (bus = dbus_connection_open_private(address, nullptr))) dbus_bus_register(bus, nullptr);
    return bus != nullptr;
  }

  Message Call(const char* method, const std::function<void(Writer&)>& addArguments) {
    if (!Connect()) return {nullptr, dbus_message_unref};
    const Message call(dbus_message_new_method_call(kService, kObject, kService, method), dbus_message_unref);
    Writer writer(*call);
    addArguments(writer);
    // Blocks the worker for up to a second; an error or a timeout yields a null message.
    return {dbus_connection_send_with_reply_and_block(bus, call.get(), kAnswerMilliseconds, nullptr),
            dbus_message_unref};
  }

  DBusConnection* bus = nullptr;
  std::vector<dbus_uint32_t> shown;
};

}  // namespace

// The thread may enter Serve at once, which is sound because `worker` is declared last and the
// members it uses are already built.
DesktopNotifications::DesktopNotifications() : worker([this](const std::stop_token& stop) { Serve(stop); }) {}

void DesktopNotifications::Schedule(const Notification& notification) {
  const std::scoped_lock lock(mutex);
  const auto due = std::chrono::system_clock::now() + std::chrono::seconds(notification.seconds);
  // An id that still waits is replaced, with its new time.
  waiting[notification.id] = {due, notification};
  changed = true;
  wake.notify_one();
}

void DesktopNotifications::RemoveAll() {
  const std::scoped_lock lock(mutex);
  waiting.clear();
  // The worker closes what is on screen, as only it holds the handles. A Schedule that follows is
  // kept, since this clears just what waited before.
  removeShown = changed = true;
  wake.notify_one();
}

void DesktopNotifications::Serve(const std::stop_token& stop) {
  NotificationService service;
  // Tells a real change from a stray wake-up, and clears the flag. A change made while the worker
  // was busy showing leaves it set, so the next wait returns at once instead of missing it.
  const auto takeChange = [this] { return std::exchange(changed, false); };
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex);
    const auto next = std::ranges::min_element(waiting, {}, [](const auto& entry) { return entry.second.due; });
    if (std::exchange(removeShown, false)) {
      lock.unlock();
      service.RemoveShown();
    } else if (next == waiting.end()) {
      wake.wait(lock, stop, takeChange);
    } else if (const auto due = next->second.due; due > std::chrono::system_clock::now()) {
      // Ends at the due time, on a change or on a stop, and the loop then looks afresh: if one is
      // due in 60 seconds and another is scheduled for 10, the wait starts over with the nearer.
      wake.wait_until(lock, stop, due, takeChange);
    } else {
      // Taken out of the map before unlocking, as `next` may not be used once other threads can
      // change it. If RemoveAll comes during Show, the next pass closes this one too.
      const Notification notification = waiting.extract(next).mapped().notification;
      lock.unlock();
      service.Show(notification);
    }
  }
}

}  // namespace vosk
