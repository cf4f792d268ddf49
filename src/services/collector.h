#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/build_settings.h"
#include "engine/http.h"
#include "services/stats_records.h"

namespace korvane {

class Device;

// The collecting server as telemetry sees it: it takes one sealed batch at a time, and may confirm it.
class Collector {
 public:
  Collector(BuildSettings settings, const Device& device) : settings(std::move(settings)), device(device) {}

  // False in a build without a server, while an upload is under way and while there is no network.
  bool IsReady() const;
  bool IsSending() const { return upload.has_value(); }

  // `closed` names the sessions of the batch that are done with once it is stored.
  void Post(const Stats::Batch& batch, std::vector<std::string> closed);
  void WaitForAnswer(std::chrono::milliseconds limit) const;
  // Ends the upload if it is over, and gives its closed sessions if the server stored them.
  std::vector<std::string> TakeConfirmed();
  void Abandon() { upload.reset(); }

 private:
  struct Upload {
    HttpCall call;
    std::size_t length;
    std::vector<std::string> closed;
  };

  std::string Seal(std::string_view json) const;

  BuildSettings settings;
  const Device& device;
  std::optional<Upload> upload;
};

}  // namespace korvane
