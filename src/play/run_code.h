#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/board.h"
#include "play/play_state.h"

namespace korvane {

// A game in progress, as far as its run code tells. The pieces have no views, and the board has no hole.
struct DecodedRun {
  int score = 0;
  int tilts = 0;
  Board board;
  TrayPieces tray;
};

// "1|score|swipes|board code|piece|piece|piece", a piece being nothing or "colour/armored/x.y_x.y_...".
std::string EncodeRun(int score, int tilts, const Board& board, const TrayPieces& tray);
std::optional<DecodedRun> DecodeRun(std::string_view code);

}  // namespace korvane
