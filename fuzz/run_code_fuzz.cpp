// A stored run, with or without story extras. One that is accepted is resumed in the real game and played on.

#include <algorithm>

#include "base/strings.h"
#include "fuzzing/fuzz.h"
#include "fuzzing/playing.h"
#include "play/run_code.h"
#include "story/run_extras.h"
#include "support/story_player.h"

namespace korvane {
namespace {

std::string CodeOf(const auto& run) {
  return EncodeRun(run.score, run.tilts, run.board, run.tray);
}

// The board has a piece on it beforehand. A decode that fails halfway and leaves the board cleared
// or partly filled would therefore change its code.
void CheckBoardCode(std::string_view code) {
  Board board;
  board.Place({{0, 0}, {1, 0}}, {3, 3}, 2, true);
  const std::string before = board.Encode();
  Require(board.Decode(code, MaxColors) || board.Encode() == before, "a refused board code changes nothing");
}

void CheckRun(const DecodedRun& run) {
  Require(run.score >= 0 && run.tilts >= 0 && run.tilts <= MaxTilts, "the counts are in range");
  for (const GridPos cell : AllCells) {
    const int color = run.board.cells[cell];
    Require(color >= 0 && color <= MaxColors, "a cell has a colour of the palette");
    // Colour 0 is an empty cell, and armor on it would belong to no block.
    Require(color != 0 || run.board.armor[cell] == 0, "only blocks wear armor");
  }
  for (const std::optional<Piece>& piece : run.tray) {
    Require(!piece || (!piece->shape.empty() && Board().CanPlaceAnywhere(piece->shape)), "a piece fits an empty board");
  }
  // The codes are compared with each other and not with the input, which may spell the same run
  // differently.
  const auto again = DecodeRun(CodeOf(run));
  Require(again && CodeOf(*again) == CodeOf(run), "a run reads back as it was written");
}

// Read reports no failure, so its values have to be in range whatever the text was.
void CheckExtras(std::string_view text) {
  RunExtras extras;
  extras.Read(text);
  Require(std::isfinite(extras.timeLeft) && extras.swipesUsed >= 0 && extras.deals >= 0, "the extras are in range");
  Require(!extras.cell || OnBoard(*extras.cell), "his cell is on the board");
  // An empty optional compares as less than any number, so a missing slot passes both halves of
  // the test.
  Require(extras.traySlot.value_or(0) >= 0 && extras.traySlot < TraySlots, "his slot is in the tray");
  RunExtras again;
  again.Read(extras.Encode());
  Require(again == extras, "the extras read back as they were written");
}

void PlayOn(Player& player, const DecodedRun& run) {
  const PlayState& state = player.State();
  Require(state.runSaved, "the run is resumed");
  // With autoDrop the board may already have moved on by itself, so only the other rules are held
  // to the saved score and board.
  Require(state.rules.autoDrop || (state.score == run.score && state.board.Encode() == run.board.Encode()),
          "it is resumed as it was saved");
  if (AwaitTurn(player)) PlayAMove(player);
}

void ResumeStory(std::string_view stored, const DecodedRun& run, int level, Rng& rng) {
  // The + 1 lets the highest trust be drawn as well as the lowest.
  const int trust = Blocky::MinTrust + rng.Next(Blocky::MaxTrust - Blocky::MinTrust + 1);
  StoryPlayer player({.trust = trust}, {.seed = rng.NextBits()});
  // The level and the run have to be in the store before the story button is tapped, as that tap
  // resumes them.
  player.Store().Save(StoryKey(0), level);
  player.Store().SaveText(StoryRunKey(0), std::string(stored));
  player.TapOn(player.View().menu.story);
  PlayOn(player, run);
}

// The store is filled while the player is set up, since the picker reads ModeKey once, when it is
// constructed. The slot gets the last level of EndlessUnlock so that the picked mode is open, and
// the run is stored under that same mode.
void ResumeEndless(std::string_view stored, const DecodedRun& run, Rng& rng) {
  const EndlessMode mode = rng.Pick(AllEndlessModes);
  Player player({.seed = rng.NextBits()}, [&](Guard& store) {
    store.Save(SlotKey(0), Challenge::EndlessUnlock.back());
    store.Save(ModeKey, static_cast<int>(mode));
    store.SaveText(RunKey(mode, 0), std::string(stored));
  });
  player.OpenSlot();
  player.TapOn(player.View().menu.endless);
  PlayOn(player, run);
}

}  // namespace

void Fuzz(std::string_view input) {
  const std::string_view code = input.substr(0, input.find('#'));
  // The code ends at the first '#' and the extras follow it: "ab#3;x" gives "ab" and "3;x".
  // Without a '#' the code is the whole input, and the min keeps the start at its end, where
  // substr gives an empty view instead of throwing.
  const std::string_view extras = input.substr(std::min(code.size() + 1, input.size()));
  // Every field is tried as a board code, whichever of them holds the board, and even if the run
  // as a whole is refused.
  for (const std::string_view field : Split(code, '|')) CheckBoardCode(field);
  CheckExtras(extras);
  const auto run = DecodeRun(code);
  if (!run) return;
  CheckRun(*run);

  // The extras name the story level, and with it the rules. What the input does not say follows from its length.
  Rng rng(input.size());
  // A first field that is no number counts as level 0. The random choices are seeded with the
  // input's length, so a kept input replays in the same way.
  const int level = ParseInt(Split(extras, ';').front()).value_or(0);
  if (level >= Blocky::StoryStart && RunExtras::SavedAt(input, level)) {
    ResumeStory(input, *run, level, rng);
  } else {
    ResumeEndless(input, *run, rng);
  }
}

}  // namespace korvane
