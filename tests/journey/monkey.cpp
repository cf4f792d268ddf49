/*
 * Plays the game at random, from sensible moves to careless gestures, and reports what looks
 * broken. Each act draws one habit by weight, lets some frames pass, and then looks for faults; an
 * empty string means none was found. The sensible habits hand their moves to the solvers, while
 * the others press, resize, pause or restart at awkward moments. Random choices come from one
 * seeded generator, so a seed stands for one course of play. Views may lag behind for a moment, so
 * a fault there counts only if it lasts.
 */
#include "monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/language.h"
#include "base/layout.h"
#include "model/blocky.h"
#include "moves.h"
#include "puzzle/solver.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

// He takes this long to come home from a visit, while play has already gone on.
constexpr float SettleSeconds = 3;
// The end scene and the finale, in a wide window.
constexpr float LongestSceneSeconds = 150;
// What is built on first need and then kept: the guest switch, the test button, the armor card's spotlight.
constexpr int LateNodes = 30;

// The first two have the same proportions at two scales. One window is wider than tall, and the
// last has odd sizes that do not divide evenly.
constexpr glm::ivec2 Windows[] = {{540, 1125}, {1080, 2250}, {540, 960}, {400, 1200}, {1280, 720}, {301, 617}};

}  // namespace

// Members are built in the order of their declaration: the generator has to come before the
// player, who draws a seed from it, and the player before the node count. Odd seeds play in
// French, even ones in English.
Monkey::Monkey(std::uint64_t seed, const std::function<void(Guard&)>& fill)
    : rng(seed),
      player({.seed = rng.NextBits(), .systemLanguage = seed % 2 ? "fr" : "en"}, fill),
      nodesAtLaunch(LastingNodes(player.Root())) {}

std::string Monkey::Act() {
  // The weights add up to 1000, so every draw finds a habit. A draw of 750 leaves 50 after the
  // first weight and falls below zero at the second, which picks PlaceAnywhere. A changed weight
  // must be made up for elsewhere.
  static constexpr std::pair<int, void (Monkey::*)()> Habits[] = {
      {700, &Monkey::PlayOn}, {90, &Monkey::PlaceAnywhere}, {50, &Monkey::Pester}, {20, &Monkey::TapAButton},
      {110, &Monkey::Fumble}, {15, &Monkey::Interrupt},     {12, &Monkey::Resize}, {3, &Monkey::Restart},
  };
  int draw = rng.Next(1000);
  for (const auto& [perMille, habit] : Habits) {
    if ((draw -= perMille) >= 0) continue;
    (this->*habit)();
    break;
  }
  Linger();

  // Looking takes time, so it is rare: haste is what finds faults.
  std::string fault = CharacterFault() + FaultInMenus();
  if (rng.Chance(0.15)) fault += FaultAtRest();
  // Runs on for up to the longest scene before it complains, since a scene may rightly offer
  // nothing to press.
  if (rng.Chance(0.03) && !player.RunUntil([&] { return HasWayOn(); }, LongestSceneSeconds)) fault += "no way on; ";
  return fault.empty() ? "" : fmt::format("{}on screen: {}", fault, fmt::join(player.Texts(), " | "));
}

// The clock starts anew with each launch, so the frames of earlier ones are added.
std::uint64_t Monkey::Frames() {
  return framesOfEarlierLaunches + player.GetEngine().clock.Frame();
}

// Sensible enough to get somewhere.
void Monkey::PlayOn() {
  // The order matters: a puzzle or captives take the touch before the board does, and menus are
  // tried only when no game is on.
  const auto& captives = player.GetGame().backstage.captives.All();
  if (player.GetGame().puzzles.Current()) {
    PlayPuzzle();
  } else if (!captives.empty()) {
    player.TapAt(rng.Chance(0.9) ? rng.Pick(captives).body.WorldPosition() : Anywhere());
  } else if (player.State().playing) {
    PlayBoard();
  } else if (player.View().home.panel.IsShown() && rng.Chance(0.6)) {
    player.OpenSlot();
  } else if (player.View().goal.dim.IsShown()) {
    player.TapOn(player.View().goal.pill);
  } else if (const Node& again = player.View().end.mainButton; again.IsShown() && rng.Chance(0.7)) {
    player.TapOn(again);
  } else {
    TapAButton();
  }
}

