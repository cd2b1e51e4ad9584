/*
 * Ties the game's rules to the device around it: window size, colour filter, error log, remote
 * settings, support mail and picture paths. Logged errors gather in the preferences, trimmed to a
 * limit, until a bug report sends them along with the player record. Remote settings feed the
 * version check, which may ask the player to update. The colour filter is one index into a table
 * of tints, and SetScreenColor passes it on to the materials and texts that show it.
 */
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/TextGrayscale.h"
#include "game/rules/GameManager.h"
#include "game/services/GPManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/RemoteSettings.h"

namespace vosk {
namespace {

constexpr int kErrorRuleLength = 56;
constexpr int kMaxResourceFrames = 10;

// The newest whole entries that fit, or else the end of the newest, from the start of a character.
std::string Newest(std::string log, std::size_t limit) {
  if (log.size() <= limit) return log;
  const std::size_t from = log.size() - limit;
  // The search starts at the first byte that may be kept, so a rule found there or later leaves a
  // log within the limit. With 1000 bytes and a limit of 800 it starts at 200, and a rule at 250
  // leaves the last 750.
  std::size_t cut = log.find("\n" + std::string(kErrorRuleLength, '-'), from);
  if (cut == std::string::npos) {
    // UTF-8 continuation bytes have the top bits 10. Skipping them keeps the text from starting in
    // the middle of a character.
    for (cut = from; (static_cast<unsigned char>(log[cut]) & 0xC0) == 0x80;) ++cut;
  }
  return log.erase(0, cut);
}

std::optional<std::string> RemoteSetting(const std::string& key) {
  const auto& values = Platform::Get().remoteSettings->Values();
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

// Nothing when a part is no number.
std::optional<std::vector<int>> VersionParts(const std::string& version) {
  std::vector<int> parts;
  for (const std::string& text : Util::Split(version, '.')) {
    const std::optional<int> part = Util::ParseInt(text);
    if (!part) return std::nullopt;
    parts.push_back(*part);
  }
  return parts;
}

// Compares number by number, not as text, so 1.10 is newer than 1.9. The shorter version is filled
// up with zeros, which makes 1.2 equal to 1.2.0. A version that can't be read is never newer, nor
// is anything newer than it.
bool IsNewer(const std::string& version, const std::string& than) {
  auto newer = VersionParts(version);
  auto older = VersionParts(than);
  if (!newer || !older) return false;
  const std::size_t length = std::max(newer->size(), older->size());
  newer->resize(length);
  older->resize(length);
  return *newer > *older;
}

std::string LowerName(CharacterItemType type) { return Util::ToLower(EnumName(type)); }

}  // namespace

// ---- The screen and its colour filter

void GameManager::UpdateScreenSize() {
  fittedScreen = Engine::Get().ScreenSize();
  const auto [width, height] = fittedScreen;
  // A window without an area would divide by zero below. The last usable currentScreen and rate
  // stay in force.
  if (width <= 0 || height <= 0) return;
  // Keeps one side of the default screen and stretches the other to the window's shape, so the
  // default area always fits. With a default of 1600 by 900, a window of 2000 by 1000 gives 1800
  // by 900 and a rate of 0.9 on both axes.
  currentScreen = width / height > defaultScreen.x / defaultScreen.y
                      ? Vec2{defaultScreen.y * width / height, defaultScreen.y}
                      : Vec2{defaultScreen.x, defaultScreen.x * height / width};
  currentScreenRate = {currentScreen.x / width, currentScreen.y / height};
  Util::Debug("UpdateScreenSize    ", currentScreen, "//", currentScreenRate);
}

Material* GameManager::GrayscaleMaterial() const { return LoadMaterial("Material/GrayScaleMaterial"); }

Color GameManager::CurrentScreenColor() const {
  const Color tint = screenColorTints[screenColor];
  const float gray = screenColorTints.front().Grayscale();
  // A tint equal to Color{} stands for no tint of its own, and gets an opaque gray as bright as
  // the first entry of the table.
  return tint == Color{} ? Color{gray, gray, gray, 1} : tint;
}

void GameManager::SetScreenColor(int index) {
  // An index outside the table falls back to 0, which is also how NextScreenColor wraps round:
  // with four tints, 3 + 1 becomes 0.
  screenColor = screenColorTints.HasIndex(index) ? index : 0;
  // Entry 0 is the unfiltered look, so the grayscale effect is off there and full for the others.
  GrayscaleMaterial()->SetFloat("_EffectAmount", screenColor != 0 ? 1 : 0);
  for (const char* path : {"Material/ProgressBar", "Material/GrayScale"}) {
    LoadMaterial(path)->SetColor("_Color", screenColorTints[screenColor]);
  }
  for (const Ref<TextGrayscale>& follower : FindComponents<TextGrayscale>()) follower->UpdateColor();
  if (BattleManager::HasInstance()) BattleManager::Instance().effectPooler.Clear();
}

void GameManager::NextScreenColor() {
  SetScreenColor(screenColor + 1);
  // Stores screenColor and not the index asked for, since SetScreenColor may have wrapped it.
  // SetScreenColor itself saves nothing.
  Preferences::Get().SetInt(PrefsKey::SCREEN_COLOR, screenColor);
}

// ---- Errors, versions and support

void GameManager::HandleLog(const std::string& message, const std::string& stack, LogKind kind) {
  if (kind != LogKind::Error) return;
  Preferences& preferences = Preferences::Get();
  // An entry begins with a line break and the rule of dashes, the very text Newest looks for when
  // it cuts. Changing one means changing the other.
  const std::string log = fmt::format("{}\n{}{}\n{}", preferences.GetString(PrefsKey::ERROR_LOG),
                                      std::string(kErrorRuleLength, '-'), message, stack);
  preferences.SetString(PrefsKey::ERROR_LOG, Newest(log, errorLogLimit));
}

void GameManager::RemoteSettingsUpdated() {
  Util::Debug("RemoteSettingsUpdated");
  for (int index = 0; const auto& [key, value] : Platform::Get().remoteSettings->Values()) {
    Util::Debug("RemoteSetting.Key   ", index++, " || ", key);
  }
  // Without the setting, the clientId already in place is kept.
  if (const auto clientId = RemoteSetting("ClientID")) GPManager::Instance().clientId = *clientId;
  CheckLatestVersion();
}

void GameManager::CheckLatestVersion() {
  // The flag is up while the update message is open, so settings that arrive again meanwhile don't
  // open a second one.
  if (isCheckingLatestVersion || TESTMODE) return;
  const std::string latest = RemoteSetting("PlayStoreLatestVersion").value_or("");
  const std::string installed = Platform::Get().device->GameVersion();
  Util::Debug("CheckLatestVersion   ", latest, "//", installed);
  if (!IsNewer(latest, installed)) return;
  isCheckingLatestVersion = true;
  // The answer's value is ignored: closing the message either way lowers the flag and opens the
  // store page.
  PopupManager::Instance().Message(TextManager::Format("need_update_playstore", latest), Bind(this, [this](bool) {
                                     isCheckingLatestVersion = false;
                                     Platform::Get().device->OpenUrl(PlayStoreURL);
                                   }));
}

void GameManager::SendingBugReport() const {
  Device& device = *Platform::Get().device;
  const std::string errors = Preferences::Get().GetString(PrefsKey::ERROR_LOG);
  Util::Debug("SendingBugReport   \n", errors);
  // The support inbox sorts reports by their subject and first line, so these stay as they are in every language.
  const std::string subject = "버그 리포트 / 기타 문의사항";
  const std::string body = fmt::format(
      "이 곳에 내용을 작성해주세요.\n\n\n\n________Device Model : {}\n\nDevice OS : {}\n\nErrorLog : {}\n\n"
      "PlayerData : {}\n\n________",
      device.Model(), device.SystemVersion(), errors, playerData ? ToJson(*playerData) : "null");
  // A desktop may say that it opened the link when nothing could take it, and the report would vanish
  // without a word: so it goes to the clipboard too, and the player is told where to send it.
  const bool copied = device.CopyText(fmt::format("{}\n{}\n\n{}", supportMail, subject, body));
  // Subject and body are escaped because a raw line break, space or & in the log would break the
  // link or end the body early.
  device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", supportMail, EscapeURL(subject), EscapeURL(body)));
  PopupManager::Instance().Message(
      TextManager::Format(copied ? "bug_report_copied" : "bug_report_by_hand", supportMail));
}

std::string GameManager::EscapeURL(const std::string& text) {
  std::string escaped;
  // Works on bytes, so a character outside ASCII becomes several escapes, one for each of its
  // UTF-8 bytes. A space becomes %20 and & becomes %26. The byte must be unsigned, as isalnum is
  // undefined for negative values, and the check against 0x80 keeps a locale from passing high
  // bytes as letters.
  for (const unsigned char c : text) {
    const bool isSafe = c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.');
    escaped += isSafe ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02x}", c);
  }
  return escaped;
}

// ---- Pictures

const Sprite* GameManager::GetCharacterStatSprite(CharacterItemType type) {
  return LoadSprite("Graphics/CharacterStat/" + LowerName(type));
}

const Sprite* GameManager::GetCharacterItemSprite(CharacterItemType type, int level) {
  return LoadSprite(fmt::format("Graphics/CharacterItem/{}_{}", LowerName(type), level));
}

const Sprite* GameManager::GetSkillSprite(SkillType type) { return LoadSprite("Graphics/skill/" + EnumName(type)); }

const Sprite* GameManager::GetResourceSprite(Resource::Type type) {
  return LoadSprite("Graphics/TownResource/" + EnumName(type));
}

const Sprite* GameManager::GetResourceSprite(Resource::Type type, int level) {
  return LoadSprite(fmt::format("Graphics/TownResource/{}_{}", EnumName(type), level));
}

const Sprite* GameManager::GetResourceSprite(const ShopItemData& data) {
  // Boosters have a picture for each level. For other types the level is ignored.
  return data.resourceType == Resource::Type::BOOSTER ? GetResourceSprite(data.resourceType, data.itemLevel)
                                                      : GetResourceSprite(data.resourceType);
}

const Sprite* GameManager::GetResourceSprite(const RewardItemData& data) {
  // The id is read as a resource type, so the caller must pass a reward that is a resource.
  const auto type = static_cast<Resource::Type>(data.id);
  return type == Resource::Type::BOOSTER ? GetResourceSprite(type, data.level) : GetResourceSprite(type);
}

List<const Sprite*> GameManager::GetResourceSprites(Resource::Type type) {
  List<const Sprite*> frames = LoadFrames("Graphics/TownResource/" + EnumName(type) + "_");
  if (frames.Count() > kMaxResourceFrames) frames.resize(kMaxResourceFrames);
  return frames;
}

}  // namespace vosk
