// HTTP requests that never block: start one, then poll it once a frame. Dropping a request cancels it.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace vosk {

struct HttpResponse {
  std::string error;  // empty when a server answered
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  // Null until the request has ended, well or badly.
  virtual const HttpResponse* Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) = 0;
};

}  // namespace vosk
