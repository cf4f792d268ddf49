// compare_pictures [--diffs FOLDER] OLD NEW: says which pictures of two folders differ and where, and fails if one
// has more stray pixels than rounding explains. With --diffs, draws each failing picture there, its strays in red.

#include <fmt/format.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "pictures/comparison.h"

namespace korvane::Pictures {
namespace {

constexpr auto Usage = "usage: compare_pictures [--diffs FOLDER] OLD NEW";
// The exit code when no verdict was reached, as opposed to `EXIT_FAILURE` for pictures that fail.
constexpr int Unusable = 2;

struct Request {
  std::filesystem::path before;
  std::filesystem::path after;
  // Empty unless --diffs was given, which also means that nothing is drawn.
  std::filesystem::path diffs;
};

std::optional<Request> Parse(std::span<char*> arguments) {
  Request request;
  std::vector<std::filesystem::path> folders;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    // A --diffs without a folder after it falls through to the next branch and is refused as an
    // unknown option. The option may stand before, between or after the two folders.
    if (argument == "--diffs" && i + 1 < arguments.size()) {
      request.diffs = arguments[++i];
    } else if (argument.starts_with('-')) {
      return std::nullopt;
    } else {
      folders.emplace_back(argument);
    }
  }
  if (folders.size() != 2) return std::nullopt;
  request.before = folders[0];
  request.after = folders[1];
  return request;
}

std::string Describe(const Comparison& comparison) {
  // Has to come first: a comparison with a problem has zero pixels, and the share below divides by
  // them.
  if (!comparison.problem.empty()) return comparison.problem;
  // The allowed number is rounded down, which agrees with `Fails`: of 921600 pixels 921 may stray,
  // and 922 fail because 922000 is more than 921600.
  std::string text =
      fmt::format("{} of {} pixels over {} levels ({:.4f}%, {} allowed), largest difference {}", comparison.strays,
                  comparison.pixels, Tolerance, 100.0 * comparison.strays / comparison.pixels,
                  comparison.pixels / PixelsPerStray, comparison.largest);
  if (const auto& box = comparison.strayBox) {
    text += fmt::format(", in {},{}\u2013{},{}", box->left, box->top, box->right, box->bottom);
  }
  return text;
}

void DrawDiff(const Request& request, const Comparison& comparison) {
  const auto before = ReadPng(request.before / comparison.name);
  const auto after = ReadPng(request.after / comparison.name);
  // `DrawStrays` throws on pictures of different sizes, and a missing one leaves nothing to
  // compare. Such failures are reported in the text alone.
  if (!before || !after || before->width != after->width || before->height != after->height) return;
  const std::filesystem::path path = request.diffs / comparison.name;
  // The exception ends the run, so the remaining pictures are not listed and the exit code is
  // `Unusable`.
  if (!WritePng(DrawStrays(*before, *after), path)) throw std::runtime_error("cannot write " + path.string());
}

int Run(const Request& request) {
  const std::vector<Comparison> comparisons = CompareFolders(request.before, request.after);
  if (comparisons.empty()) {
    fmt::print(stderr, "Neither {} nor {} holds a picture.\n", request.before.string(), request.after.string());
    return Unusable;
  }
  // Made before the loop, because `DrawDiff` writes into the folder without creating it.
  if (!request.diffs.empty()) std::filesystem::create_directories(request.diffs);
  int same = 0;
  int failed = 0;
  for (const Comparison& comparison : comparisons) {
    if (!comparison.Differs()) {
      ++same;
      continue;
    }
    failed += comparison.Fails();
    // Pictures within the allowance are listed too, as "ok"; identical ones are just counted.
    fmt::print("{} {}: {}\n", comparison.Fails() ? "FAIL" : "ok  ", comparison.name, Describe(comparison));
    if (comparison.Fails() && !request.diffs.empty()) DrawDiff(request, comparison);
  }
  // What is left over differs but passes: of 10 pictures with 6 the same and 1 failing, 3 are
  // within rounding.
  const int rounded = static_cast<int>(comparisons.size()) - same - failed;
  fmt::print("{} pictures: {} the same, {} within rounding, {} failing\n", comparisons.size(), same, rounded, failed);
  return failed > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace korvane::Pictures

int main(int count, char** arguments) {
  // Skips the program's own name.
  const auto request = korvane::Pictures::Parse({arguments + 1, arguments + count});
  if (!request) {
    fmt::print(stderr, "{}\n", korvane::Pictures::Usage);
    return korvane::Pictures::Unusable;
  }
  try {
    return korvane::Pictures::Run(*request);
  } catch (const std::exception& error) {
    // Reached, for example, when one of the two paths is no folder, since `PngNames` throws before
    // any thread starts.
    fmt::print(stderr, "{}\n", error.what());
    return korvane::Pictures::Unusable;
  }
}
