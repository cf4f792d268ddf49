/*
 * Reads the text of a song into timed steps. `Sheet` gathers the settings of each section as
 * strings, `ReadSection` checks and converts them, and `Section::Lay` spreads each line of symbols
 * over the section's bars. `ReadSong` follows the form and starts each section where the one
 * before it ends. The sheet's section names are views into the source, which must outlive it,
 * whereas the finished steps own their symbols.
 */
#include "arranger/song.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "arranger/harmony.h"
#include "base/strings.h"

namespace korvane::Arranger {
namespace {

using Settings = std::map<std::string_view, std::string>;

// Every setting there is, with the value it has unless the source gives one.
const Settings Defaults = {{"plays", "layered"}, {"soft", "0.6"},  {"form", ""},     {"key", "C4"},
                           {"tempo", "120"},     {"metre", "4/4"}, {"swing", "0.5"}, {"voice", "reed"},
                           {"chords", ""},       {"lead", "."},    {"counter", "."}, {"bass", "."},
                           {"arp", "."},         {"pad", "."},     {"drums", "."},   {"fill", ""}};

// `count` is the number of written units in a bar and `beats` the length of the bar in beats of
// the tempo: 6/8 has six units but two beats, 7/8 seven units and three and a half beats. Each
// figure must have a number of symbols that `Lay` accepts for its metre.
constexpr Metre Metres[] = {
    {"3/4", 3, 3, ". 3 . 5 . 8", ". s . s . s", "3 5 3"},
    {"4/4", 4, 4, ". 3 . 5 . 8 . 3", ". s . s . s . s", "3 5 3 8"},
    {"5/4", 5, 5, ". 3 . 5 . 8 . 3 . 5", ". s . s . s . s . s", "3 5 8 3 5"},
    {"6/8", 6, 2, ". . 3 . 5 8", ". s s . s s", "3 - 5 3 - -"},
    {"7/8", 7, 3.5, ". 3 . 5 . 3 8", ". s . s . s s", "3 - 5 - 3 - -"},
};

// In the order of their enumerations.
constexpr std::string_view PlaysNames[] = {"layered", "looped", "once"};
// Bass and Pad have no name here, so a source cannot choose them as its voice.
constexpr std::string_view VoiceNames[] = {"reed", "flute", "horn", "pluck", "bell"};

// The position of the entry whose `name` equals the word. Callers cast it to an enumeration, so
// the order of the list matters.
template <typename List, typename Name = std::identity>
auto IndexOf(const List& list, std::string_view word, Name name = {}) {
  const auto found = std::ranges::find(list, word, name);
  if (found == std::end(list)) throw BadSong(fmt::format("'{}' is not known", word));
  return found - std::begin(list);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

double Number(const Settings& settings, std::string_view name, double least, double most) {
  // Text that is no number becomes a value below the range, so that one test rejects both: a tempo
  // of "fast" counts as 39 against a least of 40.
  const double value = ParseReal(settings.at(name)).value_or(least - 1);
  if (value < least || value > most) throw BadSong(fmt::format("{} must be from {} to {}", name, least, most));
  return value;
}

// The settings before the first section, under the empty name, and those of each section.
class Sheet {
 public:
  explicit Sheet(std::string_view source) {
    for (const std::string_view line : Split(source, '\n')) {
      const std::vector<std::string_view> words = Words(line);
      // The "#" has to stand as a word of its own; "#4" at the start of a line would be looked up
      // as a setting.
      if (words.empty() || words[0] == "#") continue;
      words[0] == "section" ? Open(words) : Set(words);
    }
  }

  const Settings& Of(std::string_view section) const {
    if (!sections.contains(section)) throw BadSong(fmt::format("there is no section '{}'", section));
    return sections.at(section);
  }

 private:
  void Open(const std::vector<std::string_view>& words) {
    const bool derived = words.size() == 4 && words[2] == "like";
    if (!derived && words.size() != 2) throw BadSong("expected 'section NAME' or 'section NAME like OTHER'");
    // Copies the settings as they stand at this line, so OTHER must come earlier in the source. A
    // plain section starts from those before the first section. The pointer stays valid as
    // sections are added, because a map does not move its entries.
    current = &(sections[words[1]] = Of(derived ? words[3] : ""));
    // Keeps a "|" line from continuing a setting of the section before.
    value = nullptr;
  }

  void Set(const std::vector<std::string_view>& words) {
    // The "|" itself is joined on too: "lead 1 2" followed by "| 3 4" becomes "1 2 | 3 4".
    if (words[0] == "|" && value) {
      *value += fmt::format(" {}", fmt::join(words, " "));
      return;
    }
    if (!current->contains(words[0])) throw BadSong(fmt::format("'{}' is not a setting", words[0]));
    value = &current->at(words[0]);
    *value = fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
  }

  std::map<std::string_view, Settings> sections{{"", Defaults}};
  // Points into `sections`, which therefore has to be declared first.
  Settings* current = &sections[""];
  std::string* value = nullptr;
};

Section ReadSection(const Settings& settings, double start) {
  // The chords set the length of the section, one bar for each piece between "|" signs. `Lay` uses
  // all the fields filled in here, so no line may be laid before them.
  Section section{.start = start,
                  .bars = static_cast<int>(Split(settings.at("chords"), '|').size()),
                  .key = ReadKey(settings.at("key")),
                  .tempo = Number(settings, "tempo", 40, 240),
                  .swing = Number(settings, "swing", 0.5, 0.75),
                  .metre = Metres[IndexOf(Metres, settings.at("metre"), &Metre::name)],
                  .voice = static_cast<Instrument>(IndexOf(VoiceNames, settings.at("voice")))};
  section.chords = section.Lay(settings.at("chords"));
  for (const Step& chord : section.chords) ReadChord(chord.symbol);  // a wrong one is reported even if nobody plays it
  section.lead = section.Lay(settings.at("lead"));
  section.counter = section.Lay(settings.at("counter"));
  section.bass = section.Lay(settings.at("bass"));
  section.arp = section.Lay(settings.at("arp"));
  section.pad = section.Lay(settings.at("pad"));
  section.drums = section.Lay(settings.at("drums"), settings.at("fill"));
  return section;
}

// Swing gives the first half of every beat that share of its time.
double Swung(double beat, double swing) {
  const double whole = std::floor(beat);
  const double halves = 2 * (beat - whole);
  // A swing of 0.5 changes nothing. With 0.6, beat 1.5 moves to 1.6 and beat 1.75 to 1.8, while
  // whole beats stay put.
  return whole + (halves < 1 ? halves * swing : std::lerp(swing, 1.0, halves - 1));
}

}  // namespace

std::vector<Step> Section::Lay(std::string_view line, std::string_view lastBar) const {
  const std::vector<std::string_view> written = Split(line, '|');
  // A line must repeat a whole number of times: two bars fit a section of eight, three do not.
  if (bars % written.size() != 0) throw BadSong(fmt::format("'{}' does not fit {} bars", line, bars));

  const auto seconds = [&](double beat) { return start + Swung(beat, swing) * BeatSeconds(); };
  std::vector<Step> steps;
  for (int bar = 0; bar < bars; ++bar) {
    const std::string_view text = bar == bars - 1 && !lastBar.empty() ? lastBar : written[bar % written.size()];
    const std::vector<std::string_view> symbols = Words(text);
    const int count = static_cast<int>(symbols.size());
    // The symbols must split the units evenly or group them evenly: 4/4 takes 1, 2, 4, 8 or 12,
    // but not 3 or 6. Testing for zero first avoids a division by it.
    if (count == 0 || (count % metre.count != 0 && metre.count % count != 0)) {
      throw BadSong(fmt::format("'{}' is no bar of {}", text, metre.name));
    }
    for (int i = 0; i < count; ++i) {
      // Counted in beats from the start of the section: in 4/4, symbol 3 of 8 in bar 1 is at 4 *
      // (8 + 3) / 8 = 5.5.
      const double from = metre.beats * (bar * count + i) / count;
      const double end = seconds(metre.beats * (bar * count + i + 1) / count);
      // Lengthens the step before, even across a bar line.
      if (symbols[i] == "-" && !steps.empty()) {
        steps.back().end = end;
      } else {
        // Counted from the start of the bar, so that a 7/8 bar which begins half a beat in still
        // opens on a beat. Six symbols of 6/8 are on the beat at 0 and 3.
        const bool onBeat = std::fmod(metre.beats * i, count) == 0;
        steps.push_back({seconds(from), end, onBeat, std::string(symbols[i])});
      }
    }
  }
  // Rests go last, since a "-" after a "." must lengthen the rest and not the note before it.
  std::erase_if(steps, [](const Step& step) { return step.symbol == "."; });
  return steps;
}

Song ReadSong(std::string_view source) {
  const Sheet sheet(source);
  const Settings& head = sheet.Of("");
  Song song{.plays = static_cast<Plays>(IndexOf(PlaysNames, head.at("plays"))), .soft = Number(head, "soft", 0, 1)};
  for (const std::string_view name : Words(head.at("form"))) {
    // A section named twice in the form is read twice, each time with its own start. Four bars of
    // 4/4 at tempo 120 last 8 seconds, so a section after them starts 8 seconds later.
    song.form.push_back(ReadSection(sheet.Of(name), song.form.empty() ? 0 : song.form.back().End()));
  }
  if (song.form.empty()) throw BadSong("the form is missing");
  return song;
}

}  // namespace korvane::Arranger
