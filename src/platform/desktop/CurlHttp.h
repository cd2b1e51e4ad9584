// Requests through libcurl, which move on whenever they are polled.
#pragma once

#include "platform/Http.h"

namespace vosk {

class CurlHttp final : public Http {
 public:
  std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override;
};

}  // namespace vosk
