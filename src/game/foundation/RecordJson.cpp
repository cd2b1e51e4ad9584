/*
 * Turns records into JSON text and back, both ways led by `Fields`, which hands over a record's
 * fields with their names. To write, the overloads of `Write` call each other down to the plain
 * values and append to a single string. To read, the whole text is parsed into a document first,
 * and the overloads of `Read` then fill the record in place from it. An error halfway therefore
 * leaves a record partly filled; `ReadPlayerData` fills a new one and drops it on failure.
 */
#include "game/foundation/RecordJson.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "game/foundation/RecordFields.h"
#include "game/foundation/Util.h"
#include "platform/JsonReader.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept Enumeration = std::is_enum_v<T>;
// A type counts as a record when `Fields` can be called on it, so a new record type needs no
// overload of its own here.
template <class T>
concept Record = requires(T& record) { Fields(record, [](const char*, auto&) {}); };

// Writes straight into the text: a save happens in the middle of a frame.
class Writer {
 public:
  std::string text;

  void Write(AlwaysNull) { text += "null"; }
  void Write(bool flag) { text += flag ? "true" : "false"; }
  void Write(int number) { Write(std::int64_t{number}); }
  void Write(std::int64_t number) { text += fmt::format_int(number).c_str(); }
  void Write(Enumeration auto value) { Write(static_cast<int>(value)); }
  void Write(float number) {
    // The largest float has 39 digits before the point and the smallest fractions take about 50
    // characters, so 64 hold any float in fixed form.
    char digits[64];
    // JSON has no infinity or NaN, so those are written as 0. Without a precision, `to_chars`
    // gives the shortest digits that read back as the same float.
    const auto written =
        std::to_chars(digits, std::end(digits), std::isfinite(number) ? number : 0, std::chars_format::fixed);
    text.append(digits, written.ptr);
    // A whole number gets a fraction, so that 3 is written as `3.0`, while 0.5 stays as it is.
    if (std::find(digits, written.ptr, '.') == written.ptr) text += ".0";
  }
  void Write(const std::string& value) {
    // Plain ASCII text is copied as it stands. Quotes, backslashes, control characters and bytes
    // beyond ASCII go through the library, which escapes what it must and replaces malformed UTF-8
    // where it would otherwise throw.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain)) {
      text.append(1, '"').append(value).append(1, '"');
    } else {
      text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }
  void Write(const NullableText& value) {
    // The cast picks the overload for strings; without it this one would call itself without end.
    value.IsNull() ? Write(AlwaysNull{}) : Write(static_cast<const std::string&>(value));
  }
  template <class T>
  void Write(const std::shared_ptr<T>& record) {
    record ? Write(*record) : Write(AlwaysNull{});
  }
  template <class T>
  void Write(const List<T>& list) {
    text += '[';
    for (const T& item : list) {
      Write(item);
      text += ',';
    }
    Close(']');
  }
  template <class K, class V>
  void Write(const OrderedMap<K, V>& map) {
    text += '{';
    for (const auto& [key, value] : map) {
      // Keys pass through the overload for strings, so they are quoted and escaped even when the
      // map is keyed by numbers.
      Write(KeyText(key));
      text += ':';
      Write(value);
      text += ',';
    }
    Close('}');
  }
  template <Record T>
  void Write(const T& record) {
    text += '{';
    // `Fields` takes a record that can be changed, hence the cast; the fields arrive as const and
    // are only read. Their names go in unescaped, so they must be plain.
    Fields(const_cast<T&>(record), [this](const char* key, const auto& field) {
      text.append(1, '"').append(key).append("\":");
      Write(field);
      text += ',';
    });
    Close('}');
  }

 private:
  static const std::string& KeyText(const std::string& key) { return key; }
  static std::string KeyText(int key) { return std::to_string(key); }
  static std::string KeyText(Enumeration auto key) { return EnumName(key); }

  void Close(char bracket) {
    // Takes off the comma that follows the last entry: `[1,2,` becomes `[1,2]`. An empty list ends
    // in its opening bracket, which stays.
    if (text.back() == ',') text.pop_back();
    text += bracket;
  }
};

// Null leaves a field as it is, and a number too large for its field stops at the field's limit.
struct Reader {
  static void Expect(bool holds, const char* kind) {
    if (!holds) throw JsonError(fmt::format("expected {}", kind));
  }

