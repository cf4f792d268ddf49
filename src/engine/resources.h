#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

struct Resource {
  std::string_view name;
  std::string_view bytes;
};

// Files that were embedded when the program was built (korvane_embed in CMake), by name.
class Resources {
 public:
  void Add(std::span<const Resource> more) { all.insert(all.end(), more.begin(), more.end()); }

  std::optional<std::string_view> Find(std::string_view name) const {
    for (const Resource& resource : all) {
      if (resource.name == name) return resource.bytes;
    }
    return std::nullopt;
  }

 private:
  std::vector<Resource> all;
};

}  // namespace korvane
