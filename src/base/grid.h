#pragma once

#include <array>

// Cells, directions and the square grid that they index. x runs to the right and y upward.
namespace korvane {

// Cells per side of the board.
inline constexpr int N = 8;

struct Direction {
  int dx = 0;
  int dy = 0;

  constexpr Direction operator-() const { return {-dx, -dy}; }
  friend constexpr bool operator==(Direction, Direction) = default;
};

inline constexpr Direction Right{1, 0};
inline constexpr Direction Left{-1, 0};
inline constexpr Direction Up{0, 1};
inline constexpr Direction Down{0, -1};
inline constexpr std::array AllDirections{Right, Left, Up, Down};

// A cell, or the offset of a cell from an origin.
struct GridPos {
  int x = 0;
  int y = 0;

  friend constexpr GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr GridPos operator-(GridPos a, GridPos b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr GridPos operator+(GridPos a, Direction d) { return {a.x + d.dx, a.y + d.dy}; }
  friend constexpr bool operator==(GridPos, GridPos) = default;
};

constexpr bool OnBoard(GridPos p) {
  return p.x >= 0 && p.x < N && p.y >= 0 && p.y < N;
}

// Every cell of the board, column by column from the left, each from the bottom up.
inline constexpr auto AllCells = [] {
  std::array<GridPos, N * N> cells;
  for (int i = 0; i < N * N; ++i) cells[i] = {i / N, i % N};
  return cells;
}();

// One value for each cell of the board. Iterates in the order of AllCells.
template <typename T>
class Grid {
 public:
  constexpr T& operator[](GridPos p) { return values[p.x * N + p.y]; }
  constexpr const T& operator[](GridPos p) const { return values[p.x * N + p.y]; }

  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  std::array<T, N * N> values{};
};

}  // namespace korvane
