/*
 * Implements the character interface with bodies that do nothing, so that the code which calls a
 * character needs no test for whether the story has one. Hooks that return a value give the
 * neutral one: false, an empty result or the text unchanged.
 */
#pragma once

#include "play/character.h"

namespace korvane {

// Stands in for the story character and does nothing.
class NoCharacter final : public Character {
 public:
  void OnNewGame() override {}
  void OnFrame() override {}
  void OnLevelEnd(bool) override {}
  void OnHalt() override {}
  void BlockyToTray(int) override {}
  void BlockyBack() override {}
  void OnPieceInTray() override {}
  void DoubleSteel(const Node&) override {}
  std::string NoU(std::string text) const override { return text; }
  bool TakesPress(Vec2) override { return false; }
  void BlockyTap(const Node&) override {}
  void OnPieceDragged(const Piece&, GridPos, bool) override {}
  void OnPieceReleased(const Piece&, std::optional<GridPos>) override {}
  bool BlockyDropped(int) override { return false; }
  void OnBlockyPlaced(GridPos) override {}
  void OnLinesCleared(Board::Clear&) override {}
  void CatchShard(const std::vector<GridPos>&) override {}
  std::vector<GridPos> DrillColumn() override { return {}; }
  void DropFallen() override {}
  void ExperimentLands() override {}
  // An empty body would not do here: `co_return` makes this a coroutine, so the caller gets a real
  // routine to wait for, one with no work in it.
  Routine AfterMove() override { co_return; }
  std::string StoryExtras() const override { return {}; }
  void RestoreStoryExtras(std::string_view) override {}
  std::string StoryRunFor(int) const override { return {}; }
};

}  // namespace korvane
