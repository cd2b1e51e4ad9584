/*
 * Turns values into text and back, and tests the settings that the game can't do without.
 * FormatList scans a pattern and hands the chosen argument to Written, which picks a form by the
 * type of the value and leaves the digits to Fixed and Grouped. Parse is the number reader behind
 * placeholders, form digits and the public parsers alike. Encrypt and Decrypt read their key from
 * the settings at each call, while its length is tested only in CheckSettings, which therefore
 * belongs before them.
 */
#include "game/foundation/Util.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Graphics.h"
#include "game/rules/GameManager.h"
#include "platform/Cipher.h"

namespace vosk {
namespace {

// Succeeds only if the number reaches to the very end of the text, so "12a", " 12", "+12" and ""
// all give nothing, as does a value too large for the type.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Puts commas into the whole part of a written number.
std::string Grouped(std::string text) {
  const int first = text.starts_with('-') ? 1 : 0;
  const int end = static_cast<int>(std::min(text.find('.'), text.size()));
  // Works from the right, so that an insertion never shifts a place still to come: 1234567 gets a
  // comma at 4, then at 1. Stopping above `first` keeps "-123456" from becoming "-,123,456".
  for (int at = end - 3; at > first; at -= 3) text.insert(at, 1, ',');
  return text;
}

// The sign takes one more place in the width, so that -5 with two whole digits gives "-05". A
// whole number has no fraction, so its decimals are plain zeros.
std::string Fixed(std::int64_t number, int wholeDigits, int decimals) {
  const std::string whole = fmt::format("{:0{}}", number, wholeDigits + (number < 0));
  return decimals > 0 ? whole + '.' + std::string(decimals, '0') : whole;
}

// The width given to fmt covers the whole text, so the point and the decimals are added to it:
// 3.14159 with one whole digit and two decimals has width 4 and gives "3.14".
std::string Fixed(double number, int wholeDigits, int decimals) {
  return fmt::format("{:0{}.{}f}", number, wholeDigits + (number < 0) + (decimals > 0 ? decimals + 1 : 0), decimals);
}

// Text ignores the form. Being no template, this overload wins over the one below for a string.
std::string Written(const std::string& text, std::string_view) { return text; }

template <class Number>
std::string Written(Number number, std::string_view form) {
  if (form.empty()) {
    if constexpr (std::is_integral_v<Number>) return std::to_string(number);
    // Back to float, since a float argument was widened to double: 0.1f would otherwise show the
    // digits of its rounding error.
    return fmt::format("{}", static_cast<float>(number));
  }
  // The empty form has returned by now, which substr(1) and form[0] rely on. Reading a uint8_t
  // limits the count to 255 and refuses a minus sign; an unreadable count falls back to the
  // default of its letter.
  const std::optional<int> digits = Parse<std::uint8_t>(form.substr(1));
  switch (std::tolower(static_cast<unsigned char>(form[0]))) {
    case 'n': return Grouped(Fixed(number, 1, digits.value_or(2)));
    case 'f': return Fixed(number, 1, digits.value_or(2));
    case 'd': return Fixed(number, digits.value_or(1), 0);
  }
  // A picture form is measured, not read: "00.0" has its point at 2 and length 4, so two whole
  // digits and one decimal. Without a point the difference is -1, which max lifts to 0.
  const int length = static_cast<int>(form.size());
  const int point = static_cast<int>(std::min(form.find('.'), form.size()));
  return Fixed(number, point, std::max(length - point - 1, 0));
}

// Must stay below the other overloads: for plain numbers the lambda finds only those declared
// before it.
std::string Written(const FormatArgument& argument, std::string_view form) {
  return std::visit([&](const auto& value) { return Written(value, form); }, argument.value);
}

constexpr std::size_t kKeyLength = 24;  // three keys of TripleDES

// The game goes to a scene by its place in the setting `scenes`, in the order of `GameManager::Scene`.
constexpr std::string_view kScenes[] = {"Scenes/Title", "Scenes/Town", "Scenes/Explore"};

// The readers of `Node` name the setting themselves when it has the wrong form.
void CheckScenes(const Content& content) {
  const Node& scenes = content.Setting("scenes");
  std::vector<std::string_view> listed;
  for (const Node& scene : scenes.Sequence()) listed.push_back(scene.Text());
  // Compares length and order as well as names, because a scene is reached by its index.
  if (!std::ranges::equal(listed, kScenes)) {
    scenes.Fail(fmt::format("scenes must be [{}], the title, the town and the trip, not [{}]", fmt::join(kScenes, ", "),
                            fmt::join(listed, ", ")));
  }
  for (const Node& scene : content.Setting("sceneAtlases").Map()) {
    for (const Node& atlas : scene.Sequence()) {
      if (Graphics::Get().Sprites().PagesOf(atlas.Text()).empty()) {
        atlas.Fail(fmt::format("sceneAtlases names an atlas that does not exist for {}: {}", scene.key, atlas.Text()));
      }
    }
  }
}

const std::string& EncryptionKey() { return Content::Get().Setting("encryptionKey").Text(); }

// http or https, and a host.
bool IsWebAddress(std::string_view text) {
  // Spaces, control characters and DEL are refused anywhere in the address, not only in the host.
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (text.starts_with(scheme)) {
      const std::size_t hostEnd = std::min(text.find_first_of("/?#", scheme.size()), text.size());
      return hostEnd > scheme.size();
    }
  }
  return false;
}

}  // namespace

