#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Compares two folders of the same screens, as taken before and after a change that ought only to round colours
// differently.
namespace korvane::Pictures {

// How far a channel may move by rounding alone, in levels of 0..255.
constexpr int Tolerance = 3;
// A picture may have one pixel in this many that moves further, as where an edge falls on the other side of a pixel.
constexpr std::int64_t PixelsPerStray = 1000;

// Eight-bit red, green, blue and alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> channels;

  std::int64_t Pixels() const { return std::int64_t{width} * height; }
};

// Corners of a rectangle of pixels, both included, counted from the top-left corner.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const Box&, const Box&) = default;
};

struct Comparison {
  std::string name;
  // Why the two could not be compared pixel by pixel: one side is missing or unreadable, or the sizes differ.
  std::string problem;
  std::int64_t pixels = 0;
  // Pixels with a channel that moved by more than Tolerance, and where they lie.
  std::int64_t strays = 0;
  std::optional<Box> strayBox;
  int largest = 0;

  bool Differs() const { return !problem.empty() || largest > 0; }
  bool Fails() const { return !problem.empty() || strays * PixelsPerStray > pixels; }
};

// Pictures of different sizes fail, and name the sizes.
Comparison Compare(const Image& before, const Image& after);

// No image when the file is missing or is no picture.
std::optional<Image> ReadPng(const std::filesystem::path& path);
bool WritePng(const Image& image, const std::filesystem::path& path);

// Every .png file that lies in either folder, by name. Pictures are read on several threads.
std::vector<Comparison> CompareFolders(const std::filesystem::path& before, const std::filesystem::path& after);

// The picture after the change, faded to grey, with the pixels that moved too far in red and a frame around them.
Image DrawStrays(const Image& before, const Image& after);

}  // namespace korvane::Pictures
