/*
 * Turns YAML text into a tree of nodes that know their file and line, and reads typed values out
 * of it. yaml-cpp calls the builder for each parse event; a collection waits on a stack until its
 * end event and then joins the one that encloses it, and the outermost value becomes the result.
 * The readers check a value's form first and leave through Fail, so a bad value surfaces as a
 * ContentError with its line.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace vosk {
namespace {

class Builder : public YAML::EventHandler {
 public:
  // The result gets its place at once, so that text without any document still yields a Null node
  // with a file and line.
  Builder(const std::string& file, int firstLine) : firstLine(firstLine) {
    result.file = std::make_shared<const std::string>(file);
    result.line = firstLine;
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }
  // An alias adds a copy of the anchored node, whose items keep the lines where they were first
  // written.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors[anchor], YAML::NullAnchor); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Node scalar = Make(Node::Kind::Scalar, mark);
    scalar.text = text;
    Add(std::move(scalar), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({Make(Node::Kind::Sequence, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({Make(Node::Kind::Map, mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  Node result;

 private:
  // A collection whose end has not come yet; in a map, `key` holds the key that waits for its
  // value.
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
  };

  Node Make(Node::Kind kind, const YAML::Mark& mark) const {
    return {.kind = kind, .file = result.file, .line = firstLine + mark.line};
  }

  void Close() {
    // Popped first, so that Add finds the enclosing collection on top.
    Open closed = std::move(open.back());
    open.pop_back();
    Add(std::move(closed.node), closed.anchor);
  }

  void Add(Node node, YAML::anchor_t anchor) {
    // Copied before a key is set, so that an alias elsewhere takes only its own key.
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    if (open.empty()) return void(result = std::move(node));
    Open& parent = open.back();
    if (parent.node.IsMap()) {
      // In a map the nodes take turns: for `a: 1` the first is kept as the key, and the second
      // becomes the item with key "a" and the key's line.
      if (!parent.key) return void(parent.key = std::move(node));
      if (parent.node.Find(parent.key->Text())) parent.key->Fail(parent.key->text + " is given twice");
      node.key = parent.key->text;
      node.line = parent.key->line;
      parent.key.reset();
    }
    parent.node.items.push_back(std::move(node));
  }

  const int firstLine;
  std::vector<Open> open;
  std::map<YAML::anchor_t, Node> anchors;
};

template <class Number>
Number ParseNumber(const Node& node, const char* expected) {
  const std::string& text = node.Text();
  const char* last = text.data() + text.size();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text has to be consumed: "12px" stops at "p" and fails, as do an empty text and a
  // number out of range.
  if (error != std::errc() || end != last) node.Fail(fmt::format("expected {}, not \"{}\"", expected, text));
  return number;
}

}  // namespace

Node Node::Parse(const std::string& text, const std::string& file, int firstLine) {
  Builder builder(file, firstLine);
  try {
    std::istringstream stream(text);
    // Reads the first document only. A ContentError from the builder is no YAML::Exception and
    // passes through unchanged.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& failure) {
    throw ContentError(fmt::format("{}:{}: {}", file, firstLine + failure.mark.line, failure.msg));
  }
  return std::move(builder.result);
}

const std::string& Node::Text() const {
  if (!IsScalar() && !IsNull()) Fail("expected a single value");
  return text;
}

bool Node::Bool() const {
  if (Text() == "true" || text == "on" || text == "1") return true;
  if (text == "false" || text == "off" || text == "0") return false;
  Fail("expected true or false, not \"" + text + "\"");
}

long long Node::Integer() const { return ParseNumber<long long>(*this, "a whole number"); }

float Node::Float() const { return ParseNumber<float>(*this, "a number"); }

const std::vector<Node>& Node::Sequence() const {
  if (!IsSequence() && !IsNull()) Fail("expected a list");
  return items;
}

const std::vector<Node>& Node::Map() const {
  if (!IsMap() && !IsNull()) Fail("expected keys with values");
  return items;
}

const Node* Node::Find(std::string_view wanted) const {
  for (const Node& item : Map()) {
    if (item.key == wanted) return &item;
  }
  return nullptr;
}

Node* Node::Find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).Find(wanted)); }

const Node& Node::At(std::string_view wanted) const {
  const Node* found = Find(wanted);
  if (!found) Fail(fmt::format("{} is missing", wanted));
  return *found;
}

void Node::Fail(const std::string& reason) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, reason));
}

}  // namespace vosk