void Monkey::PlayBoard() {
  const PlayState& state = player.State();
  // The story opens through his deaths, so until then he is killed on purpose. Later he is mostly
  // protected, and otherwise the aim is to win.
  const Aim aim = !state.storyOpen ? Aim::KillHim : rng.Chance(0.7) ? Aim::ArmorHim : Aim::Win;
  if (const auto choice = state.busy ? std::nullopt : Choose(state, aim)) Make(player, *choice);
}

void Monkey::PlayPuzzle() {
  const OpenPuzzle& open = PuzzleOn(player);
  const Node screen = open.layout.root;
  // The path starts from the puzzle's opening position, so it fits only after a restart. Three
  // times in ten the restart is left out and the steps meet a puzzle in some other state.
  const std::vector<PuzzleStep> path = Solve(open.def).first;
  if (screen.Find("Lesson")) return player.TapAt(Anywhere());
  if (rng.Chance(0.3)) return TapAButton();
  if (rng.Chance(0.7)) player.TapAt(open.layout.restart.WorldPosition());
  for (const PuzzleStep& step : path) {
    // The screen is gone once the puzzle closes, and the remaining steps would have nothing to act
    // on.
    if (!screen || rng.Chance(0.2)) break;
    if (step.kind != PuzzleStep::Kind::Place || open.tray.View(step.piece)) MakeStep(player, step);
  }
}

void Monkey::PlaceAnywhere() {
  const int slot = rng.Next(TraySlots);
  if (player.State().tray[slot] && rng.Chance(0.7)) {
    // Any cell may be drawn, so many placements do not fit and have to be refused.
    Make(player, Placement{slot, rng.Pick(AllCells)});
  } else {
    Make(player, rng.Pick(AllDirections));
  }
}

// Tickles him, hurts him, or carries him to a refuge.
void Monkey::Pester() {
  const auto slot = player.State().BlockySlot();
  // Three quick taps hurt him, one tickles. When he is not in the tray there is nothing to carry,
  // so he is tapped.
  if (!slot || rng.Chance(0.5)) return TapHim(player, rng.Chance(0.2) ? 3 : 1);
  const HudView& hud = player.View().hud;
  const Piece& piece = *player.State().tray[*slot];
  const Node refuge = rng.Pick(std::array<Node, 3>{hud.saveButton, hud.logBox, hud.menuButton});
  // A dragged piece floats above the finger. The finger therefore stops lower by that lift, scaled
  // to the window, so that the piece and not the finger meets the refuge.
  const Vec2 lift{0, DragLift(piece) * player.GetEngine().scene.ScaleFactor()};
  player.DragBetween(piece.rt.WorldPosition(), refuge.WorldPosition() - lift);
}

void Monkey::TapAButton() {
  const std::vector<Node> buttons = Buttons();
  if (!buttons.empty()) player.TapOn(rng.Pick(buttons));
}

// The finger may stay down, and the next gesture then begins in the middle of this one.
void Monkey::Fumble() {
  const auto& piece = player.State().tray[rng.Next(TraySlots)];
  player.PointerDown(piece && rng.Chance(0.4) ? piece->rt.WorldPosition() : Anywhere());
  if (rng.Chance(0.6)) player.PointerMove(Anywhere());
  if (rng.Chance(0.1)) player.Type("é<+_");
  if (rng.Chance(0.7)) player.PointerUp();
}

void Monkey::Interrupt() {
  Engine& engine = player.GetEngine();
  Game& game = player.GetGame();
  engine.SetFocus(game, false);
  if (rng.Chance(0.5)) {
    // The pause lies inside the loss of focus, and the clock may idle for up to ten minutes before
    // play resumes.
    engine.SetPaused(game, true);
    engine.clock.Idle(rng.Range(0, 600));
    engine.SetPaused(game, false);
  }
  engine.SetFocus(game, true);
}

void Monkey::Resize() {
  player.GetEngine().scene.Resize(rng.Pick(Windows));
}

void Monkey::Restart() {
  // Must be read before the relaunch, which brings a new clock. Half of the restarts skip the
  // proper quit, as if the game had been killed.
  framesOfEarlierLaunches = Frames();
  if (rng.Chance(0.5)) player.GetEngine().Quit(player.GetGame());
  player.Relaunch();
}

