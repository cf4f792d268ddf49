#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvane {

// A new, empty folder among the system's temporary ones, whose name begins with `name`.
inline std::filesystem::path NewTempFolder(const std::string& name = "korvane") {
  std::string pattern = std::filesystem::temp_directory_path() / (name + "-XXXXXX");
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

// A new, empty folder that goes, with all that is in it, when this does.
class TempFolder {
 public:
  TempFolder() : path(NewTempFolder()) {}
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace korvane
