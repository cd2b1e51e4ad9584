/*
 * Answers HTTP requests from a background thread, one connection at a time. The constructor binds
 * and listens before it starts the thread, so a client may connect as soon as it returns. The
 * destructor shuts the listener down, which makes the waiting accept fail and so ends the loop.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vosk {

LoopbackServer::LoopbackServer(std::vector<std::string> answers)
    : answers(std::move(answers)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at zero, so the system picks a free one, and getsockname reads it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, length) != 0 || listen(listener, 4) != 0 ||
      getsockname(listener, generic, &length) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  port = ntohs(address.sin_port);
  thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener, SHUT_RDWR);
  thread.join();
  // Closed only after the join, so the thread never uses a descriptor that has been given up.
  close(listener);
}

void LoopbackServer::Serve() {
  // The client is closed in the loop's step, which a `continue` reaches too.
  for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
    char request[4096];
    if (recv(client, request, sizeof request, 0) <= 0) continue;
    // With two answers, the requests get numbers 0, 1, 1, 1 and so on. There must be at least one
    // answer, or the subtraction would wrap around.
    std::string answer = answers[std::min<std::size_t>(requests++, answers.size() - 1)];
    if (answer.find("\r\n\r\n") == std::string::npos) answer += "\r\n\r\n";
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
}

}  // namespace vosk
