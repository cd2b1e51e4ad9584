// Remote settings as one JSON object behind an address. Anything else there, or no answer, changes nothing.
#pragma once

#include "platform/Http.h"
#include "platform/RemoteSettings.h"

namespace vosk {

class HttpRemoteSettings final : public RemoteSettings {
 public:
  void Fetch(const std::string& url) override;
  bool PollUpdate() override;
  const std::map<std::string, std::string>& Values() const override { return values; }

 private:
  std::unique_ptr<HttpRequest> request;
  std::map<std::string, std::string> values;
};

}  // namespace vosk
