#pragma once

#include <source_location>
#include <string_view>

namespace korvane {

// Each fuzzer defines this, and is handed one input after another.
void Fuzz(std::string_view input);

// Ends the program, which makes libFuzzer keep the input, unless a property holds.
void Require(bool holds, std::string_view property, std::source_location where = std::source_location::current());

}  // namespace korvane