// Becomes text at once, with one decimal for both axes, so a form in the placeholder has no effect
// on a vector.
FormatArgument::FormatArgument(Vec2 vector) : value(fmt::format("({:.1f}, {:.1f})", vector.x, vector.y)) {}

std::string Util::FormatList(std::string_view pattern, FormatArguments arguments) {
  std::string text;
  while (true) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    // One test covers both braces: with no '{', `open` is npos and the search for '}' from there
    // finds nothing either.
    if (close == std::string_view::npos) return text.append(pattern);

    const std::string_view inside = pattern.substr(open + 1, close - open - 1);
    const std::size_t colon = inside.find(':');
    const std::optional<unsigned> index = Parse<unsigned>(inside.substr(0, colon));
    if (index && *index < arguments.size()) {
      text.append(pattern.substr(0, open));
      text += Written(arguments.begin()[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
      pattern.remove_prefix(close + 1);
    } else {
      // Copies only up to and including the brace, then looks again right behind it, so a
      // placeholder nested in odd text is still found: "{{0}" with 5 gives "{5". Text already
      // filled in is not scanned again.
      text.append(pattern.substr(0, open + 1));
      pattern.remove_prefix(open + 1);
    }
  }
}

std::string Util::GroupDigits(std::int64_t number) { return Grouped(std::to_string(number)); }

// Changes ASCII letters only, whatever the locale, and so leaves the bytes of UTF-8 characters
// alone.
std::string Util::ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

// Gives at least one part, even for empty text, so callers may read the first without a check.
// Neighbouring separators give empty parts: "a__b" makes three.
List<std::string> Util::Split(std::string_view text, char separator) {
  List<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::optional<int> Util::ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> Util::ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }

// Asks for the instance first, so that a debug line written before the game manager exists is
// dropped.
bool Util::IsDebug() { return GameManager::HasInstance() && GameManager::Instance().DEBUG; }

void Util::WriteDebug(FormatArguments pieces, std::string_view separator) {
  std::string line;
  for (const FormatArgument& piece : pieces) {
    // The address tells the first piece from the others, so equal pieces still get their
    // separator.
    if (&piece != pieces.begin()) line += separator;
    line += Written(piece, "");
  }
  Log::Plain(line);
}

void Util::CheckSettings() {
  const Content& content = Content::Get();
  const Node& key = content.Setting("encryptionKey");
  if (key.Text().size() != kKeyLength) {
    key.Fail(fmt::format("encryptionKey must be {} bytes long, not {}", kKeyLength, key.Text().size()));
  }
  CheckScenes(content);
  // The clock waits for this server's answer, unless the game keeps to the device's own clock.
  const bool asksTheTime = !content.Setting("NOCONNECT").Bool() && !content.Setting("TESTMODE").Bool();
  const Node& timeUrl = content.Setting("timeUrl");
  if (asksTheTime && !IsWebAddress(timeUrl.Text())) {
    timeUrl.Fail(fmt::format(
        "timeUrl must be an http or https address while NOCONNECT and TESTMODE are false, not \"{}\"", timeUrl.Text()));
  }
}

std::string Util::Encrypt(std::string_view text) { return Cipher::ToBase64(Cipher::Encrypt(text, EncryptionKey())); }

std::optional<std::string> Util::Decrypt(std::string_view text) {
  const std::optional<std::string> bytes = Cipher::FromBase64(text);
  // Text that is not Base64 never reaches the cipher.
  return bytes ? Cipher::Decrypt(*bytes, EncryptionKey()) : std::nullopt;
}

}  // namespace vosk
