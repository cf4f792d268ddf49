#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/task.h"

namespace korvane {

struct HttpRequest {
  // Only https is spoken.
  std::string url;
  // For the whole request; 0 sets none.
  std::chrono::milliseconds timeout{0};
  // With a body the request is a POST.
  std::optional<std::string> body;
  std::string contentType;
  // A longer answer fails the request.
  std::size_t longestAnswer = 64 * 1024;
  // Certificates in PEM form to trust in place of the system's.
  std::string trustedCertificates;
};

struct HttpAnswer {
  // The whole answer came in time, from a verified server, with a 2xx status.
  bool succeeded = false;
  // 0 when no status came.
  int status = 0;
  std::string text;
};

// A request under way on a thread of its own, so it costs a frame nothing and goes on while the application is paused.
// Dropping it abandons the request without waiting for the server.
class HttpCall {
 public:
  explicit HttpCall(HttpRequest request);

  bool IsDone() const { return task.IsDone(); }
  // Blocks until it is done, or for that long.
  void WaitFor(std::chrono::milliseconds limit) const { task.WaitFor(limit); }
  // Once only; blocks until it is done.
  HttpAnswer Take() { return task.Take(); }

 private:
  Task<HttpAnswer> task;
};

}  // namespace korvane
