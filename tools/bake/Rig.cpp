/*
 * Turns a rig, a YAML file of looks, motions and units, into one sprite for each frame of each
 * unit. A Unit first collects its look and motion tables, then works out which animations exist
 * and layers a Pose for each frame. A Poser fills that pose into the drawings of the parts,
 * starting at the word "figure" and going down through nested parts. The words "atlas", "box",
 * "scale" and "figure" must come from some layer, or the frame is refused.
 */
#include "Rig.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "Yaml.h"

namespace vosk {
namespace {

// The figure itself is at depth 0, so parts may nest down to depth 16. The limit turns a part that
// contains itself into an error instead of endless recursion.
constexpr int kDeepestPart = 16;

struct Bone {
  // The defaults are a bone at rest, which lets the first layer add and multiply like any later
  // one.
  double turn = 0, x = 0, y = 0, scaleX = 1, scaleY = 1;
};

// One frame: the words that fill the drawing's blanks, and how far each bone is from rest.
struct Pose {
  std::map<std::string, std::string> words;
  std::map<std::string, Bone> bones;

  // A word replaces the earlier one; a bone's movement adds to it.
  void Add(const YAML::Node& layer) {
    if (!layer.IsMap()) Refuse(layer, "a pose is a map of words and bones");
    for (const auto& entry : layer) {
      const std::string key = entry.first.Scalar();
      const YAML::Node value = entry.second;
      // Looks come through here too, and these two keys are instructions to Unit::Add, not words
      // or bones.
      if (key == "like" || key == "motions") continue;
      if (value.IsScalar()) {
        words[key] = value.Scalar();
        continue;
      }
      if (!value.IsSequence() || value.size() > 5) Refuse(entry.first, "a bone is [turn, x, y, scale x, scale y]");
      const auto number = [&](size_t i, double rest) { return i < value.size() ? value[i].as<double>() : rest; };
      Bone& bone = bones[key];
      bone.turn += number(0, 0);
      bone.x += number(1, 0);
      bone.y += number(2, 0);
      bone.scaleX *= number(3, 1);
      // Without a scale y the bone scales evenly: [0, 0, 0, 2] doubles both ways, and on top of an
      // earlier 1.5 gives 3.
      bone.scaleY *= number(4, number(3, 1));
    }
  }
};

// Replaces every stretch from `opening` to `closing` by what `replace` makes of the text between them.
std::string ReplaceEach(const std::string& text, std::string_view opening, std::string_view closing,
                        const std::function<std::string(const std::string&)>& replace) {
  std::string result;
  size_t done = 0;
  for (size_t at; (at = text.find(opening, done)) != std::string::npos;) {
    const size_t inside = at + opening.size(), end = text.find(closing, inside);
    // An opening without its closing ends the search, and the rest of the text is kept as it
    // stands.
    if (end == std::string::npos) break;
    result.append(text, done, at - done).append(replace(text.substr(inside, end - inside)));
    // Goes on behind the closing in the old text, so what was put in is not searched again.
    done = end + closing.size();
  }
  return result.append(text, done);
}

// Draws one pose.
class Poser {
 public:
  Poser(const Sheet& parts, const Pose& pose, std::string name, std::string where)
      : parts(parts), pose(pose), name(std::move(name)), where(std::move(where)) {}

  Sprite Draw() const {
    Sprite sprite;
    sprite.name = name;
    sprite.where = where;
    sprite.atlas = Word("atlas");
    Box& box = sprite.box;
    // Both words are read as one run of five numbers: a box "0 0 64 48" and a scale "2" give "0 0
    // 64 48 2".
    std::istringstream numbers(Word("box") + ' ' + Word("scale"));
    if (!(numbers >> box.left >> box.top >> box.width >> box.height >> sprite.scale)) {
      Fail("box needs four numbers and scale one");
    }
    sprite.markup = parts.Complete(Part(Word("figure"), 0), where);
    return sprite;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw BakeError(where, name + ": " + reason); }

  std::string Word(const std::string& key) const {
    const auto word = pose.words.find(key);
    if (word == pose.words.end()) Fail("nothing gives the word \"" + key + '"');
    return word->second;
  }

  // The first of `choices` that is drawn, posed. The choice "none" draws nothing.
  std::string Part(const std::string& choices, int depth) const {
    if (depth > kDeepestPart) Fail("the part \"" + choices + "\" contains itself");
    std::istringstream ids(choices);
    // An id without a drawing is passed over, so "hat_red hat" falls back to the plain hat where
    // no red one is drawn.
    for (std::string id; ids >> id;) {
      if (id == "none") return "";
      const std::string* drawing = parts.Definition(id);
      if (!drawing) continue;
      // The order matters. Blanks are filled first, so they may also stand in joints and in the
      // names of inner parts. Inner parts come last, since their own call has already posed them.
      std::string markup = ReplaceEach(*drawing, "{", "}", [&](const auto& key) { return Word(key); });
      markup = ReplaceEach(markup, "data-bone=\"", "\"", [&](const auto& joint) { return Transform(joint); });
      return ReplaceEach(markup, "<part of=\"", "\"/>", [&](const auto& inner) { return Part(inner, depth + 1); });
    }
    Fail("no part is drawn for \"" + choices + '"');
  }

