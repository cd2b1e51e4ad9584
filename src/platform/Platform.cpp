/*
 * Keeps a pointer to the platform constructed last, through which other code reaches the device
 * and the services; `Get` may be called only while one is alive.
 */
#include "platform/Platform.h"

#include <cstdio>

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/RemoteSettings.h"
#include "platform/Sharing.h"
#include "platform/Speaker.h"
#include "platform/Videos.h"

namespace vosk {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform() { current = this; }

Platform::~Platform() { current = nullptr; }

Platform& Platform::Get() { return *current; }

void Platform::Report(const std::string& failure) {
  // Tests `current` itself, without `Get`, so that a failure can be reported even when no platform
  // exists.
  if (current && current->reportError) return current->reportError(failure);
  std::fprintf(stderr, "vosk: %s\n", failure.c_str());
}

Preferences& Preferences::Get() { return *Platform::Get().preferences; }

}  // namespace vosk
