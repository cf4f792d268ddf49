#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/grid.h"
#include "model/board.h"
#include "model/shapes.h"

namespace korvane {

class Rng;

enum class Goal { Score, ColorLines, TimedScore };
enum class ColorGoal { One, TwoColors, Pair, Steel };
enum class SwipeRule { Normal, OneDirection, Inverted, None };
enum class EndlessMode { Classic, Color, Swipe };

inline constexpr std::array AllEndlessModes{EndlessMode::Classic, EndlessMode::Color, EndlessMode::Swipe};

// The most swipes that a player can have in hand.
inline constexpr int MaxTilts = 3;
inline constexpr int MaxColors = 6;

// As much of a piece as decides where it can go and what it clears.
struct DealtShape {
  Shape shape;
  bool armored = false;
};

// The rules of one level or endless run. They follow from the level's number and are never stored.
struct Challenge {
  static constexpr int SteelBonus = 100;
  // The level that opens each endless mode.
  static constexpr std::array EndlessUnlock{11, 21, 31};

  Goal goal = Goal::Score;
  int target = 0;
  int seconds = 0;  // 0 without a clock
  int secondsPerLine = 0;
  ColorGoal colorGoal = ColorGoal::One;
  int colors = MaxColors;
  float armorChance = 0;
  SwipeRule swipe = SwipeRule::Normal;
  Direction direction;  // the one that SwipeRule::OneDirection allows
  bool autoDrop = false;
  int colorBonus = 0;  // above 0, only one-colour lines score

  static Challenge For(int level);
  static Challenge Story(int level);
  static Challenge Endless(EndlessMode mode);

  // Whether one clear meets the colour goal. `colorsDone` gathers, each once, the colours that count towards it.
  bool ColorGoalMet(const std::vector<Board::Line>& lines, std::vector<int>& colorsDone) const;
  static int LineGain(int lines, int combo, int steelLines);
  int ColorGain(int monoLines, int combo) const;

  // True when no order of the pieces places them all, reaches the target or earns a swipe on the way.
  bool DeadEnd(const Board& board, const std::vector<DealtShape>& pieces, int score) const;
  // Appends one shape to `dealt`: a random one that is no dead end together with the others, else a single cell.
  void DealShape(const Board& board, std::vector<DealtShape>& dealt, bool armored, int score, Rng& rng) const;

  std::string GoalText(int colorsDone) const;
  // Empty for a level without a special rule.
  std::string RuleText() const;

  friend bool operator==(const Challenge&, const Challenge&) = default;
};

}  // namespace korvane