  std::string Transform(const std::string& joint) const {
    std::istringstream in(joint);
    std::string key;
    double x = 0, y = 0;
    if (!(in >> key >> x >> y)) Fail("data-bone=\"" + joint + "\" needs a name and the x and y of its joint");
    // A bone that no layer moves needs no transform; its data-bone attribute just disappears.
    const auto found = pose.bones.find(key);
    if (found == pose.bones.end()) return "";
    const Bone& bone = found->second;
    // SVG applies these from right to left: the joint goes to the origin, the part is scaled and
    // turned there, then moved back along with the bone's shift. A joint at 10 20 with a shift of
    // 3 0 lands at 13 20, whatever the turn.
    return fmt::format("transform=\"translate({:g} {:g}) rotate({:g}) scale({:g} {:g}) translate({:g} {:g})\"",
                       x + bone.x, y + bone.y, bone.turn, bone.scaleX, bone.scaleY, -x, -y);
  }

  // Both are only borrowed, so a Poser must not outlive them. PoseRig draws within the same
  // expression that makes the pose.
  const Sheet& parts;
  const Pose& pose;
  const std::string name, where;
};

// A unit's look, and the pose tables it moves by, after those of the look it is `like`.
struct Unit {
  Pose look;
  std::vector<YAML::Node> motions;

  void Add(const YAML::Node& rig, const YAML::Node& entry) {
    // The other look goes in first, so that this entry's words replace its words, and its motions
    // are layered before these.
    if (entry["like"]) Add(rig, Named(rig["looks"], entry["like"]));
    look.Add(entry);
    for (const YAML::Node& name : entry["motions"]) motions.push_back(Named(rig["motions"], name));
  }

  // The animations and single pictures that its tables name; a single picture has no frames.
  std::map<std::string, size_t> FrameCounts() const {
    std::map<std::string, size_t> counts;
    for (const YAML::Node& motion : motions) {
      for (const auto& table : motion) {
        const std::string name = table.first.Scalar();
        // A pattern adds to animations that are named elsewhere, but makes none itself.
        if (name.find('*') != std::string::npos) continue;
        // The longest table sets the length. A table that is a plain map counts as 0 frames.
        counts[name] = std::max(counts[name], table.second.IsSequence() ? table.second.size() : 0);
      }
    }
    return counts;
  }

  // Layers every table whose name or pattern fits; one with fewer frames repeats.
  Pose PoseAt(const std::string& animation, size_t frame) const {
    Pose pose = look;
    for (const YAML::Node& motion : motions) {
      for (const auto& table : motion) {
        // Without flags, a * in a pattern also matches across slashes.
        if (fnmatch(table.first.Scalar().c_str(), animation.c_str(), 0) != 0) continue;
        const YAML::Node poses = table.second;
        // In a walk of six frames, a table of two poses gives frame 5 its second pose, as 5 % 2 is
        // 1. An empty list cannot be divided by; it is passed on whole, and Add refuses it.
        pose.Add(poses.IsSequence() && poses.size() > 0 ? poses[frame % poses.size()] : poses);
      }
    }
    return pose;
  }

  static YAML::Node Named(const YAML::Node& section, const YAML::Node& name) {
    if (!section || !section[name.Scalar()]) Refuse(name, "nothing is called \"" + name.Scalar() + '"');
    return section[name.Scalar()];
  }
};

}  // namespace

std::vector<Sprite> PoseRig(const fs::path& file, const Sheet& shared) {
  std::vector<Sprite> sprites;
  ReadYaml(file, [&](const YAML::Node& rig) {
    Sheet parts = shared;
    for (const YAML::Node& name : rig["parts"]) parts.Read(file.parent_path() / name.Scalar());

    for (const auto& entry : rig["units"]) {
      const std::string name = entry.first.Scalar(), where = Where(file, entry.first.Mark());
      Unit unit;
      // Set before the looks are added, so drawings can use {name} and a look may still replace
      // it.
      unit.look.words["name"] = name;
      unit.Add(rig, entry.second);
      for (const auto& [animation, frames] : unit.FrameCounts()) {
        // A single picture has 0 frames but is drawn once, without a number; three frames end in
        // _00, _01 and _02.
        for (size_t frame = 0; frame < std::max<size_t>(frames, 1); ++frame) {
          const std::string path =
              fmt::format("Graphics/Unit/{}/{}{}", name, animation, frames > 0 ? fmt::format("_{:02}", frame) : "");
          sprites.push_back(Poser(parts, unit.PoseAt(animation, frame), path, where).Draw());
        }
      }
    }
  });
  return sprites;
}

}  // namespace vosk
