#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/rng.h"
#include "base/strings.h"
#include "model/board.h"

// Boards drawn as text: the bottom rows, the highest first, separated by slashes. A dot is an empty cell, a digit a
// loose block of that colour, O the hole, and a small letter a block of colour 1 in that letter's armor group.
namespace korvane {

inline Board BoardOf(std::string_view picture) {
  Board board;
  const auto rows = Split(picture, '/');
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < N; ++x) {
      const char symbol = rows[rows.size() - 1 - y].at(x);
      if (symbol == 'O') board.holeX = x;
      if (symbol >= '1' && symbol <= '9') board.cells[{x, y}] = symbol - '0';
      if (symbol >= 'a' && symbol <= 'z') {
        board.cells[{x, y}] = 1;
        board.armor[{x, y}] = symbol - 'a' + 1;
      }
    }
  }
  return board;
}

// Groups are lettered in reading order, whatever their ids, and empty rows at the top are left out.
inline std::string PictureOf(const Board& board) {
  std::string picture;
  std::vector<int> ids;
  for (int y = N - 1; y >= 0; --y) {
    if (picture.empty() && y > 0 && board.Count(true, y) == 0) continue;
    for (int x = 0; x < N; ++x) {
      if (const int id = board.armor[{x, y}]; id != 0) {
        if (std::ranges::count(ids, id) == 0) ids.push_back(id);
        picture += static_cast<char>('a' + (std::ranges::find(ids, id) - ids.begin()));
      } else {
        picture += board.IsHole({x, y}) ? 'O' : ".123456789"[board.cells[{x, y}]];
      }
    }
    if (y > 0) picture += '/';
  }
  return picture;
}

// As play could leave it, except that full lines are not cleared.
inline Board RandomBoard(Rng& rng, int drops) {
  Board board;
  if (rng.Chance(0.3)) board.holeX = rng.Next(N);
  const double armorChance = rng.NextDouble();
  for (int i = 0; i < drops; ++i) {
    const Shape shape = Shapes::RandomShape(rng);
    const GridPos origin = rng.Pick(AllCells);
    const int color = 1 + rng.Next(6);
    if (board.CanPlace(shape, origin)) board.Place(shape, origin, color, rng.Chance(armorChance));
  }
  return board;
}

}  // namespace korvane
