#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>

namespace ink {

/// A web server on the loopback that does nothing unless it is polled, so that a test stays on one thread.
class LoopbackServer {
 public:
  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback");
    }
    port_ = ntohs(address.sin_port);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    close(client_);
    close(listener_);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

  /// Answers the request that is waiting, if there is one, and says whether there was.
  bool Answer(int status, std::string_view body) {
    if (client_ < 0) client_ = accept(listener_, nullptr, nullptr);
    std::array<char, 1024> buffer{};
    if (client_ < 0 || recv(client_, buffer.data(), buffer.size() - 1, MSG_DONTWAIT) <= 0) return false;
    lastRequest = buffer.data();
    const std::string reply = fmt::format(
        "HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(std::exchange(client_, -1));
    return true;
  }

  std::string lastRequest;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int client_ = -1;
  int port_ = 0;
};

}  // namespace ink
