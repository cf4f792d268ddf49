#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

class HttpCall;
class JavaBridge;
struct HttpRequest;

// The machine that the application runs on, and its ways to the outside. This one is a desktop; another platform
// overrides what differs. Nothing is looked up before it is asked for.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Model() const;
  virtual std::string OperatingSystem() const;
  virtual bool Is32Bit() const { return sizeof(void*) == 4; }
  // How far local time is ahead of UTC at that moment; 0 when it cannot be read.
  virtual int UtcOffsetMinutes(std::int64_t utcSeconds) const;
  // The temporary folder that the platform keeps for this application alone, where it keeps one.
  virtual std::optional<std::string> CacheFolder() const { return std::nullopt; }

  virtual bool IsOnline() const;
  virtual HttpCall Fetch(HttpRequest request) const;
  virtual JavaBridge Java();
};

}  // namespace korvane
