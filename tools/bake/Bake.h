// One run of the baker: lists the sources, and writes only the outputs whose ingredients changed.
// Whatever an earlier run wrote and this one does not ask for is removed. Steps may call it from many threads.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "Support.h"

namespace vosk {

class Bake {
 public:
  using Maker = std::function<std::string()>;

  Bake(fs::path content, fs::path out, fs::path cache);

  // True when neither a source nor the baker was touched since the last complete run, and its outputs are there.
  bool IsUpToDate() const;

  // The files below `folder` of the content whose names end in `ending`, sorted.
  std::vector<fs::path> Sources(std::string_view folder, std::string_view ending = "") const;
  // A source's path within the content, such as "Scenes/Town.yaml".
  std::string NameOf(const fs::path& source) const;

  // An output that is cheap to make.
  void Write(const std::string& output, std::string_view bytes);
  // A costly one. `recipe` holds all that the result depends on; `make` runs only for a recipe never seen before.
  void Produce(const std::string& output, std::string_view recipe, const Maker& make);
  // Likewise for a result that is no output by itself.
  std::string Cached(std::string_view recipe, const Maker& make) const;

  // Ends a run in which every step succeeded.
  void Finish();

 private:
  // Notes that `output` is wanted, and tells whether it has to be written.
  bool Claim(const std::string& output, const std::string& hash);

  const fs::path content, out, cache;
  std::vector<fs::path> sources;
  std::string stamp, lastStamp;
  std::map<std::string, std::string> outputs, lastOutputs;  // to the hash of what each was made from
  std::mutex mutex;
};

// The steps, each in the file of its subject.
void BakeCopies(Bake& bake);
void BakeFonts(Bake& bake);
void BakeTexts(Bake& bake);
void BakeTables(Bake& bake);
void BakeMaps(Bake& bake);
void BakePictures(Bake& bake);
void BakeMusic(Bake& bake);
void BakeEffects(Bake& bake);

}  // namespace vosk
