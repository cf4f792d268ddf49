#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cutting texts apart and reading numbers from them, whatever the system's locale.
namespace korvane {

// Empty parts are kept. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The whole text as one decimal number; a leading sign and surrounding white space are allowed.
std::optional<int> ParseInt(std::string_view text);
// Likewise, but only finite numbers count.
std::optional<double> ParseReal(std::string_view text);

}  // namespace korvane
