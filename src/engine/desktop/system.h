#pragma once

#include <cstdint>
#include <string>

// What an engine's setup takes from the machine that it runs on.
namespace korvane {

// Two letters, such as "fr"; empty when the system does not say.
std::string SystemLanguage();
std::int64_t SystemUtcSeconds();
std::uint64_t UnpredictableSeed();

}  // namespace korvane