  static void Read(const Json&, AlwaysNull&) {}
  static void Read(const Json& json, bool& flag) {
    Expect(json.is_boolean(), "true or false");
    flag = json.get<bool>();
  }
  static void Read(const Json& json, std::int64_t& number) {
    Expect(json.is_number(), "a number");
    constexpr double kLimit = 9e18;
    const double rough = json.get<double>();
    // An integer is taken exactly where possible: 9007199254740993 would lose its last digit as a
    // double. Everything else goes through the double and stops at 9e18, just below the 64-bit
    // limit, so that the cast stays defined; 1e30 gives 9000000000000000000, and a fraction is cut
    // off.
    const bool isExact = json.is_number_integer() && std::abs(rough) < kLimit;
    number = isExact ? json.get<std::int64_t>() : static_cast<std::int64_t>(std::clamp(rough, -kLimit, kLimit));
  }
  static void Read(const Json& json, int& number) {
    Expect(json.is_number(), "a number");
    number = ClampToInt(json.get<double>());
  }
  static void Read(const Json& json, float& number) {
    Expect(json.is_number(), "a number");
    constexpr double kLimit = std::numeric_limits<float>::max();
    number = static_cast<float>(std::clamp(json.get<double>(), -kLimit, kLimit));
  }
  static void Read(const Json& json, std::string& text) {
    Expect(json.is_string(), "a text");
    text = json.get<std::string>();
  }
  static void Read(const Json& json, NullableText& text) {
    Expect(json.is_string(), "a text");
    text = json.get<std::string>();
  }
  template <Enumeration E>
  static void Read(const Json& json, E& value) {
    if (json.is_number()) {
      // The result is passed over on purpose: a number that stands for no value leaves the field
      // as it is, whereas an unknown name is an error.
      ReadKey(std::to_string(ClampToInt(json.get<double>())), value);
    } else {
      Expect(json.is_string() && ReadKey(json.get<std::string>(), value), "the name or number of a kind");
    }
  }
  template <class T>
  static void Read(const Json& json, std::shared_ptr<T>& record) {
    // A new record takes the place of the old one, so fields that the text leaves out get their
    // defaults, and other holders of the old record see no change.
    record = std::make_shared<T>();
    Read(json, *record);
  }
  template <class T>
  static void Read(const Json& json, List<T>& list) {
    Expect(json.is_array(), "an array");
    for (const Json& item : json) {
      // Items are added after those already in the list. Null items are dropped, which also keeps
      // null pointers out of lists of shared records.
      if (!item.is_null()) Read(item, list.emplace_back());
    }
  }
  // The map's own lookups are linear: thousands of keys would cost the square of their number.
  template <class K, class V>
  static void Read(const Json& json, OrderedMap<K, V>& map) {
    Expect(json.is_object(), "an object");
    // Maps each key to its position in `map`. With keys 1 and 2 present, the name "2" finds
    // position 1 and is read into that value, while "7" gets position 2 and is appended. Positions
    // hold only because new entries go to the end.
    std::unordered_map<K, std::size_t> places;
    for (const auto& entry : map) places.emplace(entry.first, places.size());
    for (const auto& [name, item] : json.get_ref<const Json::object_t&>()) {
      K key{};
      // Tested before the key gets a place, so a null or an unknown key makes no entry.
      if (item.is_null() || !ReadKey(name, key)) continue;
      const auto [place, isNew] = places.try_emplace(key, map.size());
      Read(item, isNew ? map.Append(key) : (map.begin() + static_cast<std::ptrdiff_t>(place->second))->second);
    }
  }
  static void Read(const Json& json, Record auto& record) {
    Expect(json.is_object(), "an object");
    Fields(record, [&](const char* key, auto& field) {
      const Json* member = Member(json.get_ref<const Json::object_t&>(), key);
      if (!member || member->is_null()) return;
      try {
        Read(*member, field);
      } catch (const JsonError& error) {
        // Each level puts its field's name in front, so an error in `b` inside `a` reads `a: b:
        // expected a number`.
        throw JsonError(fmt::format("{}: {}", key, error.what()));
      }
    });
  }

  static bool ReadKey(const std::string& name, std::string& key) {
    key = name;
    return true;
  }
  static bool ReadKey(const std::string& name, int& key) {
    const std::optional<int> number = Util::ParseInt(name);
    key = number.value_or(0);
    return number.has_value();
  }
  template <Enumeration E>
  static bool ReadKey(const std::string& name, E& key) {
    const std::optional<int> number = Util::ParseInt(name);
    // A number is turned into its name first, so both forms take the same way. If the name still
    // reads as a number, it counts as no value: `key` keeps what it had and the result is false.
    const std::string valueName = number ? EnumName(static_cast<E>(*number)) : name;
    const std::optional<E> value = Util::ParseInt(valueName) ? std::nullopt : ParseEnum<E>(valueName);
    key = value.value_or(key);
    return value.has_value();
  }

  // By its exact name, or else by one that differs only in case.
  static const Json* Member(const Json::object_t& object, std::string_view key) {
    // The letters are taken as unsigned because `std::tolower` is undefined for negative
    // characters.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const Json* similar = nullptr;
    for (const auto& [name, value] : object) {
      if (name == key) return &value;
      // Only remembered, since an exact match may still follow: for the key `id`,
      // `{"ID":1,"id":2}` gives 2.
      if (!similar && std::ranges::equal(name, key, sameLetter)) similar = &value;
    }
    return similar;
  }
};

Json Parse(std::string_view text) {
  Json document;
  if (std::string failure; !ReadJson(text, document, failure)) throw JsonError(failure);
  return document;
}

std::string Written(const auto& record) {
  Writer writer;
  writer.Write(record);
  // A member is not moved out by a plain return, which would copy the whole text.
  return std::move(writer.text);
}

}  // namespace

std::string ToJson(const PlayerData& record) { return Written(record); }
std::string ToJson(const GameData& record) { return Written(record); }
std::string ToJson(const WaveData& record) { return Written(record); }

void FromJson(std::string_view text, PlayerData& record) { Reader::Read(Parse(text), record); }
void FromJson(std::string_view text, GameData& record) { Reader::Read(Parse(text), record); }
void FromJson(std::string_view text, WaveData& record) { Reader::Read(Parse(text), record); }
void FromJson(std::string_view text, TextModelData& record) { Reader::Read(Parse(text), record); }

std::shared_ptr<PlayerData> ReadPlayerData(std::string_view text) {
  auto record = std::make_shared<PlayerData>();
  // Only a `JsonError` is turned into null; any other exception goes on to the caller.
  try {
    FromJson(text, *record);
    return record;
  } catch (const JsonError& error) {
    Util::Debug("Error: ", error.what());
    return nullptr;
  }
}

}  // namespace vosk
