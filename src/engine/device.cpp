/*
 * Describes a desktop machine from what the kernel, its files and its network interfaces report,
 * and hands out the ways to HTTP and Java. Nothing is cached, so each answer is as fresh as the
 * call. A lookup that fails gives a fallback, not an error.
 */
#include "engine/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <ctime>
#include <fstream>
#include <memory>

#include "engine/http.h"
#include "engine/java.h"

namespace korvane {
namespace {

utsname Kernel() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Device::Model() const {
  std::string product;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
  // A file that is missing or unreadable leaves the string empty, and the processor architecture
  // stands in.
  return product.empty() ? Kernel().machine : product;
}

std::string Device::OperatingSystem() const {
  const utsname kernel = Kernel();
  return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

int Device::UtcOffsetMinutes(std::int64_t utcSeconds) const {
  const std::time_t moment = utcSeconds;
  std::tm local{};
  // localtime_r need not read the time zone settings itself.
  tzset();
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

bool Device::IsOnline() const {
  ifaddrs* first = nullptr;
  // When there is no telling, a request will find out.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    // Loopback runs even without a network, so it must not count.
    if ((interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
  }
  return false;
}

HttpCall Device::Fetch(HttpRequest request) const {
  return HttpCall(std::move(request));
}

JavaBridge Device::Java() {
  return JavaBridge();
}

}  // namespace korvane
