#include "platform/JsonReader.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real record. They keep a hostile text from exhausting the stack, or the player's patience. The
// depth counts every object and array open at once, the outermost among them.
constexpr int kMaxDepth = 32;
constexpr int kMaxEntries = 5000;

// The text as the parser reads it, one character at a time, but for the string that it is told to pass over next: that
// one it sees empty, when its characters stand for themselves. Such a string is one whatever they are, so the verdict
// on the text stays the same.
class Passing {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  struct Text {
    std::string_view characters;
    bool passNextString = false;
  };

  Passing(Text& text, std::size_t at) : text(&text), at(at) {}
  const char& operator*() const { return text->characters[at]; }
  bool operator==(const Passing& other) const { return at == other.at; }
  Passing& operator++() {
    const char read = text->characters[at++];
    if (!text->passNextString) return *this;
    // Up to the value itself, past the name's colon and the spaces around it.
    if (read == ':' || read == ' ' || read == '\t' || read == '\n' || read == '\r') return *this;
    text->passNextString = false;
    const std::size_t end = read == '"' ? text->characters.find('"', at) : std::string_view::npos;
    if (end != std::string_view::npos && StandsForItself(text->characters.substr(at, end - at))) at = end;
    return *this;
  }
  Passing operator++(int) {
    Passing before = *this;
    ++*this;
    return before;
  }

 private:
  // Printable ASCII, no escape.
  static bool StandsForItself(std::string_view characters) {
    bool plain = true;
    for (const unsigned char each : characters) plain &= each >= 0x20 && each < 0x7f && each != '\\';
    return plain;
  }

  Text* text;
  std::size_t at;
};

// Builds the document as the parser reads it. The parser's own builder looks through an object's members for an
// earlier one of the same name at every member, which costs the square of their number; this one remembers the names.
// As there, a repeated name keeps its first place and takes the last value.
class Builder {
 public:
  explicit Builder(std::string_view unread = {}, Passing::Text* text = nullptr) : unread(unread), text(text) {}

  Json root;
  std::string failure;

  bool null() { return Put(nullptr); }
  bool boolean(bool flag) { return Put(flag); }
  bool number_integer(Json::number_integer_t number) { return Put(number); }
  bool number_unsigned(Json::number_unsigned_t number) { return Put(number); }
  bool number_float(Json::number_float_t number, const std::string&) { return Put(number); }
  bool string(std::string& text) { return Put(std::move(text)); }
  bool binary(Json::binary_t&) { return Fail("binary data"); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(std::string& name) {
    member = std::move(name);
    if (text && open.size() == 1 && member == unread) text->passNextString = true;
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(error.what());
  }

 private:
  struct Container {
    Json* json;
    std::unordered_map<std::string, std::size_t> places;  // of the members, by name
    int entries = 0;
  };

  bool Fail(std::string why) {
    failure = std::move(why);
    return false;
  }
  bool Open(Json empty) {
    if (open.size() >= kMaxDepth) return Fail("nested too deeply");
    Json* const added = Add(std::move(empty));
    if (added) open.push_back({added, {}});
    return added;
  }
  bool Close() {
    open.pop_back();
    return true;
  }
  bool Put(Json value) { return Add(std::move(value)); }
  Json* Add(Json value) {
    if (open.empty()) return &(root = std::move(value));
    Container& into = open.back();
    if (++into.entries > kMaxEntries) {
      Fail("too many entries");
      return nullptr;
    }
    if (into.json->is_array()) return &into.json->get_ref<Json::array_t&>().emplace_back(std::move(value));
    auto& members = into.json->get_ref<Json::object_t&>();
    const auto [place, isNew] = into.places.try_emplace(member, members.size());
    if (!isNew) return &((members.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value));
    // The library's ordered map is a vector of pairs whose own insert first searches every member for the name,
    // which `places` has just done; so the new member goes straight onto the vector beneath. This holds only while
    // the map keeps its members in that vector and nothing else: should a version of the library index them, or
    // keep them otherwise, this line must go back to `members.emplace`.
    return &static_cast<Json::object_t::Container&>(members).emplace_back(std::move(member), std::move(value)).second;
  }

  std::vector<Container> open;  // outermost first
  std::string member;           // the name of the next value in an object
  std::string_view unread;
  Passing::Text* text;
};

// From `first` to `last`, the characters of the text.
bool Parse(const auto& first, const auto& last, Builder& builder, Json& document, std::string& failure) {
  try {
    if (!Json::sax_parse(first, last, &builder)) {
      failure = std::move(builder.failure);
      return false;
    }
  } catch (const Json::exception& error) {
    failure = error.what();
    return false;
  }
  document = std::move(builder.root);
  return true;
}

}  // namespace

bool ReadJson(std::string_view text, Json& document, std::string& failure) {
  Builder builder;
  return Parse(text.begin(), text.end(), builder, document, failure);
}

bool ReadJson(std::string_view text, Json& document, std::string& failure, std::string_view unread) {
  Passing::Text passing{.characters = text};
  Builder builder(unread, &passing);
  return Parse(Passing(passing, 0), Passing(passing, text.size()), builder, document, failure);
}

}  // namespace vosk
