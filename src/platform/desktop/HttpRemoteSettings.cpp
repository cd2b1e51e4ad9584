/*
 * Fetches settings over HTTP without waiting: Fetch starts a request, and PollUpdate gives true
 * once, when a new object has replaced the old values.
 */
#include "platform/desktop/HttpRemoteSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Platform.h"

namespace vosk {

void HttpRemoteSettings::Fetch(const std::string& url) {
  constexpr float kTimeout = 20;
  if (!url.empty()) request = Platform::Get().http->Get(url, kTimeout);
}

bool HttpRemoteSettings::PollUpdate() {
  const HttpResponse* response = request ? request->Poll() : nullptr;
  if (!response) return false;
  // Moved out, the request is not polled again, yet it lives until the return, since the response
  // may belong to it.
  const auto ended = std::move(request);
  if (!response->error.empty() || response->status != 200) return false;
  const auto settings = nlohmann::json::parse(response->body, nullptr, false);
  if (!settings.is_object()) return false;

  values.clear();
  for (const auto& [key, value] : settings.items()) {
    // A string is kept without its quotes, 3 becomes "3" and true becomes "true"; nulls, arrays
    // and nested objects are left out.
    if (value.is_primitive() && !value.is_null())
      values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return true;
}

}  // namespace vosk
