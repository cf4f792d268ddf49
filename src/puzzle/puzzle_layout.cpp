/*
 * Builds the nodes of a puzzle screen under one root and hands back those that are needed later.
 * The background comes first, then the buttons, the texts and the plate, whose layers are made
 * from back to front. Texts are fixed in the current language as they are built. Nothing here
 * follows the puzzle's state; only its definition and its index are read.
 */
#include "puzzle/puzzle_layout.h"

#include <fmt/format.h>

#include "puzzle/puzzle_data.h"
#include "ui/sprites.h"

namespace korvane {
namespace {

constexpr Color BackgroundTop = Color::Hex(0x282042);
constexpr Color BackgroundBottom = Color::Hex(0x100C1E);
constexpr Color PlateColor = Color::Hex(0x2C2254);
// Dark, to be readable on the gold hint button.
constexpr Color HintInk = Color::Hex(0x2E1A08);

// By family.
constexpr Phrase RuleTexts[] = {
    {"Swipe: everything that is loose slides to the end. A nut that stops on a bolt screws in. Screws never move.",
     "Swipe : tout ce qui est libre glisse jusqu'au bout. Un écrou qui s'arrête sur un boulon s'y visse. Les vis ne "
     "bougent jamais."},
    {"Your pieces are bolted where you drop them: build the stop that halts the nut.",
     "Tes pièces restent vissées là où tu les poses\u00A0: construis la butée qui arrêtera l'écrou."},
    {"Tap a screw to take it out. Your screwdriver has few turns: choose well.",
     "Touche une vis pour l'enlever. Ton tournevis a peu de tours : choisis bien."},
    {"Welded plates move all together, or not at all. A full line takes everything away but the nuts.",
     "Les plaques soudées bougent toutes ensemble, ou pas du tout. Une ligne pleine emporte tout, sauf les écrous."},
};

void BuildButtons(const Kit& kit, PuzzleLayout& layout) {
  const auto add = [&](const Phrase& text, int fontSize, Color color, Vec2 size, float x) {
    // `x` is the button's offset from the middle of the top edge. With centres at -370, 0 and 370
    // and widths of 330, 340 and 330, a gap of 35 is left between neighbours.
    const Button button = kit.NewPlainButton(layout.root, L::T(text), fontSize, color, size);
    button.Anchor(TopCenter, {x, -90});
    // Keeps 24 units of the width free, so a label in a button 330 wide has 306 to fit in,
    // whichever language it is in.
    button.label.Fit(size - Vec2(24, 0));
    return button;
  };
  layout.back = add({"BACK", "RETOUR"}, 40, SlotColor, {330, 90}, -370);
  layout.restart = add({"RESTART", "RECOMMENCER"}, 40, SlotColor, {330, 90}, 370);
  layout.hint = add({"HINT", "INDICE"}, 52, Gold, {340, 110}, 0);
  layout.hint.label.SetColor(HintInk);
  // The button starts out hidden and has to be activated before it can be used.
  layout.hint.SetActive(false);
}

void BuildTexts(PuzzleLayout& layout, int index, const Puzzle::Def& def) {
  NewText("Title", layout.root, 40, White.WithAlpha(0.6f))
      .SetText(fmt::format("{} {} / {}", L::T("PUZZLE", "CASSE-TÊTE"), index + 1, PuzzleData::Count))
      .Anchor(TopCenter, {0, -190});
  NewText("Name", layout.root, 64, Gold).SetText(L::T(def.name)).Anchor(TopCenter, {0, -250});
  layout.rule = NewText("Rule", layout.root, 46, White, RulePosition);
  // The family is the index into RuleTexts, so the texts must keep the order of the enum, and a
  // new family needs an entry of its own.
  layout.rule.WrapIn({1000, 200}).SetText(L::T(RuleTexts[static_cast<int>(def.family)]));
  // Made without text, as the counters change during play.
  layout.info = NewText("Info", layout.root, 42, Steel, {0, 534});
}

void BuildPlate(const Kit& kit, PuzzleLayout& layout) {
  // The frame is 20 units larger than the board laid over it, which leaves a rim of 10 on each
  // side.
  kit.NewPanel("Frame", layout.root, MetalLight, Vec2(BoardSize + 36), {0, BoardY});
  layout.board = kit.NewPanel("Board", layout.root, PlateColor, Vec2(BoardSize + 16), {0, BoardY});
  for (GridPos cell : AllCells) NewImage("Slot", layout.board, kit.panelSprite, SlotDark, SlotSide, PCell(cell));
  // Made after the slots, so that all three layers lie in front of them.
  layout.underCells = layout.board.NewChild("UnderCells");
  layout.cells = layout.board.NewChild("Cells");
  layout.overCells = layout.board.NewChild("OverCells");
}

}  // namespace

PuzzleLayout BuildPuzzleScreen(const Kit& kit, const Node& canvas, int index, const Puzzle::Def& def) {
  // The root must exist before the calls below, which hang their nodes on it and fill in the other
  // members.
  PuzzleLayout layout{.root = canvas.NewChild("Puzzle").Stretch()};
  NewScreen("Bg", layout.root, MakeGradient(BackgroundTop, BackgroundBottom), White);
  BuildButtons(kit, layout);
  BuildTexts(layout, index, def);
  BuildPlate(kit, layout);
  return layout;
}

}  // namespace korvane
