/*
 * Runs each GET as one libcurl transfer on a multi handle of its own, with no thread: Poll moves
 * it on without blocking and returns null until it ends. Finish then fills in the status, headers
 * and any error, after which further polls return the same response, owned by the request.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>

namespace vosk {
namespace {

constexpr std::size_t kLargestBody = 4 << 20;

class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(const std::string& url, float timeoutSeconds) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which is unsafe in a program with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a slow name lookup waits for it to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Covers the whole transfer, redirects included; 2.5 seconds becomes 2500.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    curl_multi_add_handle(multi, easy);
  }

  ~CurlRequest() override {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  const HttpResponse* Poll() override {
    int others = 0;
    if (!done) curl_multi_perform(multi, &others);
    if (const CURLMsg* message = curl_multi_info_read(multi, &others)) Finish(message->data.result);
    return done ? &response : nullptr;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes libcurl end the transfer with a write error,
    // so a body past the limit comes back as a failure.
    return body.append(bytes, count).size() <= kLargestBody ? count : 0;
  }

  void Finish(CURLcode result) {
    done = true;
    if (result != CURLE_OK) response.error = curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Request -1 is the last one of a redirect chain, so headers of earlier hops are left out.
    // Names are lowercased, as HTTP ignores their case; of a repeated header the last value stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
      std::string name = header->name;
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      response.headers[name] = header->value;
    }
  }

  CURLM* const multi = curl_multi_init();
  CURL* const easy = curl_easy_init();
  HttpResponse response;
  bool done = false;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, float timeoutSeconds) {
  return std::make_unique<CurlRequest>(url, timeoutSeconds);
}

}  // namespace vosk
