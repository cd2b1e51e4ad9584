/*
 * Gives the game its device in two forms. The real one asks the system; the simulated one derives
 * from it, replacing language, links, clipboard and random numbers with values the driver sets or
 * can look at, and inheriting the rest.
 */
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "platform/Device.h"

namespace vosk {

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}

  static const char* Version();

  std::string Model() const override;
  std::string SystemVersion() const override;
  std::string GameVersion() const override { return Version(); }
  std::string Language() const override;
  std::string DataFolder() const override { return dataFolder; }
  bool OpenUrl(const std::string& url) override;
  bool CopyText(const std::string& text) override;
  std::uint64_t RandomBits() override;

 private:
  std::string dataFolder;
};

// The driver's: the same on every machine, and it opens nothing.
class SimulatedDevice final : public DesktopDevice {
 public:
  SimulatedDevice(std::string dataFolder, std::uint64_t seed, std::string language)
      : DesktopDevice(std::move(dataFolder)), language(std::move(language)), bits(seed) {}

  std::string Language() const override { return language; }
  bool OpenUrl(const std::string& url) override {
    // Kept in order of the calls, repeats included, for the driver to read.
    openedUrls.push_back(url);
    return answersUrls;
  }
  bool CopyText(const std::string& text) override {
    clipboard = text;
    return true;
  }
  // The standard fixes this generator's output, so one seed gives the same sequence everywhere, as
  // long as the calls come in the same order.
  std::uint64_t RandomBits() override { return bits(); }

  std::vector<std::string> openedUrls;
  // What OpenUrl reports; until the driver sets it, each link seems to fail.
  bool answersUrls = false;
  std::string clipboard;

 private:
  std::string language;
  std::mt19937_64 bits;
};

}  // namespace vosk
