// A web server on this machine that gives prepared answers, one to each request.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace vosk {

class LoopbackServer {
 public:
  // Each answer is a status line and headers, with a body after a blank line if it has one. The last one repeats.
  explicit LoopbackServer(std::vector<std::string> answers);
  ~LoopbackServer();

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  int Requests() const { return requests; }

 private:
  void Serve();

  std::vector<std::string> answers;
  int listener = -1;
  int port = 0;
  std::atomic<int> requests = 0;
  std::thread thread;
};

}  // namespace vosk
