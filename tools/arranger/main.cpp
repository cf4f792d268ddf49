// arrange SONG FOLDER: writes the chip scores of one song into the folder. The build runs it on assets/music.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "arranger/chip_score.h"

namespace korvane::Arranger {
namespace {

constexpr std::pair<Mood, std::string_view> Layers[] = {
    {Mood::Joyful, "_joie"}, {Mood::Neutral, "_neutre"}, {Mood::Dark, "_sombre"}};

std::string Read(const std::filesystem::path& path) {
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the fail bit, so an empty file is refused
  // just like one that cannot be opened.
  if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error("cannot be read");
  return text.str();
}

void Write(const std::filesystem::path& path, const std::string& text) {
  // The flush pushes the text out before the stream is tested, so that a full disk is noticed here
  // and not lost in the destructor.
  if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void ArrangeFile(const std::filesystem::path& source, const std::filesystem::path& folder) {
  const Song song = ReadSong(Read(source));
  const auto write = [&](Mood mood, std::string_view suffix) {
    Write(folder / fmt::format("{}{}.txt", source.stem().string(), suffix), WriteChipScore(song, Arrange(song, mood)));
  };
  // A song that is not layered gets one file in the neutral mood, named after the source without a
  // suffix. A layered one is read once and arranged three times.
  if (song.plays != Plays::Layered) return write(Mood::Neutral, "");
  for (const auto& [mood, suffix] : Layers) write(mood, suffix);
}

}  // namespace
}  // namespace korvane::Arranger

int main(int count, char** arguments) {
  if (count != 3) {
    fmt::print(stderr, "usage: arrange SONG FOLDER\n");
    return 2;
  }
  try {
    korvane::Arranger::ArrangeFile(arguments[1], arguments[2]);
  } catch (const std::exception& error) {
    // `BadSong` also ends up here, so its message is printed after the name of the song.
    fmt::print(stderr, "{}: {}\n", arguments[1], error.what());
    return 1;
  }
}
