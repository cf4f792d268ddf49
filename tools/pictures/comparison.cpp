/*
 * Compares pictures channel by channel and draws where they differ. `CompareFolders` collects the
 * names from both folders and lets several threads work through them, each file going through
 * `ReadPng` and `Compare`. Whatever prevents a comparison is recorded as the problem of that one
 * picture, so the others still get their result. `DrawStrays` applies the same tolerance as
 * `Compare`, so its red pixels are the ones counted as strays.
 */
#include "pictures/comparison.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

namespace korvane::Pictures {
namespace {

constexpr int Channels = 4;

constexpr std::uint8_t StrayColour[] = {255, 0, 0, 255};
constexpr std::uint8_t FrameColour[] = {0, 200, 255, 255};
// How much of the picture's own contrast is kept under the marks, so that one can still tell the screen.
constexpr int FadedPercent = 35;

std::string Size(const Image& image) {
  return fmt::format("{}x{}", image.width, image.height);
}

std::size_t Offset(const Image& image, int x, int y) {
  // Widened before multiplying, so that a large picture does not overflow an int. The result is
  // the index of the pixel's red channel.
  return (static_cast<std::size_t>(y) * image.width + x) * Channels;
}

// The most that any channel of the pixel at that offset moved.
int Moved(const Image& before, const Image& after, std::size_t offset) {
  int moved = 0;
  for (std::size_t channel = offset; channel < offset + Channels; ++channel) {
    // Bytes are promoted to int before the subtraction, so a negative difference survives until
    // `abs`.
    moved = std::max(moved, std::abs(before.channels[channel] - after.channels[channel]));
  }
  return moved;
}

std::set<std::string> PngNames(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + " is no folder");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The extension is matched by case, so ".PNG" is passed over, and subfolders are not entered.
    if (entry.is_regular_file() && entry.path().extension() == ".png") names.insert(entry.path().filename().string());
  }
  return names;
}

// Takes the overload that reports errors instead of throwing, so a path that cannot be examined
// counts as missing.
bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// Leaves `name` empty for the caller to fill in. If both sides fail, the problem names both.
Comparison CompareFiles(const std::filesystem::path& before, const std::filesystem::path& after,
                        const std::string& name) {
  const std::optional<Image> old = ReadPng(before / name);
  const std::optional<Image> now = ReadPng(after / name);
  if (old && now) return Compare(*old, *now);
  const auto absence = [&](const std::filesystem::path& folder) {
    return fmt::format("{} in {}", Exists(folder / name) ? "unreadable" : "missing", folder.string());
  };
  std::vector<std::string> problems;
  if (!old) problems.push_back(absence(before));
  if (!now) problems.push_back(absence(after));
  return {.problem = fmt::format("{}", fmt::join(problems, ", "))};
}

}  // namespace

Comparison Compare(const Image& before, const Image& after) {
  Comparison comparison;
  if (before.width != after.width || before.height != after.height) {
    comparison.problem = fmt::format("{} before, {} after", Size(before), Size(after));
    return comparison;
  }
  comparison.pixels = before.Pixels();
  // Starts inside out, so that the first stray sets all four sides: one at 5,7 gives the box 5,7
  // to 5,7.
  Box box{before.width, before.height, -1, -1};
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      const int moved = Moved(before, after, Offset(before, x, y));
      // Taken before the tolerance test, so a picture that moved by rounding alone still counts as
      // different, though it has no strays.
      comparison.largest = std::max(comparison.largest, moved);
      if (moved <= Tolerance) continue;
      ++comparison.strays;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  // Without strays the box is still inside out and must not be handed on.
  if (comparison.strays > 0) comparison.strayBox = box;
  return comparison;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
  Image image;
  // Asking for four channels gives every picture the same layout, whatever its file holds. The
  // pointer frees the pixels even if the copy below throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load(path.c_str(), &image.width, &image.height, nullptr, Channels), stbi_image_free);
  if (!decoded) return std::nullopt;
  image.channels.assign(decoded.get(), decoded.get() + image.Pixels() * Channels);
  return image;
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
  // A stride of 0 tells stb that the rows follow each other without padding.
  return stbi_write_png(path.c_str(), image.width, image.height, Channels, image.channels.data(), 0) != 0;
}

std::vector<Comparison> CompareFolders(const std::filesystem::path& before, const std::filesystem::path& after) {
  std::set<std::string> names = PngNames(before);
  // Adds the names that only the second folder has; the set keeps them sorted and free of
  // duplicates.
  names.merge(PngNames(after));
  std::vector<Comparison> comparisons;
  // The vector reaches its full size before the threads start, since growing it would move entries
  // under them.
  for (const std::string& name : names) comparisons.push_back({.name = name});
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to a single thread, so the entries need no lock.
    for (std::size_t i; (i = next++) < comparisons.size();) {
      const std::string name = comparisons[i].name;
      try {
        comparisons[i] = CompareFiles(before, after, name);
      } catch (const std::exception& error) {
        // An exception that left the thread's function would end the whole program.
        comparisons[i] = {.problem = error.what()};
      }
      // Both assignments above replace the entire entry, its name included, hence the copy taken
      // beforehand.
      comparisons[i].name = name;
    }
  };
  {
    // `hardware_concurrency` may return 0. Leaving this block joins the threads, so the results
    // are complete before they are returned.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
  }
  return comparisons;
}

Image DrawStrays(const Image& before, const Image& after) {
  const Comparison comparison = Compare(before, after);
  if (!comparison.problem.empty()) throw std::invalid_argument("the pictures differ in size");
  Image marked = after;
  const auto paint = [&](int x, int y, const std::uint8_t(&colour)[Channels]) {
    // The frame may reach past the edge when a stray lies close to it.
    if (x < 0 || y < 0 || x >= marked.width || y >= marked.height) return;
    std::copy_n(colour, Channels, &marked.channels[Offset(marked, x, y)]);
  };
  for (std::size_t pixel = 0; pixel < marked.channels.size(); pixel += Channels) {
    std::uint8_t* rgba = &marked.channels[pixel];
    // Measured on the two originals, as `marked` is being overwritten.
    if (Moved(before, after, pixel) > Tolerance) {
      std::copy_n(StrayColour, Channels, rgba);
      continue;
    }
    const int grey = (rgba[0] * 3 + rgba[1] * 6 + rgba[2]) / 10;
    // Shrinks the distance to white: black becomes 255 - 89 = 166, and white stays 255.
    std::fill_n(rgba, 3, static_cast<std::uint8_t>(255 - (255 - grey) * FadedPercent / 100));
    rgba[3] = 255;
  }
  if (const std::optional<Box> box = comparison.strayBox) {
    // Two pixels wide and one clear of the strays, so that a lone one is found at a glance.
    for (int ring = 2; ring <= 3; ++ring) {
      // Around a lone stray at 10,10 the rings run at 8 and 7 on the left and at 12 and 13 on the
      // right.
      for (int x = box->left - ring; x <= box->right + ring; ++x) {
        paint(x, box->top - ring, FrameColour);
        paint(x, box->bottom + ring, FrameColour);
      }
      for (int y = box->top - ring; y <= box->bottom + ring; ++y) {
        paint(box->left - ring, y, FrameColour);
        paint(box->right + ring, y, FrameColour);
      }
    }
  }
  return marked;
}

}  // namespace korvane::Pictures
