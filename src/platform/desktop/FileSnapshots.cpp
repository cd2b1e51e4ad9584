#include "platform/desktop/FileSnapshots.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/Cipher.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Sheets.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using Flaw = SnapshotMetadata::Flaw;

constexpr char kEnding[] = ".snapshot";
constexpr char kLastId[] = "SNAPSHOT_LAST_ID";
// The longest save that the game reads, and room for the metadata around it. A longer file is never read.
constexpr std::uintmax_t kMaxFileLength = kMaxSaveLength + (64 << 10);
constexpr std::uint32_t kMaxCoverSide = 512;

// As long as a save's play time may be, in milliseconds: until the end of the year 9999.
constexpr std::int64_t kLongestPlay = 253'402'300'799'000;

// A number that another machine, or a hand, may have written out of all range is taken as the nearest that a copy
// could hold. Anything but a number is no copy.
std::int64_t CountOf(const Json& value, std::int64_t most) {
  if (value.is_number_unsigned()) {
    return static_cast<std::int64_t>(std::min(value.get<std::uint64_t>(), static_cast<std::uint64_t>(most)));
  }
  if (value.is_number_integer()) return std::clamp(value.get<std::int64_t>(), std::int64_t{0}, most);
  const double number = value.get<double>();
  return number >= static_cast<double>(most) ? most : number > 0 ? static_cast<std::int64_t>(number) : 0;
}

// With an ending put on, such a name is a file right inside the folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

ServiceStatus Failure(const std::string& what, const std::string& name) {
  return {ServiceStatus::kFailed, "cannot " + what + " the snapshot \"" + name + "\""};
}

// The number after the last "_"; 0 when there is none, or when it is past any that the counter can hand out.
std::int64_t IdOf(const std::string& name) {
  std::int64_t id = 0;
  std::from_chars(name.data() + (name.rfind('_') + 1), name.data() + name.size(), id);
  return std::max<std::int64_t>(id, 0);
}

// So that the draft's new name, too, outlives a power cut. A folder that cannot be synced, as some file systems
// refuse to, costs the file nothing: its bytes are on the disk already.
void SyncFolderOf(const fs::path& file) {
  // Not a pipe or the like in the folder's place, which would keep the game waiting.
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// `write` fills a file beside `file`, and puts it on the disk; it then takes the place of `file`.
bool Replace(const fs::path& file, const std::function<bool(const fs::path&)>& write) {
  const fs::path draft = file.string() + ".part";
  std::error_code failure;
  if (write(draft)) {
    fs::rename(draft, file, failure);
    if (!failure) {
      SyncFolderOf(file);
      return true;
    }
  }
  fs::remove(draft, failure);
  return false;
}

// The whole file, unless it is longer than any copy that could be restored.
std::optional<std::string> ReadText(const fs::path& file, Flaw& flaw) {
  // Read through the one descriptor, for what stands at the name now may not be what was listed there.
  struct stat status {};
  const int descriptor = OpenRegularFile(file, status, true);
  flaw = descriptor < 0                                                 ? Flaw::DAMAGED
         : static_cast<std::uintmax_t>(status.st_size) > kMaxFileLength ? Flaw::TOO_LARGE
                                                                        : Flaw::NONE;
  if (flaw != Flaw::NONE) {
    if (descriptor >= 0) close(descriptor);
    return std::nullopt;
  }
  // One byte more tells a file that has grown since its length was asked.
  std::optional<std::string> text = ReadUpTo(descriptor, static_cast<std::size_t>(status.st_size) + 1);
  close(descriptor);
  flaw = !text ? Flaw::DAMAGED : text->size() > kMaxFileLength ? Flaw::TOO_LARGE : Flaw::NONE;
  if (flaw != Flaw::NONE) return std::nullopt;
  return text;
}

// A picture no larger than the covers that are written. It is told by its first bytes, so that nothing else in its
// place is ever decoded, or waited on; a link is no cover, as it is not decoded either.
bool IsCover(const fs::path& file) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kHead = 24;
  const std::optional<std::string> head = ReadFileStart(file, kHead, std::numeric_limits<std::uintmax_t>::max());
  if (!head || head->size() < kHead || !head->starts_with(kSignature)) return false;
  // The width and the height, high byte first.
  const auto side = [&](std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>((*head)[at + i])}; };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
  };
  return side(16) <= kMaxCoverSide && side(20) <= kMaxCoverSide;
}

bool WritePng(const fs::path& file, SnapshotCover cover) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(cover.rgba.data(), cover.width, cover.height, 32,
                                                            cover.width * 4, SDL_PIXELFORMAT_RGBA32);
  std::FILE* const stream = surface ? OpenForWriting(file) : nullptr;
  SDL_RWops* const rw = stream ? SDL_RWFromFP(stream, SDL_FALSE) : nullptr;
  const bool written = rw && IMG_SavePNG_RW(surface, rw, 0) == 0;
  if (rw) SDL_RWclose(rw);
  // A full disk may show itself only as the file is closed.
  const bool closed = stream && CloseOnDisk(stream);
  SDL_FreeSurface(surface);
  return written && closed;
}

bool WriteText(const fs::path& file, std::string_view text) {
  std::FILE* const stream = OpenForWriting(file);
  const bool written = stream && std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return stream && CloseOnDisk(stream) && written;
}

// The counter is kept as text, for it outgrows what the preferences keep as a number; an earlier version kept it so.
std::int64_t KeptLastId() {
  const std::string text = Preferences::Get().GetString(kLastId);
  std::int64_t last = Preferences::Get().GetInt(kLastId);
  if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), last);
  return std::max<std::int64_t>(last, 0);
}

}  // namespace

