/*
 * Lays text out as cells on a grid and then draws a square image for each cell. Every letter is
 * cut from a text font, and its filled cells and the empty cells around them are collected for the
 * whole line, so that neighbouring letters can share rim cells. These become centres measured in
 * cells from the middle of the title, with y pointing up. Images are made only after all lines are
 * laid out, because the rainbow needs the bounds of the whole title.
 */
#include "ui/block_title.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <set>

#include "base/grid.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr int Rows = 10;

// The glyphs stand side by side, each starting under its letter.
constexpr std::string_view FontLetters = "K        O        R        V        A        N        E";
// A glyph starts in the column of its letter in FontLetters and ends at the next space, so an
// empty cell inside a glyph has to be a dot. A space there would cut that row short.
constexpr std::array<std::string_view, Rows> ThickFont{
    "##...### ..####.. ######.. ##....## ..####.. ##....## #######",  //
    "##..###. .######. #######. ##....## .######. ###...## #######",  //
    "##.###.. ###..### ##...### ##....## ###..### ####..## ##.....",  //
    "#####... ##....## ##....## ###..### ##....## ####..## ##.....",  //
    "####.... ##....## ##...### .##..##. ##....## ##.##.## ######.",  //
    "####.... ##....## #######. .##..##. ######## ##.##.## ######.",  //
    "#####... ##....## ######.. .######. ######## ##..#### ##.....",  //
    "##.###.. ###..### ##..###. ..####.. ##....## ##..#### ##.....",  //
    "##..###. .######. ##...### ..####.. ##....## ##...### #######",  //
    "##...### ..####.. ##....## ...##... ##....## ##....## #######",  //
};

