/*
 * Reads SVG files with libxml2 and cuts them into sprites that can each be rendered alone.
 * Sheet::Read walks a file once, gathering styles, elements by id and sprites, and then completes
 * each sprite with the definitions it refers to. Styles and definitions pile up over several calls
 * of Read, so files must be read before the drawings that use them. Errors carry the file and line
 * at which the trouble stands.
 */
#include "Sheet.h"

#include <libxml/parser.h>

#include <set>
#include <sstream>

namespace vosk {
namespace {

using Document = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

Document Parse(const fs::path& file) {
  const std::string text = ReadFile(file);
  // The document frees itself, also when an error is thrown later. BIG_LINES keeps line numbers
  // right beyond 65535, and NONET stops the parser from fetching anything over the network.
  Document document(xmlReadMemory(text.data(), int(text.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES),
                    xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  if (!error) throw BakeError(file, "is empty");
  const std::string reason = error->message;
  // Keeps just the first line of the message, as libxml2 ends its messages with a line break.
  throw BakeError(file.string() + ':' + std::to_string(error->line), reason.substr(0, reason.find('\n')));
}

// The fallback stands in for a missing attribute only; one that is present but empty gives an
// empty string. libxml2 hands out a copy, which has to be freed here.
std::string Attribute(const xmlNode* node, const char* name, const std::string& fallback = "") {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  if (!value) return fallback;
  const std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

std::string Markup(xmlNode* node) {
  xmlBuffer* buffer = xmlBufferCreate();
  xmlNodeDump(buffer, node->doc, node, 0, 0);
  const std::string text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
  return text;
}

// Visits in document order, a parent before its children, and leaves out the parent it was called
// with.
void ForEachElement(xmlNode* parent, const std::function<void(xmlNode*)>& visit) {
  for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
    visit(node);
    ForEachElement(node, visit);
  }
}

template <size_t Count>
std::array<double, Count> Numbers(const std::string& text, const Sprite& sprite, const std::string& expected) {
  std::array<double, Count> numbers{};
  std::istringstream in(text);
  for (double& number : numbers) in >> number;
  // The text must hold exactly Count numbers. For four, "1 2 3" fails in the loop, and "1 2 3 4 5"
  // fails because something is left to read.
  if (std::string rest; !in || in >> rest) throw BakeError(sprite.where, sprite.name + " needs " + expected);
  return numbers;
}

Sprite ReadSprite(const fs::path& file, xmlNode* node) {
  Sprite sprite;
  sprite.name = Attribute(node, "data-sprite");
  sprite.where = file.string() + ':' + std::to_string(xmlGetLineNo(node));
  // Settings are inherited from the direct parent alone, so that has to be the root. This also
  // refuses a root that is itself marked as a sprite.
  if (node->parent != xmlDocGetRootElement(node->doc)) {
    throw BakeError(sprite.where, sprite.name + " must stand directly under the root");
  }
  const auto inherited = [&](const char* name, const std::string& fallback) {
    // The sprite's own attribute wins, then the root's, then the fallback.
    return Attribute(node, name, Attribute(node->parent, name, fallback));
  };
  sprite.atlas = inherited("data-atlas", file.stem());
  // BakeAtlas puts these names into lines whose fields are parted by spaces.
  if ((sprite.name + sprite.atlas).find(' ') != std::string::npos) {
    throw BakeError(sprite.where, "the names of sprites and atlases cannot hold spaces");
  }
  sprite.scale = Numbers<1>(inherited("data-scale", "1.5"), sprite, "a number as its data-scale")[0];
  const auto box = Numbers<4>(Attribute(node, "data-box"), sprite, "data-box=\"left top width height\"");
  sprite.box = {box[0], box[1], box[2], box[3]};
  if (sprite.scale <= 0 || sprite.box.width <= 0 || sprite.box.height <= 0) {
    throw BakeError(sprite.where, sprite.name + " needs a width, a height and a scale above zero");
  }
  const std::string border = Attribute(node, "data-border");
  if (!border.empty()) sprite.border = Numbers<4>(border, sprite, "data-border=\"left top right bottom\"");
  // A border makes the sprite bleed, whatever data-bleed says.
  sprite.bleeds = !border.empty() || inherited("data-bleed", "false") == "true";
  sprite.markup = Markup(node);
  return sprite;
}

// The ids that stand in `markup` right after `opening`.
std::set<std::string> IdsAfter(std::string_view opening, const std::string& markup) {
  std::set<std::string> ids;
  for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
    at += opening.size();
    // An id ends at a quote or a parenthesis, which serves both href="#a" and url(#a).
    ids.insert(markup.substr(at, markup.find_first_of("\")", at) - at));
  }
  return ids;
}

}  // namespace

void Sheet::Read(const fs::path& file) {
  const Document document = Parse(file);
  std::vector<Sprite> found;
  ForEachElement(xmlDocGetRootElement(document.get()), [&](xmlNode* node) {
    if (xmlStrEqual(node->name, BAD_CAST "style")) styles += Markup(node);
    if (const std::string id = Attribute(node, "id"); !id.empty()) definitions[id] = Markup(node);
    if (xmlHasProp(node, BAD_CAST "data-sprite")) found.push_back(ReadSprite(file, node));
  });
  // Waits until the whole file is walked, because a sprite may use a definition that stands below
  // it.
  for (Sprite& sprite : found) {
    sprite.markup = Complete(sprite.markup, sprite.where);
    sprites.push_back(std::move(sprite));
  }
}

const std::string* Sheet::Definition(const std::string& id) const {
  // The pointer leads into the map, so a later Read that redefines the id changes the text behind
  // it.
  const auto found = definitions.find(id);
  return found == definitions.end() ? nullptr : &found->second;
}

std::string Sheet::Complete(const std::string& drawing, const std::string& where) const {
  std::string used;
  std::set<std::string> present;
  const std::function<void(const std::string&)> gather = [&](const std::string& markup) {
    // Ids within the drawing, or within definitions gathered so far, are not fetched again. This
    // also ends the recursion when definitions refer to each other in a circle.
    present.merge(IdsAfter(" id=\"", markup));
    std::set<std::string> wanted = IdsAfter("href=\"#", markup);
    wanted.merge(IdsAfter("url(#", markup));
    for (const std::string& id : wanted) {
      if (present.contains(id)) continue;
      const std::string* definition = Definition(id);
      if (!definition) throw BakeError(where, "nothing has the id \"" + id + '"');
      used += *definition;
      // A definition may need others: a shape filled with a gradient brings in the gradient too.
      gather(*definition);
    }
  };
  gather(drawing);
  // Styles can refer to ids as well, and they go into every completed drawing.
  gather(styles);
  return styles + "<defs>" + used + "</defs><g class=\"art\">" + drawing + "</g>";
}

}  // namespace vosk
