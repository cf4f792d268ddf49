// Writes a picture of every screen of the game, in both languages.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "screenshots/tours.h"

namespace korvane {
namespace {

constexpr auto Usage = "usage: screenshots FOLDER [TOUR] [WIDTHxHEIGHT]";

struct Request {
  std::filesystem::path folder;
  // Only the tours whose name contains it are played.
  std::string filter;
  // Keeps the harness's own size unless an argument gives another.
  glm::ivec2 screenSize = HarnessSetup().screenSize;
};

// Gives nothing when the folder is missing or begins with a dash, so "--help" leads to the usage
// line.
std::optional<Request> Parse(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().starts_with('-')) return std::nullopt;
  Request request{.folder = arguments.front()};
  for (const std::string& argument : std::span(arguments).subspan(1)) {
    // An argument that does not read as two numbers around an x becomes the filter, and a later
    // one replaces an earlier one. "390x844" sets the size, "play" the filter.
    if (std::sscanf(argument.c_str(), "%5dx%5d", &request.screenSize.x, &request.screenSize.y) != 2) {
      request.filter = argument;
    }
  }
  return request;
}

// Turns an exception into a message and false, so that a failing tour does not keep the others
// from being played.
bool Play(const Tour& tour, const std::string& language, const Request& request) {
  try {
    std::filesystem::create_directories(request.folder);
    Album album(request.folder, tour.name,
                {.screenSize = request.screenSize, .systemLanguage = language, .pictures = true});
    tour.play(album);
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} ({}): {}\n", tour.name, language, error.what());
    return false;
  }
}

bool PlayAll(const Request& request) {
  bool found = false;
  bool succeeded = true;
  for (const Tour& tour : Tours) {
    // An empty filter is found in every name, so all tours are played without one. "st" plays both
    // "story" and "backstage".
    if (tour.name.find(request.filter) == std::string_view::npos) continue;
    found = true;
    // Unlike &&, &= still calls Play after a failure, so French is played even when English
    // failed.
    for (const char* language : {"en", "fr"}) succeeded &= Play(tour, language, request);
  }
  if (!found) fmt::print(stderr, "No tour is named like \"{}\".\n", request.filter);
  return found && succeeded;
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  const auto request = korvane::Parse({argv + 1, argv + argc});
  if (!request) fmt::print(stderr, "{}\n", korvane::Usage);
  // The && keeps an empty request from being dereferenced.
  return request && korvane::PlayAll(*request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