void FileSnapshots::UseFolder(const std::string& chosen) {
  if (!chosen.empty()) folder = chosen;
}

std::int64_t FileSnapshots::NextId() {
  // Past those of the other machines too, whose snapshots would be written over otherwise.
  const std::vector<std::string> names = Names();
  std::int64_t last = KeptLastId();
  for (const std::string& name : names) last = std::max(last, IdOf(name));
  if (last < std::numeric_limits<std::int64_t>::max()) {
    Preferences::Get().SetString(kLastId, std::to_string(last + 1));
    return last + 1;
  }
  // Only a copy that a hand numbered with the very last number leaves none above it. The new one is then listed lower,
  // but writes over none: it takes the highest number that no copy holds.
  std::vector<std::int64_t> taken(names.size());
  std::ranges::transform(names, taken.begin(), IdOf);
  std::ranges::sort(taken, std::greater());
  std::int64_t free = last;
  for (const std::int64_t id : taken) free -= id == free;
  return free;
}

void FileSnapshots::Load(ServiceAnswer<std::vector<SnapshotMetadata>> done) { done({}, List()); }

void FileSnapshots::Choose(const std::string& title, ServiceAnswer<SnapshotChoice> done) {
  Sheets* sheets = Platform::Get().sheets;
  if (!sheets) return done({ServiceStatus::kFailed, "there is no window to choose in"}, {});
  // Each copy is read only once its row comes into view, however many the folder holds.
  const SnapshotShelf shelf{.titles = Names(), .read = [reader = FileSnapshots(folder)](const std::string& name) {
                              return reader.Read(name, false).metadata;
                            }};
  sheets->ChooseSnapshot(title, shelf, [done](const SnapshotChoice& choice) { done({}, choice); });
}

void FileSnapshots::Open(const std::string& name, ServiceAnswer<Snapshot> done) {
  if (!IsPlainName(name)) return done(Failure("open", name), {});
  if (std::error_code unknown; !fs::exists(FileOf(name), unknown)) return done({}, {.metadata = {.title = name}});
  const Snapshot snapshot = Read(name, true);
  if (snapshot.metadata.flaw != Flaw::NONE) return done(Failure("read", name), {});
  done({}, snapshot);
}

void FileSnapshots::Commit(const Snapshot& snapshot, const SnapshotCover& cover, ServiceAnswer<SnapshotMetadata> done) {
  SnapshotMetadata metadata = snapshot.metadata;
  const std::string& name = metadata.title;
  if (!IsPlainName(name)) return done(Failure("write", name), {});

  metadata.deviceName = Platform::Get().device->Model();
  const Json json{{"description", metadata.description},
                  {"deviceName", metadata.deviceName},
                  {"playedTime", metadata.playedTime},
                  {"progressValue", metadata.progressValue},
                  {"contents", Cipher::ToBase64(snapshot.contents)}};
  const std::string text = json.dump(1, '\t', false, Json::error_handler_t::replace);
  std::error_code showsInWriting;
  fs::create_directories(folder, showsInWriting);
  if (!Replace(FileOf(name), [&](const fs::path& file) { return WriteText(file, text); })) {
    return done(Failure("write", name), {});
  }
  // The snapshot is good without its cover.
  if (Replace(CoverOf(name), [&](const fs::path& file) { return WritePng(file, cover); })) {
    metadata.coverImageUri = CoverOf(name);
  }
  done({}, metadata);
}

std::vector<std::string> FileSnapshots::Names() const {
  std::vector<std::string> names;
  std::error_code failure;
  for (fs::directory_iterator file(folder, failure), end; !failure && file != end; file.increment(failure)) {
    std::error_code unknown;
    if (file->path().extension() == kEnding && file->is_regular_file(unknown)) names.push_back(file->path().stem());
  }
  std::ranges::sort(names, std::greater(), [](const std::string& name) { return std::pair(IdOf(name), name); });
  return names;
}

std::vector<SnapshotMetadata> FileSnapshots::List() const {
  std::vector<SnapshotMetadata> list;
  for (const std::string& name : Names()) list.push_back(Read(name, false).metadata);
  return list;
}

Snapshot FileSnapshots::Read(const std::string& name, bool withContents) const {
  Snapshot snapshot{.metadata = {.title = name}};
  SnapshotMetadata& metadata = snapshot.metadata;
  const std::optional<std::string> text = ReadText(FileOf(name), metadata.flaw);
  if (!text) return snapshot;
  try {
    Json json;
    // The listing leaves the contents, most of the file, to a restore: it only checks, as ever, that they are a string.
    std::string failure;
    if (!(withContents ? ReadJson(*text, json, failure) : ReadJson(*text, json, failure, "contents"))) {
      throw std::runtime_error(failure);
    }
    metadata.description = json.at("description");
    metadata.deviceName = json.at("deviceName");
    metadata.playedTime = CountOf(json.at("playedTime"), kLongestPlay);
    metadata.progressValue = CountOf(json.at("progressValue"), std::numeric_limits<std::int64_t>::max());
    const std::string& contents = json.at("contents").get_ref<const std::string&>();
    if (withContents) snapshot.contents = Cipher::FromBase64(contents).value();
  } catch (const std::exception&) {
    return {.metadata = {.title = name, .flaw = Flaw::DAMAGED}};
  }
  if (IsCover(CoverOf(name))) metadata.coverImageUri = CoverOf(name);
  return snapshot;
}

fs::path FileSnapshots::FileOf(const std::string& name) const { return folder / (name + kEnding); }

fs::path FileSnapshots::CoverOf(const std::string& name) const { return folder / (name + ".png"); }

}  // namespace vosk
