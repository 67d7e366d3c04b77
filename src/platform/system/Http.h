#pragma once

#include <functional>
#include <list>
#include <string>

#include "platform/base/Handle.h"

namespace ink {

struct HttpResponse {
  /// Zero when no reply came.
  int status = 0;
  std::string body;
  /// Why the transfer failed; empty when it did not.
  std::string error;

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpLimits {
  float seconds = 10;
  size_t bytes = 64 * 1024;
};

/// HTTP and HTTPS requests that never block a frame; reached as `Global<HttpClient>()`.
///
/// Certificates are checked, and a transfer that exceeds its limits fails.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  /// `onDone` runs once, in a later frame. The request is abandoned when `owner` is destroyed first.
  void Get(const std::string& url, Object* owner, Callback onDone, HttpLimits limits = {});

  /// Moves the transfers along and delivers the finished ones. The engine calls it every frame.
  void Poll();

 private:
  struct Transfer;

  /// Made with the first request: most runs have none.
  void* multi_ = nullptr;
  std::list<Transfer> transfers_;
};

}  // namespace ink