void Monkey::Linger() {
  // Covers frames from no time at all up to 0.4 seconds; 1/60 is listed twice and so comes twice
  // as often. Usually 0 to 7 frames pass, and once in a hundred times 400.
  constexpr double Deltas[] = {0, 0.001, 1 / 144.0, 1 / 60.0, 1 / 60.0, 1 / 30.0, 0.07, 0.1, 0.4};
  const int frames = rng.Chance(0.01) ? 400 : rng.Next(8);
  for (int i = 0; i < frames; ++i) player.Frame(rng.Pick(Deltas));
}

std::string Monkey::CharacterFault() {
  const PlayState& state = player.State();
  // He is looked for only between turns.
  if (!state.playing || state.busy) return "";
  const auto cell = state.BlockyCell();
  if (cell && state.board.cells[*cell] != Blocky::Color) return "his cell does not hold him; ";
  const auto inTray = std::ranges::count_if(state.tray, [](const auto& piece) { return piece && piece->blocky; });
  const bool elsewhere[] = {cell.has_value(), player.GetGame().zizov.refuges.Hiding(),
                            static_cast<bool>(state.inspector), state.blockyDue};
  // The tray is counted piece by piece, so two of him there are noticed as well. Being nowhere is
  // no fault.
  return inTray + std::ranges::count(elsewhere, true) > 1 ? "there is more than one of him; " : "";
}

std::string Monkey::FaultAtRest() {
  const PlayState& state = player.State();
  const auto fault = [&] { return state.playing && !state.busy ? player.ViewFaults() : ""; };
  // On a fault the finger is lifted and he gets time to come home. Only what is still wrong after
  // that is reported.
  if (fault().empty()) return "";
  player.PointerUp();
  player.RunUntil([&] { return fault().empty(); }, SettleSeconds);
  return fault();
}

std::string Monkey::FaultInMenus() {
  if (!player.View().menu.panel.IsShown()) return "";
  // Compared with the count from the very first launch, so a leak shows as growth each time the
  // menu is reached.
  const int nodes = LastingNodes(player.Root()) - nodesAtLaunch;
  const int routines = player.GetEngine().scheduler.Count();
  // The one routine is his walk on the buttons.
  return nodes <= LateNodes && routines <= 1 ? "" : fmt::format("{} nodes and {} routines are left; ", nodes, routines);
}

bool Monkey::HasWayOn() {
  const PlayState& state = player.State();
  // While a game is on, a way on means a move that can be made now. Afterwards it means a button,
  // but not those for menu and save, which would hide a dead end.
  if (state.playing) return !state.busy && Choose(state, Aim::Win);
  const HudView& hud = player.View().hud;
  const auto leadsOn = [&](const Node& button) { return button != hud.menuButton && button != hud.saveButton; };
  // A lesson and the closing card take a touch anywhere.
  return player.GetGame().puzzles.Current() || player.Sees(L::T("THE END\n", "FIN\n")) ||
         std::ranges::any_of(Buttons(), leadsOn);
}

// Those that a press would reach.
std::vector<Node> Monkey::Buttons() {
  std::vector<Node> buttons = player.FindAll("Button");
  std::erase_if(buttons, [&](const Node& button) {
    // A button may be shown and yet lie under a panel, so its center has to lead a press back to
    // the button itself.
    return !button.IsShown() || PressRouter::ControlAt(player.GetEngine().scene, button.WorldPosition()) != button;
  });
  return buttons;
}

Vec2 Monkey::Anywhere() {
  // The range is a tenth wider than the screen, so some touches land just outside it.
  const Vec2 share{rng.Range(-0.55f, 0.55f), rng.Range(-0.55f, 0.55f)};
  return player.Root().ToWorld(share * ReferenceSize);
}

// Leaves out what rightly varies: the last game's blocks and pieces, the drifting grids, his figure, the cloud.
int Monkey::LastingNodes(const Node& node) {
  const PlayState& state = player.State();
  const auto isItsView = [&](const auto& piece) { return piece && piece->rt == node; };
  if (std::ranges::count(state.views, node) > 0 || std::ranges::any_of(state.tray, isItsView)) return 0;
  if (node.Name() == "Drift" || node.Name() == "Puff") return 0;
  // He counts as one node whatever he wears or shows, because his limbs and face come and go.
  if (node.Name() == "Zizov") return 1;
  int count = 1;
  for (const Node& child : node.Children()) count += LastingNodes(child);
  return count;
}

}  // namespace korvane
