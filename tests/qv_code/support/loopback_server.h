#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "qv_code/support/self_signed.h"

namespace Testing {

/// A web server on a free port of this machine. It answers by how a path begins:
///
///     /ok/        the path itself, as the body
///     /held/      the same, but it stops half way until the path is released
///     /cut/       half of it, and then it hangs up
///     /moved/URL  a redirect to that URL
///
/// Anything else is not found. Over https it answers every path, but with a certificate that nobody vouches for.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, name, size) || listen(m_socket, SOMAXCONN) || getsockname(m_socket, name, &size)) std::abort();
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { AcceptClients(); });
  }
  ~LoopbackServer() {
    Release(kEverything);
    shutdown(m_socket, SHUT_RDWR);
    m_acceptor.join();
    close(m_socket);
  }

  std::string Host() const { return "127.0.0.1:" + std::to_string(m_port); }
  std::string Url(const std::string& path) const { return "http://" + Host() + path; }
  std::string SecureUrl(const std::string& path) const { return "https://" + Host() + path; }
  /// The paths that have been asked for, sorted.
  std::vector<std::string> Asked() const {
    const std::lock_guard lock(m_mutex);
    return {m_asked.begin(), m_asked.end()};
  }
  void Release(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    m_released.insert(path);
    m_changed.notify_all();
  }

 private:
  static constexpr const char* kEverything = "*";

  static void Send(int client, const std::string& bytes) { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  static std::string ReadPath(int client) {
    std::string request;
    for (char c; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) request += c;
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
  }

  void AcceptClients() {
    std::vector<std::thread> answers;
    for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0;) {
      answers.emplace_back([this, client] {
        if (BeginsTls(client)) {
          AnswerSelfSigned(client);
        } else {
          Answer(client, ReadPath(client));
        }
        close(client);
      });
    }
    for (std::thread& answer : answers) answer.join();
  }

  void Answer(int client, const std::string& path) {
    std::unique_lock lock(m_mutex);
    m_asked.insert(path);
    const auto sendHead = [&](const std::string& status) {
      Send(client, "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(path.size()) + "\r\n\r\n");
    };
    if (const std::string moved = "/moved/"; path.starts_with(moved)) {
      sendHead("302 Found\r\nLocation: " + path.substr(moved.size()));
    } else {
      const bool exists = path.starts_with("/ok/") || path.starts_with("/held/") || path.starts_with("/cut/");
      sendHead(exists ? "200 OK" : "404 Not Found");
    }
    Send(client, path.substr(0, path.size() / 2));
    if (path.starts_with("/held/")) {
      m_changed.wait(lock, [&] { return m_released.contains(path) || m_released.contains(kEverything); });
    }
    if (!path.starts_with("/cut/")) Send(client, path.substr(path.size() / 2));
  }

  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
  int m_port = 0;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::multiset<std::string> m_asked;
  std::set<std::string> m_released;
  std::thread m_acceptor;
};

}  // namespace Testing
