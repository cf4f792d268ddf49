/*
 * Keeps the views of the waiting pieces, spaces them out, and relates them to world points for
 * dragging. The list is indexed by piece number: a removed piece leaves a gone node in its place,
 * so the other numbers do not shift. It starts empty, so Refill must run before a piece is asked
 * for.
 */
#include "puzzle/piece_tray.h"

#include "play/input.h"
#include "puzzle/puzzle_layout.h"

namespace korvane {
namespace {

constexpr float TrayWidth = 960;
constexpr float MaxSpacing = 320;
constexpr float RestingScale = 0.6f;
// On each axis, from the centre of a piece.
constexpr float Reach = 160;

}  // namespace

void PieceTray::Refill() {
  for (const Node& view : views) view.Destroy();
  views.clear();
  for (int piece = 0; piece < std::ssize(shapes); ++piece) views.push_back(PieceView(piece));
  LayTray();
}

void PieceTray::Remove(int piece) {
  views[piece].Destroy();
  LayTray();
}

void PieceTray::LayTray() const {
  std::vector<Node> left = views;
  std::erase_if(left, [](const Node& view) { return !view; });
  const float count = static_cast<float>(left.size());
  // Four pieces are 960 / 4 = 240 apart, from x = -360 to 360; two are held to 320, at -160 and
  // 160. The lower bound of 1 avoids dividing by zero in an empty tray.
  const float spacing = std::min(MaxSpacing, TrayWidth / std::max(count, 1.0f));
  float x = -(count - 1) * spacing / 2;
  for (const Node& view : left) {
    view.Anchor(BottomCenter, {x, TrayY}).SetScale(RestingScale);
    x += spacing;
  }
}

std::optional<int> PieceTray::TrayPieceAt(Vec2 point) const {
  for (int piece = 0; piece < std::ssize(views); ++piece) {
    const Vec2 gap = screen.ToLocal(point) - screen.ToLocal(views[piece].WorldPosition());
    // Where the reach of two close pieces overlaps, the lower number wins.
    if (views[piece] && std::abs(gap.x) < Reach && std::abs(gap.y) < Reach) return piece;
  }
  return std::nullopt;
}

void PieceTray::Carry(int piece, Vec2 finger) const {
  // Half the height brings the piece's lower edge to the finger, and the clearance lifts it from
  // there.
  const Vec2 lift(0, Height(shapes[piece]) * Cell / 2 + FingerClearance);
  views[piece].SetScale(1).BringToFront().SetWorldPosition(screen.ToWorld(screen.ToLocal(finger) + lift));
}

Vec2 PieceTray::OriginPoint(int piece) const {
  // PieceView centres the shape on its node, which puts the origin cell at minus the centre
  // offset. Going through the node accounts for its current scale.
  return views[piece].ToWorld(-CenterOffset(shapes[piece]));
}

Node PieceTray::PieceView(int piece) const {
  const Node view = screen.NewChild("Piece");
  for (GridPos cell : shapes[piece]) {
    metal.PieceBlock(view, piece).SetPosition(Vec2(cell.x, cell.y) * Cell - CenterOffset(shapes[piece]));
  }
  return view;
}

}  // namespace korvane
