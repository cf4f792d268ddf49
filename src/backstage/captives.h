#pragma once

#include <optional>
#include <vector>

#include "backstage/backstage_context.h"
#include "backstage/captive.h"
#include "engine/routine.h"

namespace korvane {

// The back of the board: its grid, the sixteen captives who light it, and the benches where the freed ones sleep.
class Captives : BackstageContext {
 public:
  static constexpr int PerSide = N / 2;
  static constexpr int Count = PerSide * PerSide;

  explicit Captives(const BackstageContext& context) : BackstageContext(context) {}

  // A new back face, hidden, on which all are chained.
  Node BuildBack();
  // Whether the screen still has the size for which the face was built.
  bool FitsTheScreen() const { return Length(face.Size() - builtFor) < 1; }
  // Column by column from the left, each from the bottom up. The stored bits count them in this order.
  const std::vector<Captive>& All() const { return captives; }
  int Sleepers() const { return sleepers; }
  // The first chained one at a world point.
  std::optional<int> ChainedAt(Vec2 point) const;

  // His chains fly off, his colour comes back, and he somersaults onto the next seat.
  Routine FreeCaptive(int index);
  // The same end, at once.
  void FreeNow(int index);
  void Clear();

 private:
  void Benches() const;
  Grid<Node> BackGrid() const;
  Captive NewCaptive(int column, int row, const Grid<Node>& lights) const;
  void Chain(Vec2 from, Vec2 to, std::vector<Node>& into) const;
  Vec2 NextSeat(const Captive& captive) const;
  void Seat(Captive& captive);
  Routine Fling(Node link);
  Routine Darken(Node light);

  Node face;
  Vec2 builtFor{0};
  std::vector<Captive> captives;
  int sleepers = 0;
};

}  // namespace korvane
