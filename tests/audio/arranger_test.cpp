/*
 * Checks the arranger from song text to chip score: the timing of the lead, the notes that a mood
 * adds, and the rejection of faulty songs. Most songs come from OneSection, which supplies key,
 * form and section header.
 */
#include <gmock/gmock.h>

#include <set>

#include "arranger/chip_score.h"

namespace korvane::Arranger {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

Song OneSection(const std::string& lines) {
  return ReadSong("key C4\nform A\nsection A\n" + lines);
}

// The set drops repeats and sorts, so the tests can list pitch classes in ascending order, with C
// as 0.
std::set<int> NotesOfTheOctave(const Layer& layer) {
  std::set<int> notes;
  for (const Note& note : layer.notes) notes.insert(note.pitch % Octave);
  return notes;
}

TEST(Arranger, LaysBarsOutInTime) {
  const Song song = ReadSong(R"(
      tempo 60
      form  A B
      section A
      chords I | V
      lead   1 - . 2
             | - 3'
      section B like A
      swing  0.75
      lead   . . . . . . . 5)");
  // At tempo 60 a beat lasts a second. The second bar has two steps of two beats, so its dash
  // holds the 2 from 3 until 6.
  EXPECT_THAT(song.form[0].lead,
              ElementsAre(FieldsAre(0, 2, true, "1"), FieldsAre(3, 6, true, "2"), FieldsAre(6, 8, true, "3'")));
  // B starts at 8 and repeats its single lead bar over both chords. The last of eight steps would
  // fall on 11.5, but the swing moves it to 11.75.
  EXPECT_THAT(song.form[1].lead, ElementsAre(FieldsAre(11.75, 12, false, "5"), FieldsAre(15.75, 16, false, "5")));
}

TEST(Arranger, AnOpenChordTakesItsThirdFromTheMood) {
  const Song song = OneSection("chords I5\nlead 5 5/3 1' 5\narp 1 3 5 8\nbass 1");
  EXPECT_THAT(NotesOfTheOctave(Arrange(song, Mood::Joyful)), ElementsAre(0, 4, 7));
  EXPECT_THAT(NotesOfTheOctave(Arrange(song, Mood::Dark)), ElementsAre(0, 3, 7));
  EXPECT_THAT(NotesOfTheOctave(Arrange(song, Mood::Neutral)), ::testing::IsSubsetOf({0, 2, 7}));
}

TEST(Arranger, AccompanimentsKeepClearOfTheOtherLayer) {
  const Song song = OneSection("chords I5 | IV5\nlead 2 4 2 4 | 5 b7 5 4\narp 1 3 5 3'\npad x");
  for (const Mood mood : {Mood::Joyful, Mood::Dark}) {
    for (const Note& a : Arrange(song, mood).notes) {
      for (const Note& b : Arrange(song, Mood::Neutral).notes) {
        // Notes that merely touch do not overlap. Pitches 60 and 61 sounding together would fail.
        if (a.start < b.end && b.start < a.end) EXPECT_NE(std::abs(a.pitch - b.pitch), 1) << a.start;
      }
    }
  }
}

TEST(Arranger, RefusesMistakes) {
  for (const char* lines : {"", "chords H", "chords I\nlead 1 2 3", "chords I | V | I\nlead 1 | 2", "chords I\nlead 1x",
                            "chords I5\nlead b3", "chords I\ndrums Z", "chords I\ntempo 0", "chords I\nbase 1",
                            "chords I\nvoice tuba", "section B like C"}) {
    // Runs the whole chain, since a mistake may surface in any of its stages.
    const auto write = [&] {
      const Song song = OneSection(lines);
      return WriteChipScore(song, Arrange(song, Mood::Neutral));
    };
    EXPECT_THROW(write(), BadSong) << lines;
  }
}

}  // namespace
}  // namespace korvane::Arranger
