// The board that is kept for the end scene. One that is accepted whole is shown there, in the real game.

#include "backstage/front_snapshot.h"
#include "fuzzing/fuzz.h"
#include "fuzzing/playing.h"
#include "play/run_code.h"
#include "support/backstage_gestures.h"

namespace korvane {
namespace {

// The stored text goes into the first slot's store as it came, not encoded anew, so the game does
// its own decoding when the hub opens. What it restores is then compared with the run that the
// fuzzer decoded by itself.
void Show(std::string_view stored, int holeX, const DecodedRun& run) {
  Player player({}, [&](Guard& store) { store.SaveText(FrontKey(0), std::string(stored)); });
  EnterHub(player, AllFreed);
  const PlayState& state = player.State();
  Require(Hurry(player, [&] { return state.runSaved; }), "the scene restores the run");
  // The condition never holds, so this only lets time pass for the views to settle before they are
  // compared.
  Hurry(player, [] { return false; }, 2);

  Require(state.score == run.score && state.board.Encode() == run.board.Encode(), "the front is as it was left");
  Require(player.ViewFaults().empty(), "the views match the board");
  Require(state.board.holeX == holeX, "the hole is where it was");
  Require(std::ssize(player.FindAll("Hole")) == (state.board.HasHole() ? 1 : 0), "the hole is shown once");
}

}  // namespace

void Fuzz(std::string_view input) {
  const auto snapshot = FrontSnapshot::Decode(input);
  if (!snapshot) return;
  // The hole is either absent or given as a column, which is why it is tested as a cell of row 0.
  Require(snapshot->holeX == Board::NoHole || OnBoard({snapshot->holeX, 0}), "the hole is in the floor");
  const auto again = FrontSnapshot::Decode(snapshot->Encode());
  Require(again && again->holeX == snapshot->holeX && again->run == snapshot->run, "it reads back as it was written");

  // The run may carry more text after a '#', which is cut off before decoding: "abc#1;2" leaves
  // "abc". Without a '#', find gives npos and substr keeps the whole text.
  const std::string_view stored = snapshot->run;
  if (const auto run = DecodeRun(stored.substr(0, stored.find('#')))) Show(input, snapshot->holeX, *run);
}

}  // namespace korvane
