/*
 * Carries a player from the home screen into live play, replaces the board and tray with drawn
 * ones, and makes moves with the pointer. A whole move is a gesture followed by Rest, which waits
 * on the state's busy flag; Hold and Flick leave that wait to the caller. Arrange changes the
 * state directly and then rebuilds the views from it, and ViewFaults compares the two.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "../model/board_picture.h"
#include "base/layout.h"
#include "model/blocky.h"
#include "support/player.h"

namespace korvane {
namespace {

constexpr char BlockySymbol = 'Z';

// The last row of the picture is y = 0, so rows are read from the end. "2./22" gives (0,0) and
// (1,0) from "22", then (0,1) from "2.", all in color 2. Armored and blocky are set anew by each
// block, so the last one read decides them for the whole piece.
Piece PieceOf(std::string_view picture, int slot) {
  Piece piece{.shape = {}, .color = 1, .slot = slot};
  const auto rows = Split(picture, '/');
  for (int y = 0; y < std::ssize(rows); ++y) {
    const std::string_view row = rows[rows.size() - 1 - y];
    for (int x = 0; x < std::ssize(row); ++x) {
      const char symbol = row[x];
      if (symbol == '.') continue;
      piece.shape.push_back({x, y});
      if (symbol >= '1' && symbol <= '9') piece.color = symbol - '0';
      piece.armored = symbol >= 'a' && symbol <= 'z';
      piece.blocky = symbol == BlockySymbol;
    }
  }
  return piece;
}

std::optional<GridPos> BlockyIn(std::string_view picture) {
  const std::size_t at = picture.find(BlockySymbol);
  if (at == picture.npos) return std::nullopt;
  // A row takes N characters and a slash, so the remainder by N + 1 is the column: index N + 3
  // gives x = 2, in the second row. The slashes still to come count the rows below, which is y.
  return GridPos{static_cast<int>(at % (N + 1)), static_cast<int>(std::ranges::count(picture.substr(at), '/'))};
}

std::string_view ViewFault(const PlayState& state, GridPos cell) {
  const Node& view = state.views[cell];
  const int color = state.board.cells[cell];
  if (color == 0) return view ? "a view without a block" : "";
  if (!view.IsActive()) return "a block without a view";
  // A view may be up to one unit off its cell's place before it counts as misplaced.
  if (Length(view.Position() - CellPos(cell)) > 1) return "a misplaced view";
  const Node core = CoreOf(view);
  if (static_cast<bool>(core) != (state.board.armor[cell] != 0)) return "the wrong armor";
  // An armored block shows its color on the core, a plain one on the view itself.
  return (core ? core : view).GetColor() == BlockColor(color) ? "" : "the wrong colour";
}

}  // namespace

void Player::OpenSeasonedSlot(int level) {
  Store().Save(SlotKey(0), level);
  Store().Save(TutoKey(0), 1);
  Store().Save(ArmorTutoKey(0), 1);
  Store().Flush();
  OpenSlot();
}

void Player::PlayLevel(int level) {
  OpenSeasonedSlot(level);
  TapOn(View().menu.challenges);
  SkipIntro();
}

void Player::PlayEndless(EndlessMode mode) {
  State().mode = mode;
  // The slot is saved at the last of the unlock levels, not at the first.
  OpenSeasonedSlot(Challenge::EndlessUnlock.back());
  TapOn(View().menu.endless);
  Rest();
}

void Player::SkipIntro() {
  RunUntil([&] { return View().goal.pill.Opacity() == 1; });
  TapOn(View().goal.pill);
  if (!RunUntil([&] { return State().playing; })) throw std::runtime_error("play does not begin");
  Rest();
}

void Player::Arrange(std::string_view board, const std::vector<std::string_view>& pieces) {
  BoardPlay& play = game->play;
  PlayState& state = State();
  // Through the board code, which makes later armor groups get ids of their own.
  const Board drawn = BoardOf(ReplaceAll(std::string(board), {&BlockySymbol, 1}, std::to_string(Blocky::Color)));
  if (!state.board.Decode(drawn.Encode(), MaxColors)) throw std::runtime_error("no such board");
  state.board.holeX = drawn.holeX;
  // The Z was drawn as an ordinary digit for the board code, so its cell is read from the picture
  // as it was given.
  state.SetBlockyCell(BlockyIn(board));
  play.blocks.RemoveAll();
  play.blocks.AddAll();

  // Without pieces the tray stays as it was. With any, it is emptied first, so slots given as ""
  // or not given at all end up empty.
  if (!pieces.empty()) play.tray.RemoveAll();
  for (int slot = 0; slot < std::ssize(pieces); ++slot) {
    if (!pieces[slot].empty()) play.tray.ShowPiece(PieceOf(pieces[slot], slot));
  }
  if (state.BlockyCell() || state.BlockySlot()) state.blockyDue = false;
  play.hud.RefreshHud();
}

void Player::Hold(int slot, GridPos origin) {
  if (!State().tray.at(slot)) throw std::runtime_error(fmt::format("slot {} is empty", slot));
  const Piece piece = *State().tray[slot];
  PointerDown(piece.rt.WorldPosition());
  // Works back from the cell to the finger: the origin block's offset within the piece is taken
  // off, and then the height by which a dragged piece floats above the finger.
  const Vec2 finger = CellPos(origin) - BlockOffset(piece.shape, {0, 0}) - Vec2(0, DragLift(piece));
  PointerMove(View().board.ToWorld(finger));
}

void Player::Flick(Direction direction) {
  const Vec2 middle(BoardSize / 2);
  PointerDown(View().board.ToWorld(middle));
  PointerMove(View().board.ToWorld(middle + Vec2(direction.dx, direction.dy) * (2 * Cell)));
  PointerUp();
}

void Player::Rest() {
  if (!RunUntil([&] { return !State().busy; }, 60)) throw std::runtime_error("the turn does not end");
}

void Player::Drag(int slot, GridPos origin) {
  Hold(slot, origin);
  PointerUp();
  Rest();
}

void Player::Swipe(Direction direction) {
  Flick(direction);
  Rest();
}

std::string Player::ViewFaults() {
  const PlayState& state = State();
  std::string faults;
  for (const GridPos cell : AllCells) {
    const std::string_view fault = ViewFault(state, cell);
    if (!fault.empty()) faults += fmt::format("{} at {},{}; ", fault, cell.x, cell.y);
  }
  // Looks for the opposite fault: blocks on the board node that no cell's view refers to, which
  // the loop over the cells cannot find.
  for (const Node& child : View().board.Children()) {
    if (child.Name() == "Block" && std::ranges::count(state.views, child) == 0) faults += "a stray view; ";
  }
  return faults;
}

}  // namespace korvane
