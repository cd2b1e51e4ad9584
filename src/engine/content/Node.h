// A value of an authored YAML file that remembers where it was written, so that every complaint can name the line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

// Content that cannot be used; the message starts with the file.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Node {
 public:
  enum class Kind { Null, Scalar, Sequence, Map };

  // `text` begins on line `firstLine` of `file`.
  static Node Parse(const std::string& text, const std::string& file, int firstLine = 1);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsMap() const { return kind == Kind::Map; }

  // The readers fail on a value of another form. Null reads as the empty text, sequence or map.
  const std::string& Text() const;
  bool Bool() const;
  long long Integer() const;
  float Float() const;
  const std::vector<Node>& Sequence() const;
  // The values in file order, each with its `key`.
  const std::vector<Node>& Map() const;
  const Node* Find(std::string_view wanted) const;
  Node* Find(std::string_view wanted);
  const Node& At(std::string_view wanted) const;

  [[noreturn]] void Fail(const std::string& reason) const;

  Kind kind = Kind::Null;
  std::string key;
  std::string text;
  std::vector<Node> items;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace vosk
