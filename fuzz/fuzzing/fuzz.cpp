/*
 * Prints a property that fails together with the caller's place and aborts, and hands the bytes of
 * libFuzzer's entry point on to Fuzz.
 */
#include "fuzzing/fuzz.h"

#include <fmt/format.h>

#include <cstdlib>

namespace korvane {

void Require(bool holds, std::string_view property, std::source_location where) {
  if (holds) return;
  fmt::print(stderr, "{}:{}: does not hold: {}\n", where.file_name(), where.line(), property);
  std::abort();
}

}  // namespace korvane

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  korvane::Fuzz({data, size});
  return 0;
}
