/*
 * Describes the machine from the kernel's own files and uname, and passes language, links and
 * clipboard on to SDL, whose zero results become true.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <openssl/rand.h>
#include <sys/utsname.h>

#include <fstream>

#include "platform/Platform.h"

namespace vosk {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

const char* DesktopDevice::Version() { return VOSK_VERSION; }

std::string DesktopDevice::Model() const {
  std::string product;
  // A file that cannot be opened leaves the name empty, so the model reads, for example, "Desktop
  // (x86_64)".
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
  return (product.empty() ? "Desktop" : product) + " (" + SystemNames().machine + ")";
}

std::string DesktopDevice::SystemVersion() const {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

std::string DesktopDevice::Language() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // The language is copied into a string before the list that holds it is freed. Without a list,
  // "en" is used.
  const std::string language = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  return language;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Platform::Report(std::string("cannot open an address: ") + SDL_GetError());
  return false;
}

bool DesktopDevice::CopyText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::uint64_t DesktopDevice::RandomBits() {
  std::uint64_t bits = 0;
  // OpenSSL returns 1 only on success; otherwise the standard library's random device fills in.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) bits = std::random_device()();
  return bits;
}

}  // namespace vosk