// Cells count columns from the left and rows from the top.
struct ReadingOrder {
  bool operator()(GridPos a, GridPos b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
};
using Cells = std::set<GridPos, ReadingOrder>;

constexpr std::array<GridPos, 4> Diagonals{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// A cell just outside a letter. Letters stand one column apart, so the cells of that gap can
// border two of them.
struct RimCell {
  // The letters of the line that it borders.
  std::bitset<32> letters;
  // False when it meets them only at a corner.
  bool onEdge = false;
};
using Rim = std::map<GridPos, RimCell, ReadingOrder>;

struct Glyph {
  int width = 0;
  Cells blocks;
};

// Reads one column range of the font, row by row. The last letter has no space after it: find then
// gives npos and substr takes the rest, so E comes out 7 wide. The letter has to be in
// FontLetters, or the outer substr throws.
Glyph GlyphOf(char letter) {
  Glyph glyph;
  for (int y = 0; y < Rows; ++y) {
    const std::string_view rest = ThickFont[y].substr(FontLetters.find(letter));
    const std::string_view row = rest.substr(0, rest.find(' '));
    glyph.width = static_cast<int>(row.size());
    for (int x = 0; x < glyph.width; ++x) {
      if (row[x] == '#') glyph.blocks.insert({x, y});
    }
  }
  return glyph;
}

// The empty cells of a glyph and of a margin around it, but not the holes that it encloses.
Cells Outside(const Glyph& glyph) {
  Cells outside;
  // A flood fill from the margin's corner, which no block can occupy. The margin is one cell wide
  // on every side, so the fill can walk around the letter, while the hole of an O stays unreached
  // and gets no rim.
  for (std::vector<GridPos> open{{-1, -1}}; !open.empty();) {
    const GridPos cell = open.back();
    open.pop_back();
    const bool inMargin = cell.x >= -1 && cell.x <= glyph.width && cell.y >= -1 && cell.y <= Rows;
    // A failed insert means that the cell was visited before; skipping it is what makes the fill
    // end.
    if (!inMargin || glyph.blocks.contains(cell) || !outside.insert(cell).second) continue;
    for (const Direction direction : AllDirections) open.push_back(cell + direction);
  }
  return outside;
}

// Corners where two letters meet are left open, which keeps the letters apart.
bool IsDrawn(const Rim& rim, GridPos cell) {
  // A rim cell on an edge is always drawn. One that touches only corners is dropped if a rim cell
  // beside it borders a letter that it does not border itself: with own letters {0}, a neighbour
  // with {1} drops it, but a neighbour with {0} does not.
  const RimCell& own = rim.at(cell);
  return own.onEdge || std::ranges::none_of(AllDirections, [&](Direction direction) {
           const auto neighbour = rim.find(cell + direction);
           return neighbour != rim.end() && (neighbour->second.letters & ~own.letters).any();
         });
}

// The centres of a title's blocks, in cells from the title's centre.
struct Layout {
  std::vector<Vec2> rim;
  std::vector<Vec2> letters;
};

void LayOutLine(std::string_view line, float top, Layout& layout) {
  Cells blocks;
  Rim rim;
  GridPos pen;
  for (std::size_t index = 0; index < line.size(); ++index) {
    const Glyph glyph = GlyphOf(line[index]);
    for (const GridPos cell : glyph.blocks) blocks.insert(pen + cell);
    for (const GridPos cell : Outside(glyph)) {
      const auto isBlock = [&](auto offset) { return glyph.blocks.contains(cell + offset); };
      const bool onEdge = std::ranges::any_of(AllDirections, isBlock);
      if (!onEdge && std::ranges::none_of(Diagonals, isBlock)) continue;
      // The entry may already exist from the previous letter. Letters are added to it, and onEdge
      // stays true once either letter meets the cell along an edge.
      RimCell& shared = rim[pen + cell];
      shared.letters.set(index % shared.letters.size());
      shared.onEdge |= onEdge;
    }
    pen.x += glyph.width + 1;
  }

  // The pen has also passed a gap after the last letter, so the line is pen.x - 1 cells wide.
  // KORVANE ends with the pen at 62, which makes it 61 wide and puts its left side at -30.5.
  const float left = (1 - pen.x) / 2.0f;
  const auto center = [&](GridPos cell) { return Vec2(left + cell.x + 0.5f, top - cell.y - 0.5f); };
  for (const GridPos cell : blocks) layout.letters.push_back(center(cell));
  for (const auto& entry : rim) {
    if (IsDrawn(rim, entry.first)) layout.rim.push_back(center(entry.first));
  }
}

// Runs through the palette from the top-left corner of `bounds` to the bottom-right one.
Color Rainbow(Vec2 at, const Rect& bounds) {
  constexpr int Blends = Palette.size() - 1;
  const float t = Blends * (at.x - bounds.min.x + bounds.max.y - at.y) / (bounds.Size().x + bounds.Size().y);
  // At the bottom-right corner t equals Blends, and the limit keeps from + 1 inside the palette;
  // the blend weight is then 1, which gives the last colour.
  const int from = std::min(static_cast<int>(t), Blends - 1);
  return Lerp(Palette[from], Palette[from + 1], t - from);
}

}  // namespace

Node BlockTitle(const Kit& kit, const Node& parent, Vec2 center, float size, Color outline,
                const std::vector<std::string_view>& lines) {
  constexpr float LinePitch = Rows + 1;
  Layout layout;
  // Each line takes 10 rows and a gap of one, with no gap after the last. Two lines are 21 rows
  // high, so the first starts at 10.5 and the second at -0.5.
  float top = (LinePitch * lines.size() - 1) / 2;
  for (const std::string_view line : lines) {
    LayOutLine(line, top, layout);
    top -= LinePitch;
  }

  Rect bounds;
  for (const Vec2 at : layout.letters) bounds = bounds.Including(at);

  const Node title = parent.NewChild("BlockTitle").SetPosition(center);
  // Blocks are smaller than the grid's pitch, which leaves a gap of 8% but at least one unit: a
  // pitch of 10 gives blocks of 9.
  const float blockSize = size - std::max(1.0f, 0.08f * size);
  const auto draw = [&](const char* name, Color color, Vec2 at) {
    kit.AddShine(NewImage(name, title, kit.blockSprite, color, blockSize, at * size));
  };
  for (const Vec2 at : layout.rim) draw("Rim", outline, at);
  for (const Vec2 at : layout.letters) draw("B", Rainbow(at, bounds), at);
  return title;
}

}  // namespace korvane
